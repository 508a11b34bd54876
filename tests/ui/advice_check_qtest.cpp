// SPDX-License-Identifier: GPL-3.0-or-later
// The advice and immediate-win check commands of the menu bar: the message
// with its title, the single advised pointer, the normal mouse pointer after
// both, and the game left as it was.
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

class AdviceCheckTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

  // Two humans play the columns by clicking their pointers.
  static void Play(WiredWindow& w, std::initializer_list<int> cols) {
    for (int c : cols) {
      ui::ImageControl* p = w.board().pointer(c);
      QVERIFY2(p && p->isVisible(), qPrintable(QStringLiteral("no pointer over column %1").arg(c)));
      Click(p);
    }
  }

  static int ShownPointers(WiredWindow& w, int* last) {
    int n = 0;
    for (int c = w.game().leftCol; c <= w.game().rightCol; ++c)
      if (ui::ImageControl* p = w.board().pointer(c); p && p->isVisible()) {
        ++n;
        *last = c;
      }
    return n;
  }

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  void checkMessagesCarryTheirTitle() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Game& g = w.game();

    struct Step {
      std::initializer_list<int> moves;
      const char* expected;
    };
    const Step steps[] = {
        {{}, "ありません"},                 // an empty board
        {{0, 0, 1, 1, 2}, "敵リーチ"},      // 後手 to move, 先手 has three on the ground
        {{3}, "勝てます"},                  // 後手 blocked on the right; 先手 wins on the left
    };
    for (const Step& s : steps) {
      Play(w, s.moves);
      const Board board = g.board;
      const int moveNo = g.moveNo, left = g.leftCol, right = g.rightCol;
      messages.texts.clear();
      messages.titles.clear();
      w.menuItem("MnuTsumi")->trigger();
      QCOMPARE(messages.texts, QStringList{QString::fromUtf8(s.expected)});
      QCOMPARE(messages.titles, QStringList{QString::fromUtf8("即詰みチェック結果")});
      QVERIFY(g.board == board);
      QCOMPARE(int(g.moveNo), moveNo);
      QCOMPARE(int(g.leftCol), left);
      QCOMPARE(int(g.rightCol), right);
      QVERIFY(!g.busy);
      QVERIFY(w.cursor().shape() != Qt::WaitCursor);
    }
  }

  void adviceShowsOnlyTheStrongPlayersColumn() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    Game& g = w.game();
    Play(w, {0, 0, 1, 1, 2, 3});  // 先手 to move and wins in column -1
    const Board board = g.board;
    const int moveNo = g.moveNo;
    w.menuItem("MnuAdvise")->trigger();
    int shown = kNoColumn;
    QCOMPARE(ShownPointers(w, &shown), 1);
    QCOMPARE(shown, -1);
    QVERIFY(g.board == board);
    QCOMPARE(int(g.moveNo), moveNo);
    QVERIFY(!g.busy);
    QVERIFY(w.cursor().shape() != Qt::WaitCursor);
    QVERIFY(messages.texts.isEmpty());

    // The advised pointer plays like any other.
    Click(w.board().pointer(-1));
    QVERIFY(!g.inPlay);
    QCOMPARE(g.Winner(), 1);
    QCOMPARE(messages.texts, QStringList{QString::fromUtf8("先手の勝利!")});
  }

  void adviceAtTheFirstMoveShowsColumnZero() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kStrong)));
    w.menuItem("MnuAdvise")->trigger();
    int shown = kNoColumn;
    QCOMPARE(ShownPointers(w, &shown), 1);
    QCOMPARE(shown, 0);
    QCOMPARE(int(w.game().moveNo), 1);
  }
};

QTEST_MAIN(AdviceCheckTest)
#include "advice_check_qtest.moc"
