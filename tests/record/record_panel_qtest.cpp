// The move list, undo and record commands in the main window.
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "face/face_controller.h"
#include "record/record_panel.h"
#include "ui/main_window.h"
#include "ui/platform.h"

using namespace potoran;
using namespace potoran::ui;

// Drives a MainWindow through button clicks, menu actions and record functions, then compares the
// Game it holds with what the widgets show. Each test builds its own window and installs the
// commands before it starts a game without the opening box. Message texts go through one sink into
// messages, which the tests share and init() empties before each, so counts of messages hold
// within one test only.
class RecordPanelTest : public QObject {
  Q_OBJECT
  QStringList messages;

 private slots:
  void initTestCase() {
    SetMessageSink([this](QWidget*, const QString& text, const QString&) { messages << text; });
  }
  void init() { messages.clear(); }

  void reviewOfAFinishedGame() {
    MainWindow w;
    InstallFaceWindow(w);
    InstallRecordCommands(w);
    w.show();
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kHuman;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    // The first player's moves 1, 3, 7 and 9 stack four in column 0, so the game ends exactly on
    // the last move.
    for (int c : {0, 1, 0, 1, 2, 2, 0, 1, 0}) QVERIFY(g.PlayMove(c));
    QVERIFY(!g.inPlay);
    QCOMPARE(w.historyList()->count(), 9);
    QVERIFY(w.historyFrame()->isEnabled());
    QVERIFY(!w.button("HisNext")->isEnabled());

    QTest::mouseClick(w.button("HisBack"), Qt::LeftButton);
    QCOMPARE(g.moveNo, 8);
    QCOMPARE(w.label("TE")->text(), QStringLiteral("8"));
    // Row 8 is the last of nine lines: it is expected here at moveNo 8 and again below at moveNo
    // 9, so the row does not simply follow moveNo.
    QCOMPARE(w.historyList()->currentRow(), 8);
    QVERIFY(w.button("HisNext")->isEnabled());

    QTest::mouseClick(w.button("His1st"), Qt::LeftButton);
    QCOMPARE(g.moveNo, 0);
    QVERIFY(!w.button("HisBack")->isEnabled());

    // Choosing a line of the list shows the game up to that move.
    QListWidget* list = w.historyList();
    // visualItemRect() gives viewport coordinates, so the click must go to the viewport. Row 4 is
    // the fifth line, hence moveNo 5.
    const QRect row = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(g.moveNo, 5);
    QVERIFY(w.button("HisBack")->isEnabled());

    QTest::mouseClick(w.button("HisEnd"), Qt::LeftButton);
    QCOMPARE(g.moveNo, 9);
    QCOMPARE(list->currentRow(), 8);
    QVERIFY(!w.button("HisNext")->isEnabled());

    const QByteArray dir = qgetenv("POTORAN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      if (w.historyFrame()->isHidden()) w.menuItem("MnuHis")->trigger();
      QTest::mouseClick(w.button("HisBack"), Qt::LeftButton);
      QTest::mouseClick(w.button("HisBack"), Qt::LeftButton);
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("review.png")));
    }
  }

  void undoFromTheMenuNamesTheSideToMove() {
    MainWindow w;
    InstallRecordCommands(w);
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kHuman;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int c : {0, 1, -1}) QVERIFY(g.PlayMove(c));
    // A disabled QAction ignores trigger(), so the command is enabled first.
    w.SetUndoEnabled(true);
    w.menuItem("wait")->trigger();
    // In a running game moveNo is the move to play next: 4 after three moves, 3 after the undo.
    // Odd moves are the first player's, so "sen" shows.
    QCOMPARE(g.moveNo, 3);
    QCOMPARE(w.historyList()->count(), 2);
    QVERIFY(!w.label("sen")->isHidden());
    QVERIFY(w.label("go")->isHidden());
    QCOMPARE(w.label("TE")->text(), QStringLiteral("3"));
  }

  void saveThenOpenAndABadFile() {
    QTemporaryDir dir;
    MainWindow w;
    InstallRecordCommands(w);
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kStrong;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int c : {0, 1, -1}) QVERIFY(g.PlayMove(c));
    const QString file = dir.filePath(QStringLiteral("ゲーム.pto"));
    SaveRecordTo(w, file);
    QVERIFY(messages.isEmpty());

    // A shorter game takes the place of the saved one, so the four and three checked below must
    // come from the file.
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    QVERIFY(g.PlayMove(0));
    OpenRecordFrom(w, file);
    QVERIFY(messages.isEmpty());
    QCOMPARE(g.moveNo, 4);
    QCOMPARE(w.historyList()->count(), 3);
    QVERIFY(w.menuItem("wait")->isEnabled());
    QVERIFY(w.statusLine()->text().contains(QStringLiteral("後手: 強")));

    const QString bad = dir.filePath(QStringLiteral("bad.pto"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The bad line follows a good one; the failed open must still leave the loaded game at move 4
    // with its three entries.
    f.write("0,3,\"3\"\r\n0\r\nx\r\n");
    f.close();
    OpenRecordFrom(w, bad);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(bad));
    QVERIFY(messages[0].contains(QStringLiteral("「x」が数ではありません")));
    QCOMPARE(g.moveNo, 4);
    QCOMPARE(w.historyList()->count(), 3);

    // The parent folders do not exist, so the file cannot be created.
    SaveRecordTo(w, dir.filePath(QStringLiteral("no/such/folder.pto")));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].contains(QStringLiteral("作れません")));
    QCOMPARE(RecordFileFilter(), QStringLiteral("ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*"));
  }
};

// Q_OBJECT stands in a .cpp file, so moc's output has to be included here.
QTEST_MAIN(RecordPanelTest)
#include "record_panel_qtest.moc"
