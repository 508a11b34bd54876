// SPDX-License-Identifier: GPL-3.0-or-later
// The move list, undo and record commands in the main window.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "core/turn_driver.h"
#include "face/face_controller.h"
#include "record/record_commands.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/platform/messages.h"

using namespace potoran;
using namespace potoran::ui;
using potoran::testing::AnswerNextDialog;
using potoran::testing::Choose;
using potoran::testing::RecordAndFaceParts;
using potoran::testing::RecordParts;
using potoran::testing::WiredWindow;

namespace {

void WriteFile(const QString& path, const QByteArray& contents) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(contents), contents.size());
}

// The game in play after the start-up: its seats and move number, one move
// list line per move made.
void CheckFirstGame(WiredWindow& w, int sente, int gote, int moveNo) {
  const Game& g = w.game();
  QCOMPARE(int(g.sente), sente);
  QCOMPARE(int(g.gote), gote);
  QCOMPARE(int(g.moveNo), moveNo);
  QVERIFY(g.inPlay);
  QCOMPARE(w.historyList()->count(), moveNo - 1);
}

}  // namespace

// A computer seat that plays the columns it is given, in order.
struct Scripted {
  static inline std::vector<int> replies;
  static inline std::size_t next = 0;
  static int Choose(Game& g, int, int) {
    g.busy = true;
    return next < replies.size() ? replies[next++] : g.leftCol;
  }
};

class RecordPanelTest : public QObject {
  Q_OBJECT
  QStringList messages;

 private slots:
  void initTestCase() {
    SetMessageSink([this](QWidget*, const QString& text, const QString&) { messages << text; });
  }
  void init() { messages.clear(); }

  void reviewOfAFinishedGame() {
    WiredWindow w(RecordAndFaceParts());
    w.show();
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kHuman;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int c : {0, 1, 0, 1, 2, 2, 0, 1, 0}) QVERIFY(g.PlayMove(c));
    QVERIFY(!g.inPlay);
    QCOMPARE(w.historyList()->count(), 9);
    QVERIFY(w.historyFrame()->isEnabled());
    QVERIFY(!w.history().nextButton()->isEnabled());

    QTest::mouseClick(w.history().backButton(), Qt::LeftButton);
    QCOMPARE(g.moveNo, 8);
    QCOMPARE(w.label("TE")->text(), QStringLiteral("8"));
    QCOMPARE(w.historyList()->currentRow(), 8);
    QVERIFY(w.history().nextButton()->isEnabled());

    QTest::mouseClick(w.history().firstButton(), Qt::LeftButton);
    QCOMPARE(g.moveNo, 0);
    QVERIFY(!w.history().backButton()->isEnabled());

    // Choosing a line of the list shows the game up to that move.
    QListWidget* list = w.historyList();
    const QRect row = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(g.moveNo, 5);
    QVERIFY(w.history().backButton()->isEnabled());

    QTest::mouseClick(w.history().endButton(), Qt::LeftButton);
    QCOMPARE(g.moveNo, 9);
    QCOMPARE(list->currentRow(), 8);
    QVERIFY(!w.history().nextButton()->isEnabled());

    const QByteArray dir = qgetenv("POTORAN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
      if (w.historyFrame()->isHidden()) w.menuItem("MnuHis")->trigger();
      QTest::mouseClick(w.history().backButton(), Qt::LeftButton);
      QTest::mouseClick(w.history().backButton(), Qt::LeftButton);
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("review.png")));
    }
  }

  void undoFromTheMenuNamesTheSideToMove() {
    WiredWindow w(RecordParts());
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kHuman;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int c : {0, 1, -1}) QVERIFY(g.PlayMove(c));
    w.SetUndoEnabled(true);
    w.menuItem("wait")->trigger();
    QCOMPARE(g.moveNo, 3);
    QCOMPARE(w.historyList()->count(), 2);
    QVERIFY(!w.label("sen")->isHidden());
    QVERIFY(w.label("go")->isHidden());
    QCOMPARE(w.label("TE")->text(), QStringLiteral("3"));
  }

  // After 待った the reach labels show the position the undo leaves, and a
  // click on one plays a winning column of that position. 先手 is a human,
  // 後手 a computer whose replies are given; each undo takes back its reply
  // and the human's move.
  void reachLabelsFollowUndo() {
    struct Case {
      std::vector<int> human, computer;
      bool senteBefore, goteBefore, senteAfter, goteAfter;
    };
    const Case cases[] = {
        // 後手 stacks three in column 1; the undo takes the third away.
        {{0, -1, 2}, {1, 1, 1}, false, true, false, false},
        // 後手 lets 先手's three in column 0 stand, then blocks it; the undo
        // takes the block away.
        {{0, 0, 0, -1}, {1, 1, 2, 0}, false, false, true, false},
    };
    for (const Case& c : cases) {
      WiredWindow w(RecordParts());
      w.show();
      Game& g = w.game();
      g.sente = kHuman;
      g.gote = kWeak;
      g.showReach = true;
      g.StartGame({.openingBox = false, .exchangeSeats = false});
      Scripted::replies = c.computer;
      Scripted::next = 0;
      for (int col : c.human) ClickPointer(g, PointerElement(col), Scripted::Choose);
      QCOMPARE(int(g.moveNo), int(2 * c.human.size() + 1));
      QCOMPARE(w.image("s_rea")->isVisible(), c.senteBefore);
      QCOMPARE(w.image("g_rea")->isVisible(), c.goteBefore);
      w.menuItem("wait")->trigger();
      QCOMPARE(int(g.moveNo), int(2 * c.human.size() - 1));
      QCOMPARE(w.image("s_rea")->isVisible(), c.senteAfter);
      QCOMPARE(w.image("g_rea")->isVisible(), c.goteAfter);
      if (c.senteAfter) {
        // The label plays 先手's winning box on top of column 0.
        ClickReachLabel(g, 1, Scripted::Choose);
        QVERIFY(!g.inPlay);
        QCOMPARE(int(g.board.at(0, 3)), 1);
      }
    }
  }

  void saveThenOpenAndABadFile() {
    QTemporaryDir dir;
    WiredWindow w(RecordParts());
    Game& g = w.game();
    g.sente = kHuman;
    g.gote = kStrong;
    g.StartGame({.openingBox = false, .exchangeSeats = false});
    for (int c : {0, 1, -1}) QVERIFY(g.PlayMove(c));
    const QString file = dir.filePath(QStringLiteral("ゲーム.pto"));
    SaveRecordTo(w.game(), file);
    QVERIFY(messages.isEmpty());

    g.StartGame({.openingBox = false, .exchangeSeats = false});
    QVERIFY(g.PlayMove(0));
    OpenRecordFrom(w.game(), file);
    QVERIFY(messages.isEmpty());
    QCOMPARE(g.moveNo, 4);
    QCOMPARE(w.historyList()->count(), 3);
    QVERIFY(w.menuItem("wait")->isEnabled());
    QVERIFY(w.statusLine()->text().contains(QStringLiteral("後手: 強")));

    const QString bad = dir.filePath(QStringLiteral("bad.pto"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("0,3,\"3\"\r\n0\r\nx\r\n");
    f.close();
    OpenRecordFrom(w.game(), bad);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(bad));
    QVERIFY(messages[0].contains(QStringLiteral("「x」が数ではありません")));
    QCOMPARE(g.moveNo, 4);
    QCOMPARE(w.historyList()->count(), 3);

    SaveRecordTo(w.game(), dir.filePath(QStringLiteral("no/such/folder.pto")));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].contains(QStringLiteral("保存できません（フォルダーがありません）")));
    QCOMPARE(RecordFileFilter(), QStringLiteral("ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*"));
  }

  // "potoran FILE.pto": the record is the first game, and no dialog opens.
  void startUpWithARecordOpensItInsteadOfTheDialog() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("対局.pto"));
    WriteFile(file, "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n");
    WiredWindow w(RecordParts());
    QStringList log;
    w.SetCommandHandler(MainWindow::Command::ShowFaceWindow, [&] { log << "face"; });
    // A dialog opened by mistake is noted and cancelled, so the test ends.
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
      if (auto* dlg = qobject_cast<NewGameDialog*>(QApplication::activeModalWidget())) {
        dialogShown = true;
        dlg->cancelButton()->click();
      }
    });
    // Named relative to the working folder, as a terminal passes it.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const bool started = w.StartUp([&w] { return w.OpenNamedRecord(QStringLiteral("対局.pto")); });
    QDir::setCurrent(previous);
    QCoreApplication::processEvents();
    QVERIFY(started);
    QVERIFY(!dialogShown);
    QVERIFY(messages.isEmpty());
    QCOMPARE(log, QStringList{"face"});
    CheckFirstGame(w, kHuman, kStrong, 4);
    if (QTest::currentTestFailed()) return;
    QVERIFY(w.menuItem("wait")->isEnabled());
    QCOMPARE(w.statusLine()->text(), QString::fromUtf8("       先手: 人間    後手: 強"));
    // A later save offers the opened file, wherever the dialog starts.
    QCOMPARE(w.fileDialogs().fileName, QFileInfo(file).absoluteFilePath());
  }

  // "potoran $'bad\xff.pto'": a name that is not UTF-8 opens by its bytes;
  // the dialogs offer it as shown, and saving to what they offer writes the
  // same file back. A refused one is named with the replacement character.
  void aRecordWhoseNameIsNotUtf8() {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // The toolkit's own clean-up cannot list these names: they go by their bytes.
    const auto removeByBytes = qScopeGuard([&] { std::filesystem::remove_all(folder.toStdString()); });
    const QByteArray bad = folder + "/bad\xff.pto";
    {
      std::ofstream out(bad.toStdString(), std::ios::binary);
      out << "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n";
    }
    WiredWindow w(RecordParts());
    QVERIFY(w.OpenNamedRecord(bad));
    QVERIFY(messages.isEmpty());
    QCOMPARE(int(w.game().moveNo), 4);
    QCOMPARE(w.fileDialogs().fileName, QFile::decodeName(bad));
    QVERIFY(w.fileDialogs().fileName.contains(QChar(0xFFFD)));

    QVERIFY(w.game().PlayMove(2));
    SaveRecordTo(w.game(), w.fileDialogs().fileName);
    QVERIFY(messages.isEmpty());
    // No second file beside it (counted by the system's names: the toolkit
    // lists no name that is not UTF-8).
    const auto entries = std::filesystem::directory_iterator(folder.toStdString());
    QCOMPARE(std::distance(begin(entries), end(entries)), 1);
    std::ifstream in(bad.toStdString(), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QCOMPARE(QByteArray::fromStdString(saved), QByteArray("0,3,\"5\"\r\n0\r\n1\r\n-1\r\n2\r\n"));

    const QByteArray notARecord = folder + "/worse\xfe.pto";
    std::ofstream(notARecord.toStdString()) << "x";
    QVERIFY(!w.OpenNamedRecord(notARecord));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("worse\uFFFD.pto」")), qPrintable(messages[0]));
  }

  // What opening a record has to say (a draw at the move limit, a refused
  // file) comes over the main window, not before it shows.
  void startUpMessagesComeOverTheShownWindow_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("said");
    QTest::newRow("beyond move 200") << QByteArray("0,0,\"300\"\r\n0\r\n") << QStringLiteral("200");
    QTest::newRow("refused") << QByteArray("0,3,\"3\"\r\n0\r\nx\r\n") << QStringLiteral("「x」が数ではありません");
  }

  void startUpMessagesComeOverTheShownWindow() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("game.pto"));
    WriteFile(file, contents);
    WiredWindow w(RecordParts());
    QList<bool> shownAtMessage;
    const MessageSink sink = SetMessageSink([&](QWidget*, const QString& text, const QString&) {
      messages << text;
      shownAtMessage << w.isVisible();
    });
    AnswerNextDialog(Choose(kHuman, kWeak));
    w.StartUp([&] { return w.OpenNamedRecord(file); });
    SetMessageSink(sink);
    QVERIFY2(!messages.isEmpty() && messages[0].contains(said), qPrintable(messages.join('|')));
    QCOMPARE(shownAtMessage, QList<bool>(messages.size(), true));
  }

  void startUpWithAFileThatIsNotARecord_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no such file
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイルがありません") << false;
    QTest::newRow("not a number") << QByteArray("0,3,\"3\"\r\n0\r\nx\r\n")
                                  << QStringLiteral("「x」が数ではありません") << false;
    QTest::newRow("seat kind, then cancel") << QByteArray("0,7,\"1\"\r\n") << QStringLiteral("7 は 0～3") << true;
  }

  // The message comes first, then the dialog, which decides as at any start.
  void startUpWithAFileThatIsNotARecord() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("game.pto"));
    if (!contents.isEmpty()) WriteFile(file, contents);
    WiredWindow w(RecordParts());
    int writes = 0;
    w.SetCommandHandler(MainWindow::Command::WriteStatistics, [&] { ++writes; });
    QStringList seenAtTheDialog;
    AnswerNextDialog([&](NewGameDialog* dlg) {
      seenAtTheDialog = messages;
      if (cancel)
        dlg->cancelButton()->click();
      else
        Choose(kHuman, kWeak)(dlg);
    });
    QCOMPARE(w.StartUp([&] { return w.OpenNamedRecord(file); }), !cancel);
    QCOMPARE(seenAtTheDialog.size(), 1);
    QVERIFY2(seenAtTheDialog[0].contains(file) && seenAtTheDialog[0].contains(problem), qPrintable(seenAtTheDialog[0]));
    QCOMPARE(messages, seenAtTheDialog);
    if (cancel) {
      QCOMPARE(writes, 0);
      return;
    }
    CheckFirstGame(w, kHuman, kWeak, 1);
  }

  // A megabyte-long first item: the real message box, closed as soon as it
  // shows, quotes a short piece of it and opens at once.
  void aHugeBadItemIsAnsweredAtOnce() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("huge.pto"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1 << 20, '9').left((1 << 20) - 16) + ",0,\"1\"\r\n");
    f.close();
    WiredWindow w(RecordParts());
    w.show();
    const MessageSink sink = SetMessageSink({});  // the real box
    QString shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // Without the invisible places where a long quote may break.
        shown = box->text().remove(QChar(0x200B));
        box->accept();
      }
    });
    closer.start(1);
    QElapsedTimer clock;
    clock.start();
    OpenRecordFrom(w.game(), file);
    const qint64 ms = clock.elapsed();
    SetMessageSink(sink);
    qInfo("a megabyte item answered in %lld ms", static_cast<long long>(ms));
    QVERIFY(shown.contains(QStringLiteral("先手の種類 ") + QString(40, QLatin1Char('9')) + QStringLiteral("… は")));
    QVERIFY2(shown.size() < 300, qPrintable(shown.left(300)));
    // The box used to take many seconds to lay a megabyte out; a generous
    // bound keeps slow builds and machines green.
    QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
  }
};

QTEST_MAIN(RecordPanelTest)
#include "record_commands_qtest.moc"
