// SPDX-License-Identifier: GPL-3.0-or-later
// The menus from the keyboard alone: F10 opens the first menu, a lone Alt
// puts the focus on the menu bar, the arrow keys walk to every item of every
// menu and to the commands on the bar itself, and Return runs it. Every
// command of the main window that a menu offers is reached this way.
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::Command;

namespace {

bool StartWithFocus(WiredWindow& w) { return testing::StartWithFocus(w, Choose(kHuman, kHuman)); }

// A key as the player presses it: to the open menu, else to whatever has the
// focus.
void PressKey(QWidget& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = &w;
  QTest::keyClick(target, key, modifiers);
}

// Alt pressed and released with no other key between.
void TapAlt(QWidget& w) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
  QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The items a player can run: every item of every menu, into submenus, and the
// commands on the bar. The path names the bar title, then each menu's item.
struct Item {
  QList<QAction*> path;
  QAction* action() const { return path.last(); }
};

void Collect(QList<QAction*> path, QMenu* menu, QList<Item>& out) {
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    QList<QAction*> p = path;
    p << a;
    if (a->menu()) Collect(p, a->menu(), out);
    else out.push_back({p});
  }
}

QList<Item> EveryItem(QMenuBar* bar) {
  QList<Item> out;
  for (QAction* a : bar->actions()) {
    if (a->menu()) Collect({a}, a->menu(), out);
    else out.push_back({{a}});
  }
  return out;
}

// The walk as a player makes it: F10, Right along the bar to the item's
// title, Down through each menu to the item (Right into a submenu). Each key
// is pressed a bounded number of times; the walk fails when the highlight
// never gets there.
bool WalkTo(WiredWindow& w, const Item& item) {
  QMenuBar* bar = w.menuBar();
  PressKey(w, Qt::Key_F10);
  const int rounds = int(bar->actions().size()) + 1;
  for (int i = 0; i < rounds && bar->activeAction() != item.path.first(); ++i) PressKey(w, Qt::Key_Right);
  if (bar->activeAction() != item.path.first()) return false;
  for (int level = 1; level < item.path.size(); ++level) {
    QMenu* menu = OpenMenu();
    if (!menu || menu->menuAction() != item.path[level - 1]) return false;
    const int steps = int(menu->actions().size()) + 1;
    for (int i = 0; i < steps && menu->activeAction() != item.path[level]; ++i) PressKey(w, Qt::Key_Down);
    if (menu->activeAction() != item.path[level]) return false;
    if (level + 1 < item.path.size()) PressKey(w, Qt::Key_Right);  // into the submenu
  }
  return true;
}

// The keyboard is back where it was: no menu open, nothing highlighted on the
// bar, the focus in the window and not on the bar.
bool MenusLeft(WiredWindow& w) {
  QWidget* focus = QApplication::focusWidget();
  return !QApplication::activePopupWidget() && !w.menuBar()->activeAction() && focus && focus->window() == &w &&
         !w.menuBar()->isAncestorOf(focus) && focus != w.menuBar();
}

}  // namespace

class MenuKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  // F10 opens the first menu with its first item highlighted; F10 or Esc
  // closes it again and gives the focus back to the window.
  void f10OpensTheFirstMenu() {
    WiredWindow w;
    QVERIFY(StartWithFocus(w));
    for (const Qt::Key close : {Qt::Key_F10, Qt::Key_Escape}) {
      PressKey(w, Qt::Key_F10);
      QMenu* menu = OpenMenu();
      QVERIFY(menu);
      QCOMPARE(menu, w.menu("file"));
      QCOMPARE(menu->activeAction(), w.menuItem("game"));
      PressKey(w, close);
      if (close == Qt::Key_Escape) {
        // Esc steps back from the menu to its title, a second one leaves.
        QVERIFY(!OpenMenu());
        QCOMPARE(w.menuBar()->activeAction(), w.menu("file")->menuAction());
        PressKey(w, Qt::Key_Escape);
      }
      QVERIFY(MenusLeft(w));
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w));
    }
  }

  // Alt alone puts the focus on the bar with its first title highlighted and
  // no menu open; Down opens it, Left goes round to the last title, Alt again
  // gives the focus back.
  void altAloneGoesToTheMenuBar() {
    WiredWindow w;
    QVERIFY(StartWithFocus(w));
    QMenuBar* bar = w.menuBar();
    const QRect fileTitle = bar->actionGeometry(w.menu("file")->menuAction());
    const QImage atRest = bar->grab(fileTitle).toImage();
    TapAlt(w);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
    QCOMPARE(bar->activeAction(), w.menu("file")->menuAction());
    QVERIFY(!OpenMenu());
    // The highlighted title is seen to be so.
    QVERIFY(bar->grab(fileTitle).toImage() != atRest);
    // The board's keys are the bar's while it has the focus.
    const int keyCol = w.board().keyboard().keyColumn();
    PressKey(w, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), w.menu("help")->menuAction());
    QCOMPARE(w.board().keyboard().keyColumn(), keyCol);
    PressKey(w, Qt::Key_Down);
    QCOMPARE(OpenMenu(), w.menu("help"));
    QCOMPARE(OpenMenu()->activeAction(), w.menuItem("rule"));
    PressKey(w, Qt::Key_Escape);
    QVERIFY(!OpenMenu());
    TapAlt(w);
    QVERIFY(MenusLeft(w));
    QCOMPARE(bar->grab(fileTitle).toImage(), atRest);
    QCOMPARE(int(w.game().moveNo), 1);
    // A key pressed with Alt is no lone Alt: the bar stays as it was.
    QTest::keyPress(&w, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&w, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(MenusLeft(w));
  }

  // Every item of every menu and every command on the bar, reached from F10
  // with the arrow keys and run by Return. The commands whose work lives in
  // other windows are the registry's: each one a menu offers must have run.
  // The main window's own items are told by what they change.
  void everyMenuCommandRunsFromTheKeyboard() {
    CapturedMessages messages;
    WiredWindow w;
    QVERIFY(StartWithFocus(w));
    Game& g = w.game();
    QList<Command> ran;
    for (int c = 0; c < ui::kCommandCount; ++c)
      w.SetCommandHandler(Command(c), [&ran, c] { ran << Command(c); });
    // With moves to take back and to play again, as after an undo.
    w.SetUndoEnabled(true);
    w.SetRedoEnabled(true);

    // For each item: the state it must change is put in place, and what tells
    // that it ran is returned.
    using Ran = std::function<bool()>;
    using Arm = std::function<Ran()>;
    auto runs = [&](Command c) -> Arm {
      return [&, c] {
        ran.clear();
        return [&, c] { return ran == QList<Command>{c}; };
      };
    };
    auto pace = [&](ui::Pace value) -> Arm {
      return [&, value] {
        w.SetPace(value == ui::Pace::kFast ? ui::Pace::kSlow : ui::Pace::kFast);
        return [&, value] { return w.pace() == value; };
      };
    };
    const std::map<QString, Arm> checks{
        {"game", runs(Command::NewGame)},
        {"save", runs(Command::Save)},
        {"open", runs(Command::Open)},
        {"change", runs(Command::ChangeConditions)},
        {"wait", runs(Command::Undo)},
        {"MnuRedo", runs(Command::Redo)},
        {"MnuRecord", runs(Command::Results)},
        {"MnuFace", runs(Command::FaceToggle)},
        {"rule", runs(Command::Rule)},
        {"ver", runs(Command::Version)},
        {"mnu_getit", runs(Command::Download)},
        {"check_r",
         [&] {
           const bool before = g.showReach;
           return [&, before] { return g.showReach != before; };
         }},
        {"off",
         [&] {
           w.board().ShowPointers();
           return [&] { return LeftmostShownPointer(w) == kNoColumn; };
         }},
        {"MnuAdvise",
         [&] {
           w.board().ShowPointers();
           w.board().keyboard().Restart();
           return [&] { return w.board().keyboard().advisedColumn() != kNoColumn; };
         }},
        {"MnuTsumi",
         [&] {
           messages.Clear();
           return [&] { return messages.texts.size() == 1; };
         }},
        {"MnuSizeChabge",
         [&] {
           const double before = w.board().picture()->ScaleWidth();
           return [&, before] { return w.board().picture()->ScaleWidth() != before; };
         }},
        {"MnuHis",
         [&] {
           const bool before = w.historyFrame()->isVisible();
           return [&, before] { return w.historyFrame()->isVisible() != before; };
         }},
        {"MnuWinLine",
         [&] {
           const bool before = w.board().winningMarksShown();
           return [&, before] { return w.board().winningMarksShown() != before; };
         }},
        {"MnuFall",
         [&] {
           const bool before = w.board().fallShown();
           return [&, before] { return w.board().fallShown() != before; };
         }},
        {"MnuPaceFast", pace(ui::Pace::kFast)},
        {"MnuPaceNormal", pace(ui::Pace::kNormal)},
        {"MnuPaceSlow", pace(ui::Pace::kSlow)},
        // Closing the window: the closing sequence's commands, in order.
        {"finish",
         [&] {
           ran.clear();
           return [&] {
             return w.closing() && ran == QList<Command>{Command::WriteStatistics, Command::CloseConditionsDialog,
                                                          Command::CloseFaceWindow};
           };
         }},
    };

    QList<Item> items = EveryItem(w.menuBar());
    // 終了 closes the window: it comes last.
    std::stable_partition(items.begin(), items.end(),
                          [&](const Item& i) { return i.action() != w.menuItem("finish"); });
    std::set<Command> fromMenus;
    for (const Item& item : items) {
      const QString name = item.action()->objectName();
      const auto check = checks.find(name);
      QVERIFY2(check != checks.end(), qPrintable("no check for the menu item " + name));
      const Ran hasRun = check->second();
      QVERIFY2(WalkTo(w, item), qPrintable("the arrow keys do not reach " + name));
      PressKey(w, Qt::Key_Return);
      QVERIFY2(hasRun(), qPrintable(name + " did not run"));
      fromMenus.insert(ran.begin(), ran.end());
      if (name != "finish") QVERIFY2(MenusLeft(w), qPrintable("the keyboard is not back after " + name));
    }
    // Every command of the registry that is not the start-up's or a button's
    // came from a menu.
    for (int c = 0; c < ui::kCommandCount; ++c) {
      const Command command = Command(c);
      const bool elsewhere = command == Command::Decoy || command == Command::ReadStatistics ||
                             command == Command::ShowFaceWindow;
      QVERIFY2(fromMenus.count(command) == (elsewhere ? 0 : 1), qPrintable(QString("command %1").arg(c)));
    }
  }
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_qtest.moc"
