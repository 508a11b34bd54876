// SPDX-License-Identifier: GPL-3.0-or-later
// やり直し beside 待った: it plays the taken-back moves again through the
// game's own moves, is enabled exactly while there is something to play
// again, and a new move, a new game or other conditions end it.
#include <QTest>

#include "tests/ui/window_fixture.h"

using namespace potoran;
using namespace potoran::testing;

namespace {

// What a player sees of a position: the board, the move list, the pointers.
struct Seen {
  std::vector<int> heights;
  int moveNo = 0;
  QStringList list;
  std::vector<int> pointers;  // the columns whose pointer is shown
  bool undo = false;
  bool operator==(const Seen&) const = default;
};

Seen Look(WiredWindow& w) {
  Seen s;
  Game& g = w.game();
  for (int c = g.leftCol; c <= g.rightCol; ++c) {
    s.heights.push_back(g.StackHeight(c));
    if (ui::ImageControl* p = w.board().pointer(c); p && p->isVisible()) s.pointers.push_back(c);
  }
  s.moveNo = g.moveNo;
  for (int i = 0; i < w.historyList()->count(); ++i) s.list << w.historyList()->item(i)->text();
  s.undo = w.menuItem("wait")->isEnabled();
  return s;
}

void Drop(WiredWindow& w, int col) {
  ui::ImageControl* p = w.board().pointer(col);
  QVERIFY(p && p->isVisible());
  Click(p);
}

}  // namespace

class RedoTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  void itSitsBesideUndoWithItsKeys() {
    WiredWindow w(RecordParts());
    QAction* redo = w.menuItem("MnuRedo");
    QVERIFY(redo);
    QCOMPARE(redo->text(), QStringLiteral("やり直し"));
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QVERIFY(!redo->isEnabled());
  }

  // Two humans: each undo takes one move back, each redo plays one again,
  // until the position before the first undo is back, exactly as played.
  void redoGivesBackWhatUndoTook() {
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    for (int col : {0, 1, -1, 1}) Drop(w, col);
    const Seen played = Look(w);
    QAction* undo = w.menuItem("wait");
    QAction* redo = w.menuItem("MnuRedo");
    undo->trigger();
    undo->trigger();
    QCOMPARE(int(w.game().moveNo), 3);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(int(w.game().moveNo), 4);
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QVERIFY(!redo->isEnabled());
    QCOMPARE(Look(w), played);
    // The redone position plays on like any other.
    Drop(w, 0);
    QCOMPARE(int(w.game().moveNo), 6);
  }

  // Against a computer undo takes a pair back and redo plays the pair
  // again; the computer does not start thinking by itself.
  void aPairComesBackAsAPair() {
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kWeak)));
    Drop(w, 0);
    Drop(w, 0);
    const Seen played = Look(w);
    QCOMPARE(played.moveNo, 5);
    w.menuItem("wait")->trigger();
    QCOMPARE(int(w.game().moveNo), 3);
    w.menuItem("MnuRedo")->trigger();
    QCOMPARE(Look(w), played);
    QVERIFY(!w.game().busy);
    QVERIFY(!w.menuItem("MnuRedo")->isEnabled());
  }

  void aNewMoveOrANewGameEndsIt_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("a new move") << 0;
    QTest::newRow("a new game") << 1;
    QTest::newRow("Retry!") << 2;
  }
  void aNewMoveOrANewGameEndsIt() {
    QFETCH(int, how);
    WiredWindow w(RecordParts());
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    for (int col : {0, 1, 0}) Drop(w, col);
    w.menuItem("wait")->trigger();
    QVERIFY(w.menuItem("MnuRedo")->isEnabled());
    switch (how) {
      case 0:
        Drop(w, -1);
        break;
      case 1:
        AnswerNextDialog(Choose(kHuman, kHuman));
        w.NewGameCommand();
        break;
      case 2:
        w.OnRetryClick();
        break;
    }
    QVERIFY(!w.menuItem("MnuRedo")->isEnabled());
    const int before = w.game().moveNo;
    w.menuItem("MnuRedo")->trigger();
    QCOMPARE(int(w.game().moveNo), before);
  }
};

QTEST_MAIN(RedoTest)
#include "redo_qtest.moc"
