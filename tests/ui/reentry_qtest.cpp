// SPDX-License-Identifier: GPL-3.0-or-later
// Modal windows inside a computer's pause: the check's message, the new-game
// dialog and the game-end message open while a pass of the turn driver is
// still on the stack. None of them may let a second pass start or leave busy
// wrong, and the window must be ready for the next click afterwards.
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_control.h"
#include "ui/platform/messages.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

namespace {

// The main window with a hand in the computers' pauses.
class PausingWindow : public WiredWindow {
 public:
  std::function<void()> inPause;
  int pauses = 0;
  void PumpEvents() override {
    MainWindow::PumpEvents();
    ++pauses;
    if (inPause) {
      auto once = std::move(inPause);
      inPause = nullptr;
      once();
    }
  }
};

// A message sink that behaves like a modal box: it runs a nested event loop,
// and what the test delivers there arrives while the box is open.
struct ModalMessages {
  QStringList texts;
  std::vector<bool> busyWhileOpen;
  std::function<void()> whileOpen;
  ui::MessageSink previous;
  explicit ModalMessages(Game& g) {
    previous = ui::SetMessageSink([this, &g](QWidget*, const QString& text, const QString&) {
      texts << text;
      busyWhileOpen.push_back(g.busy);
      QEventLoop loop;
      QTimer::singleShot(0, &loop, [this, &loop] {
        if (whileOpen) whileOpen();
        loop.quit();
      });
      loop.exec();
    });
  }
  ~ModalMessages() { ui::SetMessageSink(previous); }
};

std::function<void(ui::NewGameDialog*)> TwoHumansNoGap() {
  return [](ui::NewGameDialog* dlg) {
    dlg->seatOption(1, kHuman)->setChecked(true);
    dlg->seatOption(2, kHuman)->setChecked(true);
    dlg->sen1()->setChecked(true);
    dlg->chkSplit()->setChecked(false);
    dlg->okButton()->click();
  };
}

// Every column the board takes has its pointer shown over its landing cell.
void VerifyPointersOverLandingCells(WiredWindow& w) {
  Game& g = w.game();
  for (int c = g.leftCol; c <= g.rightCol; ++c) {
    ui::ImageControl* p = w.board().pointer(c);
    QVERIFY2(p, qPrintable(QString("no pointer of column %1").arg(c)));
    QCOMPARE(p->isVisible(), g.IsPlayable(c));
    const QPointF at = w.board().picture()->ToPixels(32.0 * c - 14, 32.0 * g.StackHeight(c) + 12);
    QCOMPARE(p->pos(), QPoint(int(std::lround(at.x())), int(std::lround(at.y()))));
  }
}

}  // namespace

class ReentryTest : public QObject {
  Q_OBJECT
  ListRandom noExchange{{0.9f}};

 private slots:
  void init() { QApplication::setFont(ui::GothicFont(9)); }

  // The check run while 中 thinks about its answer: the answer is dropped, a
  // click while the check's box is open does nothing, and the pointers then
  // stand over the board the human's move left, new columns included.
  void checkInsideAPauseAbortsTheAnswerAndShowsThePointers() {
    PausingWindow w;
    w.game().SetRandom(&noExchange);
    Game& g = w.game();
    ModalMessages messages(g);
    QVERIFY(StartAndShow(w, Choose(kHuman, kMedium)));
    Click(w.board().pointer(0));  // move 1 and the answer
    QCOMPARE(int(g.moveNo), 3);
    const int right = g.rightCol;
    w.inPause = [&] {
      messages.whileOpen = [&] { w.OnPointerClick(kPointerBase + right); };
      w.OnTsumiClick();
    };
    Click(w.board().pointer(right));  // widens the range; 中 answers
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.busyWhileOpen[0]);
    QCOMPARE(int(g.moveNo), 4);  // the human's move only
    QVERIFY(!g.busy);
    QVERIFY(g.rightCol > right);
    VerifyPointersOverLandingCells(w);
    // The next click lets the computer make the move it owes.
    Click(w.board().pointer(0));
    QCOMPARE(int(g.moveNo), 5);
    QVERIFY(!g.busy);
  }

  // The new-game dialog opened while 弱 thinks: accepted, cancelled or closed,
  // the answer is dropped, no click gets through while the dialog is open and
  // busy is clear afterwards.
  void newGameDialogInsideAPause_data() {
    QTest::addColumn<int>("outcome");
    QTest::newRow("accepted") << 0;
    QTest::newRow("cancelled") << 1;
    QTest::newRow("closed") << 2;
  }
  void newGameDialogInsideAPause() {
    QFETCH(int, outcome);
    PausingWindow w;
    w.game().SetRandom(&noExchange);
    Game& g = w.game();
    ModalMessages messages(g);
    QVERIFY(StartAndShow(w, Choose(kHuman, kWeak)));
    Click(w.board().pointer(0));  // moves 1 and 2, 弱's opening needs no thought
    QCOMPARE(int(g.moveNo), 3);
    bool busyInDialog = false;
    int moveInDialog = 0;
    w.inPause = [&] {
      AnswerNextDialog([&](ui::NewGameDialog* dlg) {
        busyInDialog = g.busy;
        w.OnPointerClick(kPointerBase + 0);  // would start a second pass
        moveInDialog = g.moveNo;
        if (outcome == 0) Choose(kHuman, kHuman)(dlg);
        else if (outcome == 1) dlg->cancelButton()->click();
        else dlg->close();
      });
      w.NewGameCommand();
    };
    Click(w.board().pointer(0));
    QVERIFY(busyInDialog);
    QCOMPARE(moveInDialog, 4);
    QVERIFY(!g.busy);
    QVERIFY(g.inPlay);
    if (outcome != 1) {
      // A new game (the close box keeps the seats), untouched by the dropped
      // answer.
      QCOMPARE(int(g.moveNo), 1);
      QCOMPARE(int(g.gote), outcome == 0 ? int(kHuman) : int(kWeak));
      QCOMPARE(w.historyList()->count(), 0);
    } else {
      QCOMPARE(int(g.moveNo), 4);  // still the old game, the computer to move
      QCOMPARE(w.historyList()->count(), 3);
      // The dropped answer's pass has ended: the pointers stand over the board
      // the human's move left, and the next click brings the answer.
      VerifyPointersOverLandingCells(w);
      Click(w.board().pointer(0));
      QCOMPARE(int(g.moveNo), 5);
    }
    QVERIFY(messages.texts.isEmpty());
  }

  // The computer's winning move ends the game with a message while the pass
  // is running: busy is still set while the box is open, so clicks and the
  // play image do nothing, and it is clear once the box has gone.
  void gameEndMessageInsideAPass() {
    PausingWindow w;
    Game& g = w.game();
    ModalMessages messages(g);
    QVERIFY(StartAndShow(w, TwoHumansNoGap()));
    QVERIFY(!g.splitable);
    for (int col : {0, 1, -1, 1, 0, 1}) w.OnPointerClick(kPointerBase + col);
    QCOMPARE(int(g.moveNo), 7);
    g.gote = kWeak;  // the second seat handed to 弱, which has three in column 1
    int moveWhileOpen = 0;
    messages.whileOpen = [&] {
      w.OnPointerClick(kPointerBase + 0);
      w.OnPlayClick();
      moveWhileOpen = g.moveNo;
    };
    w.OnPointerClick(kPointerBase - 1);
    QCOMPARE(messages.texts, QStringList{QString::fromUtf8("後手の勝利!")});
    QVERIFY(messages.busyWhileOpen[0]);
    QCOMPARE(moveWhileOpen, 8);
    QCOMPARE(int(g.moveNo), 8);
    QVERIFY(!g.inPlay);
    QVERIFY(!g.busy);
    QCOMPARE(w.historyList()->count(), 8);
  }

  // 新規 right after the dialog of "対戦条件の変更" was closed, before the
  // event loop has deleted it: a dialog of its own opens and is waited for.
  void newGameRightAfterTheConditionsDialogClosed() {
    WiredWindow w;
    w.game().SetRandom(&noExchange);
    Game& g = w.game();
    QVERIFY(StartAndShow(w, Choose(kHuman, kWeak)));
    w.ChangeConditionsCommand();
    QVERIFY(w.openConditionsDialog());
    w.openConditionsDialog()->cancelButton()->click();
    QVERIFY(!w.openConditionsDialog());
    bool opened = false;
    AnswerNextDialog([&](ui::NewGameDialog* dlg) {
      opened = true;
      Choose(kHuman, kHuman)(dlg);
    });
    w.NewGameCommand();
    QVERIFY(opened);
    QCOMPARE(int(g.gote), int(kHuman));
    QVERIFY(!g.cancel);
  }
};

QTEST_MAIN(ReentryTest)
#include "reentry_qtest.moc"
