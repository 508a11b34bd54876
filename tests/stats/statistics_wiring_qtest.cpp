// SPDX-License-Identifier: GPL-3.0-or-later
// The results file as the player meets it: read at start-up with one message
// box when something is wrong with it, saved after every game that changes
// the results, never written when it must stay as it is.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "stats/statistics_location.h"
#include "stats/stats_file.h"
#include "tests/ui/window_fixture.h"

using namespace potoran;
using namespace potoran::testing;
using potoran::ui::MainWindow;

namespace {

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A game the first player wins along the ground: two humans, so the winning
// streak changes and the results with it.
void WinAGame(WiredWindow& w) {
  for (int col : {0, 0, 1, 1, 2, 2, 3}) QVERIFY(w.game().PlayMove(col));
  QVERIFY(!w.game().inPlay);
}

}  // namespace

class StatisticsPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(dir.isValid()); }

  void savedAfterEveryGameThatChangesTheResults() {
    const QString file = QDir(dir.path()).filePath(QStringLiteral("saved.ini"));
    CapturedMessages messages;
    WiredWindow w(StatisticsParts(file));
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QVERIFY(!QFile::exists(file));
    WinAGame(w);
    // On disk before the window closes: a game killed now loses nothing.
    QCOMPARE(ReadFile(file), QByteArray(FormatStats(w.game().results).c_str()));
    QCOMPARE(int(w.game().results.NowNum), 1);
    w.game().StartGame();
    WinAGame(w);
    QVERIFY(ReadFile(file).contains(",#TRUE#,2\r\n"));
    const QStringList wins = {QStringLiteral("先手の勝利!"), QStringLiteral("先手の勝利!")};
    QCOMPARE(messages.texts, wins);
    w.close();
  }

  void anUnreadableFileIsToldOnceAtStartUpAndNeverWritten() {
    // Reading a process's memory at address 0 fails with an I/O error.
    const QString file = QDir(dir.path()).filePath(QStringLiteral("unreadable.ini"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), file));
    CapturedMessages messages;
    {
      WiredWindow w(StatisticsParts(file));
      QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
      QCOMPARE(messages.texts.size(), 1);
      QVERIFY(messages.texts[0].contains(QStringLiteral("を読み込めません")));
      QVERIFY(messages.texts[0].contains(QStringLiteral("今回の勝敗は保存しません")));
      WinAGame(w);
      w.close();
    }
    // The game's own message, and no word of a failed save: nothing was tried.
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(messages.texts[1], QStringLiteral("先手の勝利!"));
    QCOMPARE(QFileInfo(file).symLinkTarget(), QStringLiteral("/proc/self/mem"));
  }

  void aBrokenFileIsMovedAsideAndTheBackupNamed() {
    const QString file = QDir(dir.path()).filePath(QStringLiteral("broken.ini"));
    WriteFile(file, "1,2,3\r\n#true#\r\n");
    CapturedMessages messages;
    WiredWindow w(StatisticsParts(file));
    QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts[0].contains(QStringLiteral("「%1.bak」に移して").arg(file)));
    QCOMPARE(ReadFile(file + QStringLiteral(".bak")), QByteArray("1,2,3\r\n#true#\r\n"));
    QCOMPARE(w.game().results, Results{});
    w.close();
    QCOMPARE(ReadFile(file), QByteArray(FormatStats(Results{}).c_str()));
  }

 private:
  // The results stay beside the program only in its build folder; an
  // installed game, even one whose folder is writable (/usr/games for root),
  // keeps them in the player's data folder.
  void theResultsLiveBesideTheProgramOnlyInItsBuildFolder_data() {
    QTest::addColumn<bool>("buildFolder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("beside");
    QTest::newRow("build folder") << true << true << true;
    QTest::newRow("read-only build folder") << true << false << false;
    QTest::newRow("installed, writable") << false << true << false;
    QTest::newRow("installed, read-only") << false << false << false;
  }
  void theResultsLiveBesideTheProgramOnlyInItsBuildFolder() {
    QFETCH(bool, buildFolder);
    QFETCH(bool, writable);
    QFETCH(bool, beside);
    const QString program = QDir(dir.path()).filePath(QStringLiteral("games"));
    const QString data = QDir(dir.path()).filePath(QStringLiteral("home/.local/share/potoran"));
    QVERIFY(QDir().mkpath(program));
    if (buildFolder) WriteFile(QDir(program).filePath(QStringLiteral("CMakeCache.txt")), "# cache\n");
    if (!writable && ::geteuid() == 0) QSKIP("root writes into any folder");
    if (!writable) QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    const QString path = ui::StatisticsFilePath(program, data);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(path, QDir(beside ? program : data).filePath(QStringLiteral("potora.ini")));
  }

  QTemporaryDir dir;
};

QTEST_MAIN(StatisticsPanelTest)
#include "statistics_wiring_qtest.moc"
