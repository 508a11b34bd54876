// SPDX-License-Identifier: GPL-3.0-or-later
// The falling box: how long a fall lasts, and that the picture holds back
// what the game drew meanwhile until the box lands, takes no click then, and
// lands at once whenever the board changes under it.
#include <QSignalSpy>
#include <QTest>

#include "core/game.h"
#include "ui/board_view.h"
#include "ui/game_pace.h"

using namespace potoran;
using namespace potoran::ui;

namespace {

// A board view in a container of the designed size, with the picture placed
// as at start-up.
struct TestBoard {
  Game game;
  QWidget container;
  BoardView view{game, &container};
  explicit TestBoard(bool fall) {
    container.resize(700, 520);
    view.StartUpScale();
    view.Scroll();
    view.SetFallShown(fall);
    view.SetMovesFall(true);
    game.StartUp();
    game.StartGame();
    view.ClearView();  // the picture at its size, empty
  }
};

}  // namespace

class FallingBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void aFallLastsAsAFallingBodyWould_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("ms");
    QTest::newRow("the whole visible height") << 400.0 << 150;
    QTest::newRow("a quarter of it: half the time") << 100.0 << 75;
    QTest::newRow("further than the view: no longer") << 900.0 << 150;
    QTest::newRow("no way to fall") << 0.0 << 0;
    QTest::newRow("a cell above the view's top") << -32.0 << 0;
  }
  void aFallLastsAsAFallingBodyWould() {
    QFETCH(double, distance);
    QFETCH(int, ms);
    QCOMPARE(FallMilliseconds(distance, 400.0), ms);
  }

  // While the box falls the picture is as before the move, its marker
  // included; once it has landed it is exactly the picture of a move drawn
  // at once. The game marks a move just before it draws its box.
  void thePictureWaitsForTheLanding() {
    TestBoard falling(true), atOnce(false);
    const QImage before = falling.view.picture()->image();
    for (TestBoard* b : {&falling, &atOnce}) {
      b->view.MarkMove(0, 0);
      b->view.DrawBox(0, 0, 2);
      b->view.RefreshView();
    }
    QVERIFY(falling.view.Falling());
    QVERIFY(!atOnce.view.Falling());
    QCOMPARE(falling.view.picture()->image(), before);
    QVERIFY(falling.view.picture()->image() != atOnce.view.picture()->image());
    falling.view.WaitForLanding();
    QVERIFY(!falling.view.Falling());
    QCOMPARE(falling.view.picture()->image(), atOnce.view.picture()->image());
    QVERIFY(falling.view.overlay()->Empty());
  }

  // A click on a pointer while the box falls is refused, as while a move is
  // taken; after the landing the pointers take clicks again.
  void theBoardTakesNoClickWhileABoxFalls() {
    TestBoard b(true);
    b.view.ShowPointers();
    QSignalSpy clicks(&b.view, &BoardView::pointerClicked);
    b.view.DrawBox(0, 0, 1);
    QVERIFY(b.view.Falling());
    b.view.pointer(0)->Press();
    QCOMPARE(clicks.count(), 0);
    b.view.WaitForLanding();
    b.view.pointer(0)->Press();
    QCOMPARE(clicks.count(), 1);
  }

  // Whatever changes the board lands a falling box first, so the picture
  // that follows is whole.
  void theBoardChangingLandsTheBoxAtOnce_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("a new game or a rewound review") << 0;
    QTest::newRow("undo") << 1;
    QTest::newRow("the box-size toggle") << 2;
    QTest::newRow("the setting switched off") << 3;
  }
  void theBoardChangingLandsTheBoxAtOnce() {
    QFETCH(int, change);
    TestBoard b(true), reference(false);
    b.game.board.Set(0, 0, 1);
    reference.game.board.Set(0, 0, 1);
    b.view.DrawBox(0, 0, 1);
    reference.view.DrawBox(0, 0, 1);
    QVERIFY(b.view.Falling());
    switch (change) {
      case 0:
        b.view.ClearView();
        reference.view.ClearView();
        break;
      case 1:
        b.view.EraseCell(0, 0);
        reference.view.EraseCell(0, 0);
        break;
      case 2:
        b.view.ToggleBoxSize();
        reference.view.ToggleBoxSize();
        break;
      case 3:
        b.view.SetFallShown(false);
        break;
    }
    QVERIFY(!b.view.Falling());
    QVERIFY(b.view.overlay()->Empty());
    QCOMPARE(b.view.picture()->image(), reference.view.picture()->image());
  }

  // Redrawing, review, undo and opening a record draw at once: only the
  // boxes of a click's pass fall.
  void onlyTheMovesOfAPassFall() {
    TestBoard b(true);
    b.view.SetMovesFall(false);
    b.view.DrawBox(0, 0, 2);
    QVERIFY(!b.view.Falling());
  }

  // The pace between two computers' moves, timed from the landing with a
  // clock of the test's own: the thinking time counts toward it.
  void thePaceWaitsFromTheLanding_data() {
    QTest::addColumn<int>("pace");
    QTest::addColumn<qint64>("landed");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("wait");
    QTest::newRow("fast never waits") << int(Pace::kFast) << qint64(1000) << qint64(1000) << qint64(0);
    QTest::newRow("normal, just landed") << int(Pace::kNormal) << qint64(1000) << qint64(1000) << qint64(500);
    QTest::newRow("normal, thought 200 ms") << int(Pace::kNormal) << qint64(1000) << qint64(1200) << qint64(300);
    QTest::newRow("normal, thought longer") << int(Pace::kNormal) << qint64(1000) << qint64(2000) << qint64(0);
    QTest::newRow("slow, thought 400 ms") << int(Pace::kSlow) << qint64(1000) << qint64(1400) << qint64(1100);
    QTest::newRow("a clock that went back") << int(Pace::kSlow) << qint64(5000) << qint64(1000) << qint64(1500);
  }
  void thePaceWaitsFromTheLanding() {
    QFETCH(int, pace);
    QFETCH(qint64, landed);
    QFETCH(qint64, now);
    QFETCH(qint64, wait);
    QCOMPARE(qint64(PaceWait(static_cast<Pace>(pace), landed, now)), wait);
  }

  // The landing is timed with the view's clock, at the fall's end or, when
  // nothing falls, at the drawing.
  void theLandingIsTimed() {
    qint64 now = 100;
    TestBoard b(false);
    b.view.SetClock([&now] { return now; });
    b.view.DrawBox(0, 0, 1);
    QCOMPARE(b.view.lastLanding(), qint64(100));
    TestBoard f(true);
    f.view.SetClock([&now] { return now; });
    f.view.DrawBox(0, 0, 1);
    now = 250;
    f.view.FinishFall();
    QCOMPARE(f.view.lastLanding(), qint64(250));
  }
};

QTEST_MAIN(FallingBoxTest)
#include "falling_box_qtest.moc"
