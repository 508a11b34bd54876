// SPDX-License-Identifier: GPL-3.0-or-later
// The wiring around the main window: every command of the window reaches a
// handler, whichever parts are wired, and the parts left out touch nothing.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/game_windows.h"
#include "tests/ui/window_fixture.h"

using namespace potoran;
using namespace potoran::testing;

class GameWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyCommandHasAHandler_data() {
    QTest::addColumn<bool>("everything");
    QTest::newRow("the game's wiring") << true;
    QTest::newRow("only the window's own parts") << false;
  }
  void everyCommandHasAHandler() {
    QFETCH(bool, everything);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    app::Parts parts = everything ? app::Parts{} : app::Parts::None();
    parts.statisticsPath = QDir(dir.path()).filePath(QStringLiteral("potora.ini"));
    ui::MainWindow w;
    app::GameWindows& windows = app::GameWindows::Wire(w, parts);
    for (int c = 0; c < ui::kCommandCount; ++c)
      QVERIFY2(w.HasCommandHandler(static_cast<ui::Command>(c)), qPrintable(QString::number(c)));
    // The move list is the window's own: it is there and laid out in the
    // window, whatever else is wired.
    QCOMPARE(w.historyFrame(), static_cast<QWidget*>(&windows.history()));
    QCOMPARE(windows.history().parentWidget(), w.client());
    QCOMPARE(windows.face() != nullptr, everything);
  }

  // A command run without a handler is a wiring fault: a checked build stops
  // there, a release build does nothing. The test runs itself again to see it.
  void aCommandWithoutAHandlerIsRefused() {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POTORAN_RUN_UNWIRED_COMMAND"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);  // the test log takes the fault's message
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("runUnwiredCommand")});
    QVERIFY(child.waitForFinished(60000));
#ifdef QT_NO_DEBUG
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
#else
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, "the command ran unrefused");
    QVERIFY(child.readAll().contains("has no handler"));
#endif
  }
  // Only when run by the test above.
  void runUnwiredCommand() {
    if (!qEnvironmentVariableIsSet("POTORAN_RUN_UNWIRED_COMMAND")) QSKIP("run by aCommandWithoutAHandlerIsRefused");
    ui::CommandRegistry commands;
    ui::WorkGuard guard;
    bool ran = false;
    commands.Set(ui::Command::Save, [&ran] { ran = true; });
    commands.Run(ui::Command::Open, guard);
    QVERIFY(!ran);
  }

  // With the statistics left out, a game's end and the closing write no file.
  void aPartLeftOutTouchesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    {
      WiredWindow w;
      QVERIFY(StartAndShow(w, Choose(kHuman, kHuman)));
      w.close();
    }
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QVERIFY(!QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("potora.ini"))));
  }
};

QTEST_MAIN(GameWindowsTest)
#include "game_windows_qtest.moc"
