// SPDX-License-Identifier: GPL-3.0-or-later
// Playing from the keyboard: Left and Right walk a focus over the shown
// pointers, Home and End jump to the outermost ones, Down, Enter and Space drop
// a box where the focus stands. A whole game against 弱, the focus moves, and
// the times the keys must do nothing.
#include <QAccessible>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "players/choosers.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

namespace {

Qt::Key KeyNamed(const QString& name) {
  static const QMap<QString, Qt::Key> keys{
      {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right}, {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},       {"Down", Qt::Key_Down},   {"Return", Qt::Key_Return},
      {"Enter", Qt::Key_Enter},   {"Space", Qt::Key_Space},
  };
  return keys.value(name, Qt::Key_unknown);
}

void PressAll(WiredWindow& w, const QString& keys) {
  for (const QString& k : keys.split(' ', Qt::SkipEmptyParts)) Press(w, KeyNamed(k));
}

// Tab until target has the focus (a few rounds of the window at most);
// whether it got there.
bool TabTo(WiredWindow& w, QWidget* target) {
  for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) Press(w, Qt::Key_Tab);
  return QApplication::focusWidget() == target;
}

// Relative luminance and contrast ratio, as for legible text on screen.
double Luminance(QRgb c) {
  auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a focus frame drawn along the control's edge stands out, at its
// weakest place: at each point of the edge, the better of the edge pixel and
// the one a window pixel inside it, each against what the control shows there
// without the focus. A frame drawn elsewhere, or none, gives 1.
double WeakestEdgeContrast(QWidget* control, const QImage& unfocused) {
  const QImage before = unfocused.convertToFormat(QImage::Format_RGB32);
  const QImage after = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  double weakest = 1e9;
  const int w = after.width(), h = after.height();
  // One pixel of the window inside, however many of the screen it takes.
  const int in = std::max(1, qRound(after.devicePixelRatio()));
  auto at = [&](int x, int y, int dx, int dy) {
    const double edge = Contrast(after.pixel(x, y), before.pixel(x, y));
    const double inside = Contrast(after.pixel(x + in * dx, y + in * dy), before.pixel(x + in * dx, y + in * dy));
    weakest = std::min(weakest, std::max(edge, inside));
  };
  // The corners, where the two lines meet, aside.
  for (int x = in; x + in < w; ++x) {
    at(x, 0, 0, 1);
    at(x, h - 1, 0, -1);
  }
  for (int y = in; y + in < h; ++y) {
    at(0, y, 1, 0);
    at(w - 1, y, -1, 0);
  }
  return weakest;
}

// The outline is shown and surrounds the pointer of col.
bool OutlineAround(WiredWindow& w, int col) {
  const QWidget* o = w.board().keyboard().keyOutline();
  const QWidget* p = w.board().pointer(col);
  if (!o->isVisible() || !p || !p->isVisible()) return false;
  const QRect og = o->geometry(), pg = p->geometry();
  return og != pg && og.contains(pg) && og.center() == pg.center();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  // The human takes the strong player's advice for its column, walks the focus
  // there with Left and Right and drops with each drop key in turn.
  void wholeGameAgainstWeakWonFromTheKeyboard() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kWeak)));
    QCOMPARE(QApplication::focusWidget(), &w);
    Game& g = w.game();
    QCOMPARE(w.board().keyboard().keyColumn(), 0);
    QVERIFY(OutlineAround(w, 0));

    const Qt::Key drops[] = {Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    int turn = 0;
    for (; g.inPlay && turn < 100; ++turn) {
      const int target = ChooseStrong(g, 1);
      g.busy = false;
      QVERIFY(g.IsPlayable(target));
      for (int guard = 0; w.board().keyboard().keyColumn() != target; ++guard) {
        QVERIFY2(guard < 70, "the focus does not reach the column");
        const int before = w.board().keyboard().keyColumn();
        Press(w, target < before ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(w.board().keyboard().keyColumn() != before);
        QVERIFY(OutlineAround(w, w.board().keyboard().keyColumn()));
      }
      const int moveNo = g.moveNo, h = g.StackHeight(target);
      Press(w, drops[turn % 4]);
      QCOMPARE(int(g.board.at(target, h)), 1);
      QCOMPARE(int(g.moveCols[moveNo]), target);
      if (g.inPlay) {
        QCOMPARE(int(g.moveNo), moveNo + 2);  // the human's box and the answer
        QVERIFY(OutlineAround(w, w.board().keyboard().keyColumn()));
      }
    }
    QVERIFY(!g.inPlay);
    QCOMPARE(g.Winner(), 1);
    QCOMPARE(messages.texts, QStringList{QString::fromUtf8("先手の勝利!")});
    QCOMPARE(messages.titles, QStringList{QString::fromUtf8("ぽとらん")});
    QCOMPARE(int(g.results.winNum1), 1);  // a win against 弱

    // A finished game takes no keys.
    QVERIFY(w.board().keyboard().keyOutline()->isHidden());
    const int moveNo = g.moveNo;
    PressAll(w, "Left Down Space");
    QCOMPARE(int(g.moveNo), moveNo);
    QCOMPARE(messages.texts.size(), 1);
  }

  void focusMoves_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QList<int>>("dropped");  // columns of moves 1, 2, ...
    // Two humans in gap mode: the first box at column 0 opens columns -2..2.
    QTest::newRow("one pointer at the start") << "Left Right Home End" << 0 << QList<int>{};
    QTest::newRow("Down drops") << "Down" << 0 << QList<int>{0};
    QTest::newRow("Return drops") << "Return" << 0 << QList<int>{0};
    QTest::newRow("keypad Enter drops") << "Enter" << 0 << QList<int>{0};
    QTest::newRow("Space drops") << "Space" << 0 << QList<int>{0};
    QTest::newRow("Left one column") << "Down Left" << -1 << QList<int>{0};
    QTest::newRow("Left stops at the edge") << "Down Left Left Left" << -2 << QList<int>{0};
    QTest::newRow("Right stops at the edge") << "Down Right Right Right" << 2 << QList<int>{0};
    QTest::newRow("Home") << "Down Right Home" << -2 << QList<int>{0};
    QTest::newRow("End") << "Down Left End" << 2 << QList<int>{0};
    QTest::newRow("Home then Right") << "Down Home Right" << -1 << QList<int>{0};
    QTest::newRow("the focus stays where the box fell") << "Down End Space" << 2 << QList<int>{0, 2};
    QTest::newRow("End reaches the widened range") << "Down End Space End" << 4 << QList<int>{0, 2};
    QTest::newRow("both sides play in turn") << "Down End Return Home Down Right Enter"
                                             << -1 << QList<int>{0, 2, -2, -1};
  }

  void focusMoves() {
    QFETCH(QString, keys);
    QFETCH(int, focus);
    QFETCH(QList<int>, dropped);
    WiredWindow w;
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    const int h = w.board().hScroll()->value(), v = w.board().vScroll()->value();
    PressAll(w, keys);
    QCOMPARE(w.board().keyboard().keyColumn(), focus);
    QVERIFY(OutlineAround(w, focus));
    QCOMPARE(int(g.moveNo), int(dropped.size()) + 1);
    std::map<int, int> height;
    for (int i = 0; i < dropped.size(); ++i) {
      QCOMPARE(int(g.moveCols[i + 1]), dropped[i]);
      QCOMPARE(int(g.board.at(dropped[i], height[dropped[i]]++)), i % 2 == 0 ? 1 : 2);
    }
    // The keys never scrolled the board.
    QCOMPARE(w.board().hScroll()->value(), h);
    QCOMPARE(w.board().vScroll()->value(), v);
  }

  // The board's keys reach it whatever control of the window they are sent to,
  // and clicking a scroll bar leaves the focus with the window.
  void scrollBarsAndMenusKeepOutOfTheWay() {
    WiredWindow w;
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    PressAll(w, "Down");
    QScrollBar* hscr = w.board().hScroll();
    QTest::mouseClick(hscr, Qt::LeftButton, {}, QPoint(hscr->width() - 40, hscr->height() / 2));
    const int h = hscr->value(), v = w.board().vScroll()->value();
    QVERIFY(h != 80);  // the click itself scrolled, as ever
    QCOMPARE(QApplication::focusWidget(), &w);

    QTest::keyClick(hscr, Qt::Key_Left);
    QCOMPARE(w.board().keyboard().keyColumn(), -1);
    QTest::keyClick(w.board().vScroll(), Qt::Key_End);
    QCOMPARE(w.board().keyboard().keyColumn(), 2);
    QTest::keyClick(w.board().vScroll(), Qt::Key_Home);
    QCOMPARE(w.board().keyboard().keyColumn(), -2);
    QCOMPARE(hscr->value(), h);
    QCOMPARE(w.board().vScroll()->value(), v);

    // An open menu keeps its keys; with a modifier a key is not the board's
    // either.
    QMenu* file = w.menu("file");
    file->popup(w.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Down);
    QVERIFY(file->activeAction());
    file->close();
    QTest::keyClick(&w, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.board().keyboard().keyColumn(), -2);
    QCOMPARE(int(w.game().moveNo), 2);
  }

  // Tab reaches the pictures and labels that act as buttons, shows where the
  // focus is, and Space and Enter press them, also in the middle of a game,
  // where the board does not take those keys from them.
  void tabReachesEveryPressableControl() {
    WiredWindow w;
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    PressAll(w, "Down");
    const int moveNo = w.game().moveNo;
    for (const char* name : {"s_rea", "g_rea", "img_ply", "img_stop", "Img_face"}) {
      ui::ImageControl* control = w.image(name);
      // Only the presses themselves are counted here.
      QObject::disconnect(control, &ui::ImageControl::clicked, nullptr, nullptr);
      int pressed = 0;
      QObject::connect(control, &ui::ImageControl::clicked, control, [&] { ++pressed; });
      control->show();
      const QImage unfocused = control->grab().toImage();
      QVERIFY2(TabTo(w, control), name);
      // The focus frame, seen on the red of the reach labels as on the grey
      // of the pictures: the contrast asked of what must be seen on screen.
      const double frame = WeakestEdgeContrast(control, unfocused);
      QVERIFY2(frame >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(frame)));
      Press(w, Qt::Key_Space);
      Press(w, Qt::Key_Return);
      QCOMPARE(pressed, 2);
      QCOMPARE(int(w.game().moveNo), moveNo);
      // The arrows still walk the board's focus.
      const int col = w.board().keyboard().keyColumn();
      Press(w, Qt::Key_Right);
      QCOMPARE(w.board().keyboard().keyColumn(), col + 1);
      Press(w, Qt::Key_Left);
      control->hide();
    }
  }

  // After the game, Retry! and the move list's buttons are pressed from the
  // keyboard, and the arrow keys in the list show the move they select.
  void theMoveListAndRetryFromTheKeyboard() {
    CapturedMessages messages;
    WiredWindow w(RecordParts());
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    PressAll(w, "Down Right Down Left Down Right Down Left Down Right Down Left Down");
    QVERIFY(!g.inPlay);
    QCOMPARE(int(g.moveNo), 7);
    w.OnHistoryToggleClick();
    w.menuItem("MnuHis")->setChecked(true);
    w.OnHistoryToggleClick();
    QVERIFY(w.historyFrame()->isVisible());

    QVERIFY(TabTo(w, w.history().backButton()));
    Press(w, Qt::Key_Space);
    QCOMPARE(int(g.moveNo), 6);
    QVERIFY(TabTo(w, w.history().firstButton()));
    Press(w, Qt::Key_Space);
    QCOMPARE(int(g.moveNo), 0);

    QListWidget* list = w.historyList();
    QVERIFY(TabTo(w, list));
    QCOMPARE(list->currentRow(), 6);  // "<" selected the line of move 7
    Press(w, Qt::Key_Up);
    QCOMPARE(int(g.moveNo), 6);
    Press(w, Qt::Key_Up);
    QCOMPARE(int(g.moveNo), 5);
    Press(w, Qt::Key_Down);
    QCOMPARE(int(g.moveNo), 6);
    Press(w, Qt::Key_End);
    QCOMPARE(int(g.moveNo), 7);
    QVERIFY(!w.history().nextButton()->isEnabled());
    Press(w, Qt::Key_Home);
    QCOMPARE(int(g.moveNo), 1);

    QVERIFY(TabTo(w, w.button("retry")));
    Press(w, Qt::Key_Return);
    QVERIFY(g.inPlay);
    QCOMPARE(int(g.moveNo), 1);
  }

  // Ctrl+Z takes a move back ("待った"), Ctrl+Shift+Z and Ctrl+Y play it
  // again ("やり直し"), Ctrl+Q ends the game ("終了").
  void undoAndQuitHaveShortcuts() {
    WiredWindow w(RecordParts());
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    PressAll(w, "Down Right Down Right Down");
    QCOMPARE(int(w.game().moveNo), 4);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(w.game().moveNo), 3);
    // Ctrl+Shift+Z and Ctrl+Y play the taken-back moves again ("やり直し").
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(int(w.game().moveNo), 2);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(int(w.game().moveNo), 3);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(int(w.game().moveNo), 4);
    QVERIFY(!w.closing());
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(w.closing());
  }

  // "マークを消す", a press held on the board and an advice hide pointers:
  // the keys do nothing without them, and the focus moves to a pointer that
  // is left shown.
  void hiddenPointersTakeNoKeys() {
    WiredWindow w;
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    PressAll(w, "Down End Return Home Down");
    QCOMPARE(int(g.moveNo), 4);
    QCOMPARE(w.board().keyboard().keyColumn(), -2);

    w.menuItem("off")->trigger();
    QVERIFY(w.board().keyboard().keyOutline()->isHidden());
    PressAll(w, "Right Right Down Space End");
    QCOMPARE(w.board().keyboard().keyColumn(), -2);
    QCOMPARE(int(g.moveNo), 4);

    // A press and release on the board's background shows them again.
    QWidget* view = w.board().picture();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(w.board().keyboard().keyOutline()->isHidden());
    PressAll(w, "Right Down");
    QCOMPARE(int(g.moveNo), 4);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(OutlineAround(w, -2));
    PressAll(w, "Right");
    QCOMPARE(w.board().keyboard().keyColumn(), -1);

    // An advice leaves one pointer shown: the focus goes there. Moving on from
    // it brings the other pointers back; the focus then walks over them as
    // ever and comes back to the advised one.
    w.menuItem("MnuAdvise")->trigger();
    QVERIFY(!g.busy);
    int advised = kNoColumn, shown = 0;
    for (int c = g.leftCol; c <= g.rightCol; ++c)
      if (w.board().pointer(c)->isVisible()) advised = c, ++shown;
    QCOMPARE(shown, 1);
    QCOMPARE(w.board().keyboard().keyColumn(), advised);
    PressAll(w, "Home");
    for (int c = g.leftCol; c <= g.rightCol; ++c) QCOMPARE(w.board().pointer(c)->isVisible(), g.IsPlayable(c));
    QCOMPARE(w.board().keyboard().keyColumn(), g.leftCol);
    for (int i = 0; i < 10 && w.board().keyboard().keyColumn() < advised; ++i) PressAll(w, "Right");
    QCOMPARE(w.board().keyboard().keyColumn(), advised);
    QVERIFY(OutlineAround(w, advised));
    const int h = g.StackHeight(advised);
    PressAll(w, "Down");
    QCOMPARE(int(g.board.at(advised, h)), 2);
    QCOMPARE(int(g.moveNo), 5);
  }

  // Advice names its column: the focus and its outline go onto the advised
  // pointer, which a screen reader hears as the advice, as it hears the
  // board's description. Moving on brings the other pointers back, the advice
  // still named to come back to; Enter plays it, and with the box placed the
  // advice is gone.
  void adviceNamesItsColumn() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    for (int c : {0, 0, 1, 1, 2, 3}) Click(w.board().pointer(c));  // 先手 wins in column -1
    auto name = [&](int col) {
      return QAccessible::queryAccessibleInterface(w.board().pointer(col))->text(QAccessible::Name);
    };
    auto description = [&] {
      return QAccessible::queryAccessibleInterface(w.board().picture())->text(QAccessible::Description);
    };
    const QString advice = QString::fromUtf8("アドバイス: 列 -1");
    QVERIFY(!description().contains(QString::fromUtf8("アドバイス")));

    w.menuItem("MnuAdvise")->trigger();
    QCOMPARE(w.board().keyboard().keyColumn(), -1);
    QCOMPARE(w.board().keyboard().advisedColumn(), -1);
    QVERIFY(OutlineAround(w, -1));
    QCOMPARE(name(-1), advice);
    QVERIFY2(description().endsWith(QString::fromUtf8("。") + advice), qPrintable(description()));

    PressAll(w, "Right");
    for (int c = g.leftCol; c <= g.rightCol; ++c) QCOMPARE(w.board().pointer(c)->isVisible(), g.IsPlayable(c));
    QCOMPARE(w.board().keyboard().keyColumn(), 0);
    QVERIFY(OutlineAround(w, 0));
    QCOMPARE(name(-1), advice);
    QCOMPARE(name(0), QStringLiteral("列 0"));
    QVERIFY(description().endsWith(advice));
    PressAll(w, "Left");
    QCOMPARE(w.board().keyboard().keyColumn(), -1);

    PressAll(w, "Return");
    QVERIFY(!g.inPlay);
    QCOMPARE(int(g.moveCols[7]), -1);
    QCOMPARE(g.Winner(), 1);
    QCOMPARE(w.board().keyboard().advisedColumn(), kNoColumn);
    QCOMPARE(name(-1), QStringLiteral("列 -1"));
    QVERIFY(!description().contains(QString::fromUtf8("アドバイス")));
  }

  // An advice that is not played is gone once the position changes, here by
  // an undo; Down plays the advised column of the position it was given in.
  void adviceLastsForItsPositionOnly() {
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    PressAll(w, "Down Down Down");
    w.menuItem("MnuAdvise")->trigger();
    const int advised = w.board().keyboard().advisedColumn();
    QVERIFY(advised != kNoColumn);
    QCOMPARE(w.board().keyboard().keyColumn(), advised);
    w.menuItem("wait")->trigger();
    QCOMPARE(int(g.moveNo), 3);
    QCOMPARE(w.board().keyboard().advisedColumn(), kNoColumn);
    for (int c = g.leftCol; c <= g.rightCol; ++c) {
      QCOMPARE(w.board().pointer(c)->isVisible(), g.IsPlayable(c));
      QCOMPARE(QAccessible::queryAccessibleInterface(w.board().pointer(c))->text(QAccessible::Name),
               QStringLiteral("列 %1").arg(c));
    }

    w.menuItem("MnuAdvise")->trigger();
    const int again = w.board().keyboard().advisedColumn();
    QVERIFY(again != kNoColumn);
    const int h = g.StackHeight(again);
    PressAll(w, "Down");
    QCOMPARE(int(g.board.at(again, h)), 1);
    QCOMPARE(int(g.moveNo), 4);
  }

  // While a computer thinks the keys do nothing and no outline shows; in a
  // game of two computers they do nothing at all.
  void computersTakeNoKeys() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kStrong)));
    Game& g = w.game();
    PressAll(w, "Down");  // the answer to move 1 is an opening column
    QCOMPARE(int(g.moveNo), 3);
    QCOMPARE(w.board().keyboard().keyColumn(), 0);

    bool pressedWhileThinking = false;
    QTimer::singleShot(0, &w, [&] {
      pressedWhileThinking = g.busy && g.moveNo == 4;
      QVERIFY(w.board().keyboard().keyOutline()->isHidden());
      PressAll(w, "Right Right Down End Space Return");
    });
    PressAll(w, "Down");
    QVERIFY(pressedWhileThinking);
    QCOMPARE(int(g.moveNo), 5);  // the human's second box and the answer, no more
    QCOMPARE(int(g.moveCols[3]), 0);
    QCOMPARE(w.board().keyboard().keyColumn(), 0);
    QVERIFY(OutlineAround(w, 0));

    AnswerNextDialog(Choose(kWeak, kMedium));
    w.NewGameCommand();
    QCOMPARE(int(g.moveNo), 2);  // the opening box
    QVERIFY(w.board().pointer(0)->isVisible());
    QVERIFY(w.board().keyboard().keyOutline()->isHidden());
    PressAll(w, "Left Down Space");
    QCOMPARE(int(g.moveNo), 2);
  }

  // The focus starts at column 0 in every new game, stays on its column when
  // the range widens or the box size changes, and moves to the nearest shown
  // pointer (the left one on a tie) when its column fills up.
  void focusFollowsTheGame() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartWithFocus(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    PressAll(w, "Down End Space End");
    QCOMPARE(w.board().keyboard().keyColumn(), 4);

    w.OnSizeChangeClick();
    QCOMPARE(w.board().keyboard().keyColumn(), 4);
    QVERIFY(OutlineAround(w, 4));
    w.OnSizeChangeClick();
    QVERIFY(OutlineAround(w, 4));

    AnswerNextDialog(Choose(kHuman, kHuman));
    w.NewGameCommand();
    QCOMPARE(w.board().keyboard().keyColumn(), 0);
    QVERIFY(OutlineAround(w, 0));

    // Column 0 takes 31 boxes, both sides in turn, and then no more.
    for (int i = 0; i <= kTopRow; ++i) PressAll(w, "Down");
    QVERIFY(g.inPlay);
    QCOMPARE(g.StackHeight(0), kTopRow + 1);
    QVERIFY(w.board().pointer(0)->isHidden());
    QCOMPARE(w.board().keyboard().keyColumn(), -1);
    QVERIFY(OutlineAround(w, -1));
    PressAll(w, "Right");
    QCOMPARE(w.board().keyboard().keyColumn(), 1);

    // A computer in the first seat: the human plays the second from column 0.
    AnswerNextDialog(Choose(kWeak, kHuman));
    w.NewGameCommand();
    QCOMPARE(int(g.moveNo), 2);
    QCOMPARE(w.board().keyboard().keyColumn(), 0);
    QVERIFY(OutlineAround(w, 0));
    PressAll(w, "Down");
    QCOMPARE(int(g.board.at(0, 1)), 2);
    QCOMPARE(int(g.moveNo), 4);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_qtest.moc"
