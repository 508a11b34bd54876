// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of docs/screenshots: the start dialog, a game in
// progress, the keyboard focus, the small boxes, a won game, and the
// immediate-win check's message with the forced win it found shown move by
// move in both box sizes, and with --all also the message of the win, the move list of the won game, and the
// results, version and face windows.
// Run it on a real screen or under xvfb-run; the pictures go to the folder
// given as the first argument. The windows speak the desktop's language, so
// LANG=en_US.UTF-8 takes the English pictures (docs/screenshots/en).
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>

#include <QMessageBox>
#include <QPushButton>

#include "app/game_windows.h"
#include "core/turn_driver.h"
#include "dialogs/version_window.h"
#include "face/face_window.h"
#include "stats/results_window.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/line_view.h"
#include "ui/main_window.h"
#include "ui/platform/event_pump.h"
#include "ui/platform/messages.h"

using potoran::ui::MainWindow;
using potoran::ui::NewGameDialog;

namespace {

void Save(QWidget* w, const QString& dir, const char* name) {
  const QString path = QDir(dir).filePath(QString::fromLatin1(name));
  if (!w->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void Settle() {
  for (int i = 0; i < 5; ++i) potoran::ui::PumpEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  potoran::ui::SetUpApplication(potoran::ui::SystemLanguage());
  app.setQuitOnLastWindowClosed(false);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  bool all = false, designed = false;
  for (int i = 2; i < argc; ++i) {
    all = all || QByteArray(argv[i]) == "--all";
    designed = designed || QByteArray(argv[i]) == "--designed";
  }
  QDir().mkpath(dir);

  QStringList messages;
  potoran::ui::SetMessageSink([&](QWidget* parent, const QString& text, const QString& title) {
    messages << text;
    if (!all || messages.size() > 1) return;
    const auto box = potoran::ui::MakeMessageBox(parent, text, title.isEmpty() ? parent->windowTitle() : title);
    box->show();
    Settle();
    Save(box.get(), dir, "win-message.png");
  });

  MainWindow window;
  // The move list and the record commands; no statistics file is touched.
  potoran::app::Parts parts = potoran::app::Parts::None();
  parts.recordCommands = true;
  potoran::app::GameWindows& windows = potoran::app::GameWindows::Wire(window, parts);
  potoran::ListRandom fixed({0.9f});  // never exchange the seats
  window.game().SetRandom(&fixed);
  // --designed: the window as designed, without what the View menu adds
  // beside it (the winning four, the falling box).
  if (designed) {
    for (const char* name : {"MnuWinLine", "MnuFall"}) window.menuItem(name)->trigger();
    window.SetPace(potoran::ui::Pace::kFast);
  }

  // The first dialog: photographed as it opens, then a human against 強.
  QTimer::singleShot(200, [&] {
    auto* dlg = qobject_cast<NewGameDialog*>(QApplication::activeModalWidget());
    if (!dlg) return;
    Settle();
    Save(dlg, dir, "new-game-dialog.png");
    dlg->okButton()->click();
  });
  if (!window.StartUp()) return 1;
  window.show();
  Settle();

  potoran::Game& g = window.game();
  // The human plays towards the left, the computer answers.
  for (int col : {0, -1, -2}) {
    potoran::ClickPointer(g, potoran::PointerElement(col));
    Settle();
  }
  Save(&window, dir, "game-in-progress.png");

  // The keyboard focus: End, then one column back to the left.
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Left}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
  }
  Settle();
  Save(&window, dir, "keyboard-focus.png");

  window.OnSizeChangeClick();
  Settle();
  Save(&window, dir, "small-boxes.png");
  window.OnSizeChangeClick();

  // Play on, always in the leftmost playable column, until someone has won.
  while (g.inPlay) {
    int col = g.leftCol;
    while (!g.IsPlayable(col)) ++col;
    potoran::ClickPointer(g, potoran::PointerElement(col));
    Settle();
  }
  Save(&window, dir, "won-game.png");
  if (!designed) {
    // The winning four in small boxes too.
    window.OnSizeChangeClick();
    Settle();
    Save(&window, dir, "won-game-small.png");
    window.OnSizeChangeClick();
    Settle();
  }

  if (all) {
    // The move list of the won game, one move back.
    window.menuItem("MnuHis")->trigger();
    windows.history().backButton()->click();
    Settle();
    Save(&window, dir, "review.png");

    potoran::Results results;
    results.winNum1 = 5;
    results.lostNum1 = 1;
    results.winNum3 = 2;
    results.lostNum3 = 7;
    results.rWin = 4;
    results.rLost = 3;
    results.NowNum = 2;
    potoran::ui::ResultsWindow record(results);
    record.show();
    Settle();
    Save(&record, dir, "results-window.png");

    potoran::ui::VersionWindow version;
    version.show();
    Settle();
    Save(&version, dir, "version-window.png");

    potoran::ui::FaceWindow::SetNameSource([] { return std::optional<std::string>("taro"); });
    potoran::ListRandom draws({0.5f});
    potoran::Game seats(nullptr, &draws);
    seats.gote = potoran::kStrong;
    potoran::ui::FaceWindow face(seats);
    face.show();
    for (int id : {potoran::kFaceGreeting, potoran::kFaceSurprise}) {
      face.FaceCtrl(id);
      Settle();
      Save(&face, dir, id == potoran::kFaceGreeting ? "face-greeting.png" : "face-surprise.png");
    }
  }

  // Two humans; 後手 to move lets 先手 in wherever it plays: the check's
  // message offers the line, which is then shown at its last step, and in
  // small boxes at the step of a reply that had others.
  g.sente = potoran::kHuman;
  g.gote = potoran::kHuman;
  window.OnRetryClick();
  for (int col : {0, 2, 3, 3, 1, 2, -1, -2, 0, 1, 0, 0, -1, 1}) {
    potoran::ClickPointer(g, potoran::PointerElement(col));
    Settle();
  }
  bool messageTaken = false;
  potoran::ui::SetQuestionSink([&](QWidget* parent, const QString& text, const QString& title, const QString& extra) {
    if (!messageTaken) {
      const auto box = potoran::ui::MakeMessageBox(parent, text, title);
      box->addButton(extra, QMessageBox::ActionRole);
      box->show();
      Settle();
      Save(box.get(), dir, "check-line-message.png");
      messageTaken = true;
    }
    return true;  // 「手順を見る」
  });
  potoran::ui::LineView& line = window.lineView();
  window.OnTsumiClick();
  line.StepTo(line.steps());
  Settle();
  Save(&window, dir, "line-view.png");
  window.OnSizeChangeClick();  // closes the line view
  window.OnTsumiClick();
  for (int k = 1; k <= line.steps(); ++k)
    if (line.line()[static_cast<std::size_t>(k - 1)].otherReplies > 0) {
      line.StepTo(k);
      break;
    }
  Settle();
  Save(&window, dir, "line-view-small.png");
  line.Close();
  window.OnSizeChangeClick();

  if (!designed) {
    // A box on its way down: the next game's first move, caught half-way.
    window.OnRetryClick();
    Settle();
    QTimer::singleShot(70, [&] { Save(&window, dir, "falling-box.png"); });
    window.OnPointerClick(potoran::PointerElement(0));
    window.board().WaitForLanding();
    Settle();
  }
  std::printf("%s\n", qPrintable(messages.join(QLatin1Char(' '))));
  return 0;
}
