// SPDX-License-Identifier: GPL-3.0-or-later
// What a player sees of a game's end and of the moves, beside the design:
// the winning four marked and named, the winner in the turn label's place,
// the box falling, the pace of two computers, and a finished game saved and
// opened again whole.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "record/record_commands.h"
#include "tests/ui/window_fixture.h"
#include "ui/platform/messages.h"

using namespace potoran;
using namespace potoran::testing;

namespace {

// Two humans: the first player drops into column 0 four times, the second
// answers in column 1; the fourth box of column 0 wins, upright.
void PlayUprightWin(WiredWindow& w) {
  for (int col : {0, 1, 0, 1, 0, 1, 0}) {
    ui::ImageControl* p = w.board().pointer(col);
    QVERIFY(p && p->isVisible());
    Click(p);
    w.board().WaitForLanding();
  }
  QVERIFY(!w.game().inPlay);
}

QList<QPoint> CellsOf(const std::vector<ui::BoardOverlay::CellAt>& cells) {
  QList<QPoint> out;
  for (const auto& c : cells) out << QPoint(c.col, c.h);
  return out;
}

// The board's part of the window as the player sees it.
QImage BoardShot(WiredWindow& w) {
  QWidget* frame = w.board().frameArea();
  return w.grab(QRect(frame->mapTo(&w, QPoint(0, 0)), frame->size())).toImage();
}

// Counts the moves taken and chosen (the hourglass comes on as each starts) and
// those that started while a box was still falling.
class WatchingWindow : public WiredWindow {
 public:
  int choices = 0;
  int fallingWhileChoosing = 0;
  void SetBusyCursor(bool on) override {
    if (on) {
      ++choices;
      if (board().Falling()) ++fallingWhileChoosing;
    }
    WiredWindow::SetBusyCursor(on);
  }
};

}  // namespace

class GameEndViewTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  // A player who has changed nothing sees the additions: the four marked,
  // the box falling, two computers at the normal pace.
  void theAdditionsAreOnAtFirst() {
    ui::MainWindow w;
    app::GameWindows::Wire(w, app::Parts::None());
    QVERIFY(w.menuItem("MnuWinLine")->isChecked());
    QVERIFY(w.menuItem("MnuFall")->isChecked());
    QVERIFY(w.menuItem("MnuPaceNormal")->isChecked());
    QCOMPARE(w.pace(), ui::Pace::kNormal);
    QVERIFY(w.board().winningMarksShown());
    QVERIFY(w.board().fallShown());
  }

  // The winning four is marked, named to a screen reader, and the turn
  // label's place says who won; the review away from the last move takes the
  // marks off and coming back shows them again; Retry! clears them.
  void aWonGameShowsItsFour() {
    CapturedMessages messages;
    WiredWindow w;
    w.ShowAdditions(true);
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    PlayUprightWin(w);
    QCOMPARE(messages.texts.size(), 1);  // 先手の勝利!
    ui::BoardOverlay* overlay = w.board().overlay();
    QCOMPARE(CellsOf(overlay->winningCells()), (QList<QPoint>{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
    QVERIFY(overlay->isVisible());
    QVERIFY(w.resultLabel()->isVisible());
    QCOMPARE(w.resultLabel()->text(), QStringLiteral("先手の勝ち"));
    QVERIFY(w.label("sen")->isHidden() && w.label("go")->isHidden());
    const QString said = w.board().picture()->accessibleDescription();
    QVERIFY2(said.contains(QStringLiteral("先手の勝ち: 列 0 の高さ 3、列 0 の高さ 2、列 0 の高さ 1、列 0 の高さ 0")),
             qPrintable(said));

    w.history().backButton()->click();
    QVERIFY(overlay->winningCells().empty());
    QVERIFY(!w.board().picture()->accessibleDescription().contains(QStringLiteral("勝ち:")));
    w.history().endButton()->click();
    QCOMPARE(overlay->winningCells().size(), std::size_t(4));

    // Other conditions take the marks off too.
    w.ChangeConditionsCommand();
    ui::NewGameDialog* conditions = w.openConditionsDialog();
    QVERIFY(conditions);
    conditions->okButton()->click();
    QVERIFY(overlay->winningCells().empty());
    w.history().backButton()->click();
    w.history().endButton()->click();
    QCOMPARE(overlay->winningCells().size(), std::size_t(4));

    w.OnRetryClick();
    QVERIFY(overlay->winningCells().empty());
    QVERIFY(overlay->isHidden());
    QVERIFY(w.resultLabel()->isHidden());
  }

  // The marks switched off: the board shows exactly its picture and the turn
  // label its side, as the design draws them; on again, the four and the
  // result come back.
  void withTheMarksOffTheBoardIsItsPicture() {
    CapturedMessages messages;
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    PlayUprightWin(w);
    const QImage designed = BoardShot(w);
    QVERIFY(w.board().overlay()->isHidden());
    // The turn label as designed: the move number's side, no result.
    QVERIFY(w.resultLabel()->isHidden());
    QVERIFY(w.label("sen")->isVisible());
    w.menuItem("MnuWinLine")->trigger();
    const QImage marked = BoardShot(w);
    QVERIFY(marked != designed);
    QVERIFY(w.resultLabel()->isVisible());
    QVERIFY(w.label("sen")->isHidden());
    w.menuItem("MnuWinLine")->trigger();
    QCOMPARE(BoardShot(w), designed);
    QVERIFY(w.resultLabel()->isHidden());
    QVERIFY(w.label("sen")->isVisible());
  }

  void theTurnLabelTellsEachEnd_data() {
    QTest::addColumn<int>("winner");
    QTest::addColumn<QString>("text");
    QTest::newRow("first player") << 1 << QStringLiteral("先手の勝ち");
    QTest::newRow("second player") << 2 << QStringLiteral("後手の勝ち");
    QTest::newRow("nobody") << 0 << QStringLiteral("引き分け");
  }
  void theTurnLabelTellsEachEnd() {
    QFETCH(int, winner);
    QFETCH(QString, text);
    WiredWindow w;
    w.ShowAdditions(true);
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    w.SetGameOver(winner);
    QCOMPARE(w.resultLabel()->text(), text);
    QVERIFY(w.resultLabel()->isVisible());
    // The next game names the side to move again, as designed.
    w.SetTurnLabel(1);
    QVERIFY(w.resultLabel()->isHidden());
    QVERIFY(w.label("sen")->isVisible());
  }

  // With the fall shown, a computer's reply comes only once the human's box
  // has landed: no choice starts with a box in the air.
  void theReplyWaitsForTheLanding() {
    WatchingWindow w;
    w.ShowAdditions(true);
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kStrong)));
    Click(w.board().pointer(0));
    QCOMPARE(w.choices, 2);  // the human's move taken, then the reply
    QCOMPARE(w.fallingWhileChoosing, 0);
    QCOMPARE(int(w.game().moveNo), 3);
    w.board().WaitForLanding();
    QVERIFY(!w.board().Falling());
  }

  // A game of two computers at a slow pace stops at once when the stop
  // image is pressed during a wait: the pair under way is played out and no
  // further wait is sat out.
  void aStopDuringTheWaitTakesEffect() {
    WiredWindow w;
    w.ShowAdditions(true);
    w.SetPace(ui::Pace::kSlow);
    // A clock that never moves: every wait would last the whole pace.
    w.SetClock([] { return qint64(0); });
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kWeak, kWeak)));
    QTimer::singleShot(0, &w, [&w] { w.OnStopClick(); });
    w.OnPlayClick();
    QVERIFY(!w.game().autoPlay);
    QVERIFY(w.game().inPlay);
    QVERIFY(w.image("img_ply")->isVisible());
    QVERIFY(w.game().moveNo <= 4);
  }

  // A finished game saved and opened again: every move is there, the four is
  // marked, the review is ready, no message comes and no result is counted.
  void aFinishedGameOpensWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("won.pto"));
    Results before;
    {
      CapturedMessages messages;
      WiredWindow w;
      w.game().SetRandom(&noExchange);
      QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
      PlayUprightWin(w);
      ui::SaveRecordTo(w.game(), file);
      QCOMPARE(messages.texts.size(), 1);  // only the win's own message
    }
    CapturedMessages messages;
    WiredWindow w;
    w.ShowAdditions(true);
    w.game().SetRandom(&noExchange);
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    before = w.game().results;
    QVERIFY(ui::OpenRecordFrom(w.game(), file));
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(w.game().results, before);
    QVERIFY(!w.game().inPlay);
    QCOMPARE(int(w.game().moveNo), 7);
    QCOMPARE(w.historyList()->count(), 7);
    QVERIFY(w.historyFrame()->isEnabled());
    QCOMPARE(w.board().overlay()->winningCells().size(), std::size_t(4));
    QVERIFY(w.resultLabel()->isVisible());
  }
};

QTEST_MAIN(GameEndViewTest)
#include "game_end_view_qtest.moc"
