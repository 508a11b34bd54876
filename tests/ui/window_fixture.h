// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the window tests: start the main window through its start-up
// sequence with the first dialog answered by the test, capture the message
// boxes, click controls.
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/game_windows.h"
#include "core/turn_driver.h"
#include "dialogs/new_game_dialog.h"
#include "ui/main_window.h"
#include "ui/platform/image_control.h"
#include "ui/platform/messages.h"

namespace potoran::testing {

// Which parts of the application a test wires around its main window.
inline app::Parts RecordParts() {
  app::Parts p = app::Parts::None();
  p.recordCommands = true;
  return p;
}
inline app::Parts RecordAndFaceParts() {
  app::Parts p = RecordParts();
  p.faceWindow = true;
  return p;
}
inline app::Parts StatisticsParts(const QString& path) {
  app::Parts p = app::Parts::None();
  p.statistics = true;
  p.statisticsPath = path;
  return p;
}

// The main window wired as the game wires it, with the parts a test asks for
// (by default only what belongs to the window itself: the move list, the
// new-game dialog and the quit guard). Tests derive from it to put a hand in
// the hooks.
class WiredWindow : public ui::MainWindow {
 public:
  // The window tests of the designed game see the window as designed: no
  // winning four marked, every move at once and a game of two computers at
  // its full speed (the tests of those additions switch them on).
  explicit WiredWindow(const app::Parts& parts = app::Parts::None())
      : windows_(app::GameWindows::Wire(*this, parts)) {
    ShowAdditions(false);
  }
  // The settings of the View menu beside the design, as the menu sets them.
  void ShowAdditions(bool on) {
    for (const char* name : {"MnuWinLine", "MnuFall"})
      if (menuItem(name)->isChecked() != on) menuItem(name)->trigger();
    SetPace(on ? ui::Pace::kNormal : ui::Pace::kFast);
  }
  app::GameWindows& windows() { return windows_; }
  ui::HistoryPanel& history() { return windows_.history(); }
  QListWidget* historyList() { return windows_.history().list(); }
  ui::NewGameDialog* openConditionsDialog() { return windows_.dialogs().openConditionsDialog(); }
  bool OpenNamedRecord(const QString& path) { return windows_.OpenNamedRecord(QFile::encodeName(path)); }
  bool OpenNamedRecord(const QByteArray& path) { return windows_.OpenNamedRecord(path); }

 private:
  app::GameWindows& windows_;
};

// Records every message instead of showing a modal box. A message box that
// offers a button beside OK is recorded alike, with that button's caption in
// offered (empty for the others), and answered as pressExtra says.
struct CapturedMessages {
  QStringList texts, titles, offered;
  bool pressExtra = false;
  // Runs inside each question, as the box would be open then.
  std::function<void()> whileAsked;
  ui::MessageSink previous;
  ui::QuestionSink previousQuestion;
  CapturedMessages() {
    previous = ui::SetMessageSink([this](QWidget*, const QString& text, const QString& title) {
      texts << text;
      titles << title;
      offered << QString();
    });
    previousQuestion =
        ui::SetQuestionSink([this](QWidget*, const QString& text, const QString& title, const QString& extra) {
          texts << text;
          titles << title;
          offered << extra;
          if (whileAsked) whileAsked();
          return pressExtra;
        });
  }
  ~CapturedMessages() {
    ui::SetMessageSink(previous);
    ui::SetQuestionSink(previousQuestion);
  }
  void Clear() {
    texts.clear();
    titles.clear();
    offered.clear();
  }
};

// Answers the next modal dialog as soon as it is open.
inline void AnswerNextDialog(std::function<void(ui::NewGameDialog*)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dlg = qobject_cast<ui::NewGameDialog*>(QApplication::activeModalWidget());
    QVERIFY2(dlg, "no new-game dialog is open");
    answer(dlg);
  });
}

// Seats by kind, first the player-one frame, then the player-two frame.
inline std::function<void(ui::NewGameDialog*)> Choose(int first, int second, bool randomFirst = false) {
  return [=](ui::NewGameDialog* dlg) {
    dlg->seatOption(1, first)->setChecked(true);
    dlg->seatOption(2, second)->setChecked(true);
    (randomFirst ? dlg->senRnd() : dlg->sen1())->setChecked(true);
    dlg->okButton()->click();
  };
}

inline bool StartAndShow(ui::MainWindow& w, std::function<void(ui::NewGameDialog*)> answer) {
  AnswerNextDialog(std::move(answer));
  if (!w.StartUp()) return false;
  w.show();
  return QTest::qWaitForWindowExposed(&w);
}

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); }

// Starts the window and gives it the keyboard focus, as a player who has just
// opened the game finds it.
inline bool StartWithFocus(ui::MainWindow& w, std::function<void(ui::NewGameDialog*)> answer) {
  if (!StartAndShow(w, std::move(answer))) return false;
  w.activateWindow();
  return QTest::qWaitForWindowActive(&w);
}

// A key press as the user makes it: to whatever has the focus in the window
// (Enter is the keypad's).
inline void Press(ui::MainWindow& w, Qt::Key key) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != &w) target = &w;
  QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

// The leftmost column whose pointer is shown.
inline int LeftmostShownPointer(ui::MainWindow& w) {
  Game& g = w.game();
  for (int c = g.leftCol; c <= g.rightCol; ++c)
    if (ui::ImageControl* p = w.board().pointer(c); p && p->isVisible()) return c;
  return kNoColumn;
}

}  // namespace potoran::testing
