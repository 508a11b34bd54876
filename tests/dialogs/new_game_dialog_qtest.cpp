// SPDX-License-Identifier: GPL-3.0-or-later
// The new-game dialog: its preset from the settings and what accepting,
// cancelling and closing it write back.
#include <QTest>

#include "core/game.h"
#include "dialogs/new_game_dialog.h"

using namespace potoran;
using potoran::ui::NewGameDialog;

// Drives the new-game dialog against a local Game and checks both directions of the data flow. The
// constructor presets the controls from the Game and clears its cancel flag; ok writes the choices
// back, while Cancel and Esc just set the flag. Each case builds its own Game and dialog, so no
// state passes between them. Cases that depend on keyboard focus show the dialog and wait until
// its window is active before they send keys.
class NewGameDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The seats are set to 中 and 弱, unlike the pair the dialog offers, so a dialog that copied them
  // from the Game would fail here.
  void presetFollowsTheSettingsButNotTheSeats() {
    struct Case {
      bool randomFirst, showReach, splitable;
    };
    for (const Case c : {Case{true, true, true}, Case{false, false, false}, Case{false, true, false}}) {
      Game g;
      g.randomFirst = c.randomFirst;
      g.showReach = c.showReach;
      g.splitable = c.splitable;
      g.sente = kMedium;
      g.gote = kWeak;
      // Starts true so that the check after construction proves that the constructor resets it.
      g.cancel = true;
      NewGameDialog dlg(g, nullptr);
      QCOMPARE(g.cancel, false);
      QCOMPARE(dlg.sen1()->isChecked(), !c.randomFirst);
      QCOMPARE(dlg.senRnd()->isChecked(), c.randomFirst);
      QCOMPARE(dlg.check1()->isChecked(), c.showReach);
      QCOMPARE(dlg.chkSplit()->isChecked(), c.splitable);
      // Every showing offers 人 against 強.
      QVERIFY(dlg.seatOption(1, kHuman)->isChecked());
      QVERIFY(dlg.seatOption(2, kStrong)->isChecked());
    }
  }

  // Works without showing the dialog, since click() on the button runs the accept path directly.
  void acceptWritesTheChoices() {
    struct Case {
      int first, second;
      bool sen1, reach, split, playImage;
    };
    // playImage is true just in the row where neither seat is 人; one human seat, first or second,
    // is enough to keep the callback from running.
    const Case cases[] = {
        {kMedium, kWeak, true, false, true, true},
        {kHuman, kStrong, false, true, false, false},
        {kStrong, kHuman, true, true, true, false},
        {kHuman, kHuman, false, false, false, false},
    };
    for (const Case& c : cases) {
      Game g;
      int playImageShown = 0;
      // The callback counts its calls instead of setting a flag, so a double call on accept would
      // fail too.
      NewGameDialog dlg(g, [&] { ++playImageShown; });
      dlg.seatOption(1, c.first)->setChecked(true);
      dlg.seatOption(2, c.second)->setChecked(true);
      (c.sen1 ? dlg.sen1() : dlg.senRnd())->setChecked(true);
      dlg.check1()->setChecked(c.reach);
      dlg.chkSplit()->setChecked(c.split);
      dlg.okButton()->click();
      QCOMPARE(int(g.sente), c.first);
      QCOMPARE(int(g.gote), c.second);
      // The two options exclude each other, so choosing sen1 has to store randomFirst as false.
      QCOMPARE(g.randomFirst, !c.sen1);
      QCOMPARE(g.showReach, c.reach);
      QCOMPARE(g.splitable, c.split);
      QCOMPARE(g.cancel, false);
      QCOMPARE(playImageShown, c.playImage ? 1 : 0);
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
  }

  // Three ways out with two outcomes: the button and Esc set cancel, while closing the window
  // leaves it false and still writes no choice.
  void cancelByButtonOrEscButNotByTheCloseBox() {
    {
      Game g;
      NewGameDialog dlg(g, nullptr);
      dlg.seatOption(1, kStrong)->setChecked(true);
      dlg.cancelButton()->click();
      QCOMPARE(g.cancel, true);
      QCOMPARE(int(g.sente), int(kHuman));  // nothing else written
    }
    {
      Game g;
      NewGameDialog dlg(g, nullptr);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dlg));
      QTest::keyClick(&dlg, Qt::Key_Escape);
      QCOMPARE(g.cancel, true);
      QVERIFY(!dlg.isVisible());
    }
    {
      Game g;
      g.gote = kWeak;
      NewGameDialog dlg(g, nullptr);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dlg));
      // Differs from the 弱 stored in the Game, so a close that wrote the choices back would show
      // up as 中.
      dlg.seatOption(2, kMedium)->setChecked(true);
      dlg.close();
      QCOMPARE(g.cancel, false);
      QCOMPARE(int(g.gote), int(kWeak));
    }
  }

  void aClickOnRandomSelectsItAndPassesTheFocusToOk() {
    Game g;
    g.randomFirst = false;
    NewGameDialog dlg(g, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QVERIFY(dlg.sen1()->isChecked());  // opening leaves the preset alone
    // Focus given with the mouse reason stands in for the click; this alone has to select the
    // option.
    dlg.senRnd()->setFocus(Qt::MouseFocusReason);
    QVERIFY(dlg.senRnd()->isChecked());
    // Polls while events run, because the focus may reach ok only after setFocus has returned.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.okButton()));
  }

  // Reached by Tab, "ランダム" keeps the focus, and the arrow keys choose
  // "第一プレイヤー" from there; Return then accepts the dialog.
  void theWholeDialogWorksFromTheKeyboard() {
    Game g;
    g.randomFirst = true;
    NewGameDialog dlg(g, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // The focus starts on ok; Tab goes round to the first control of the chain.
    QWidget* w = QApplication::focusWidget();
    // The limit of 20 steps ends the loop if Tab never reaches the option; the comparison below
    // then fails instead of the test hanging.
    for (int i = 0; i < 20 && w != dlg.senRnd(); ++i) {
      QTest::keyClick(w, Qt::Key_Tab);
      w = QApplication::focusWidget();
    }
    QCOMPARE(w, static_cast<QWidget*>(dlg.senRnd()));
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.sen1()));
    QVERIFY(dlg.sen1()->isChecked());
    // The player frames from the keyboard too: Tab to 人 of the first player,
    // Down to 中.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.seatOption(1, kHuman)));
    // The focus moves with the selection, so the receiver is looked up again for each key. Two
    // presses are needed to get from 人 to 中.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(dlg.seatOption(1, kMedium)->isChecked());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(g.randomFirst, false);
    QCOMPARE(int(g.sente), int(kMedium));
    // The second seat was not touched, so accepting writes the 強 that the dialog offers.
    QCOMPARE(int(g.gote), int(kStrong));
    QCOMPARE(g.cancel, false);
  }

  // Tab goes as the dialog reads, top to bottom and left to right, stopping
  // at the selected option of each frame; Shift+Tab goes back the same way.
  void tabFollowsTheDialogTopToBottom_data() {
    QTest::addColumn<bool>("randomFirst");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("as designed") << true << int(kHuman) << int(kStrong);
    // Selects other options than the preset ones, so the stops must follow the current selection
    // rather than fixed buttons.
    QTest::newRow("player one first, 中 and 弱") << false << int(kMedium) << int(kWeak);
  }

  void tabFollowsTheDialogTopToBottom() {
    QFETCH(bool, randomFirst);
    QFETCH(int, first);
    QFETCH(int, second);
    Game g;
    g.randomFirst = randomFirst;
    NewGameDialog dlg(g, nullptr);
    dlg.seatOption(1, first)->setChecked(true);
    dlg.seatOption(2, second)->setChecked(true);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // One stop per option group plus the two check boxes and two buttons, seven in all. The cast
    // gives both branches of the conditional the same pointer type.
    const QList<QWidget*> chain{randomFirst ? static_cast<QWidget*>(dlg.senRnd()) : dlg.sen1(),
                                dlg.seatOption(1, first),
                                dlg.seatOption(2, second),
                                dlg.check1(),
                                dlg.chkSplit(),
                                dlg.okButton(),
                                dlg.cancelButton()};
    // indexOf gives -1 when the focus is outside the chain, which the next check rejects before
    // the value is used as an index.
    const qsizetype start = chain.indexOf(QApplication::focusWidget());
    QVERIFY(start >= 0);
    for (const bool back : {false, true}) {
      qsizetype at = start;
      // As many steps as stops make one full round, so the focus is back at the start when the
      // backward pass begins.
      for (int step = 0; step < chain.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        // Adding size - 1 steps back without going negative: with seven stops, 5 becomes 11 % 7 =
        // 4, and 0 becomes 6.
        at = (at + (back ? chain.size() - 1 : 1)) % chain.size();
        QVERIFY2(QApplication::focusWidget() == chain[at],
                 qPrintable(QStringLiteral("%1 instead of %2").arg(QApplication::focusWidget()->objectName(),
                                                                   chain[at]->objectName())));
      }
      QCOMPARE(at, start);
    }
    // Going round changes nothing chosen.
    QVERIFY(dlg.seatOption(1, first)->isChecked());
    QVERIFY(dlg.seatOption(2, second)->isChecked());
    QCOMPARE(dlg.senRnd()->isChecked(), randomFirst);
  }

  // The focus is put on a check box, so the keys have to work without either button being focused.
  void returnAcceptsAndEscCancelsWhereverTheFocusIs() {
    for (const bool esc : {false, true}) {
      Game g;
      NewGameDialog dlg(g, nullptr);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowActive(&dlg));
      dlg.check1()->setFocus(Qt::TabFocusReason);
      QTest::keyClick(dlg.check1(), esc ? Qt::Key_Escape : Qt::Key_Return);
      QCOMPARE(dlg.result(), int(esc ? QDialog::Rejected : QDialog::Accepted));
      // A QDialog's result is Rejected even before it is closed, so for Esc this flag is the real
      // proof.
      QCOMPARE(g.cancel, esc);
    }
  }

  // Shown over a main window, the dialog still opens at its designed place
  // (1110, 1560 twips), not centred over its owner.
  void opensAtItsDesignedPlace() {
    QWidget owner;
    // Centred over this owner, the dialog would open near (478, 290), far from the place expected
    // below.
    owner.setGeometry(300, 200, 659, 510);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    Game g;
    NewGameDialog dlg(g, nullptr, &owner);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // At 15 twips to the pixel, 1110 / 15 = 74 and 1560 / 15 = 104.
    QCOMPARE(dlg.pos(), QPoint(74, 104));
  }

  // Read without show(), so size, texts and positions must already be set when the constructor
  // returns.
  void controlsAreInTheirDesignedPlaces() {
    Game g;
    NewGameDialog dlg(g, nullptr);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("新規ゲーム"));
    QCOMPARE(dlg.size(), QSize(302, 331));
    QCOMPARE(dlg.okButton()->text(), QString("ok"));
    QCOMPARE(dlg.cancelButton()->text(), QString::fromUtf8("キャンセル"));
    QCOMPARE(dlg.okButton()->geometry(), QRect(24, 272, 113, 33));
    QCOMPARE(dlg.seatOption(2, kStrong)->text(), QString::fromUtf8("強"));
  }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(NewGameDialogTest)
#include "new_game_dialog_qtest.moc"
