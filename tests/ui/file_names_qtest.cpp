// SPDX-License-Identifier: GPL-3.0-or-later
// File names that are not UTF-8: the dialog and the command line show them
// with replacement characters, the files get the system's bytes back.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ui/platform/file_names.h"

using namespace potoran::ui;

namespace {

// Creates a file or folder under root whose name is the bytes `name`.
bool Make(const QByteArray& root, const QByteArray& name, bool folder = false) {
  const std::string path = (root + '/' + name).toStdString();
  if (folder) return ::mkdir(path.c_str(), 0700) == 0;
  std::ofstream out(path);
  out << "x";
  return bool(out);
}

}  // namespace

class FileNamesTest : public QObject {
  Q_OBJECT

 private slots:
  // What the dialog gives back (the name as shown) finds the bytes on disk.
  void aShownNameFindsItsBytes_data() {
    QTest::addColumn<QByteArrayList>("entries");  // made under the folder; a trailing '/' makes a folder
    QTest::addColumn<QByteArray>("wanted");       // the bytes of the name chosen, under the folder
    QTest::addColumn<QByteArray>("expected");     // the bytes the file layer gets
    QTest::newRow("UTF-8 name") << QByteArrayList{"対局.pto"} << QByteArray("対局.pto") << QByteArray("対局.pto");
    QTest::newRow("stray byte") << QByteArrayList{"bad\xff.pto"} << QByteArray("bad\xff.pto")
                                << QByteArray("bad\xff.pto");
    QTest::newRow("stray byte in the folder") << QByteArrayList{"d\xfe/", "d\xfe/棋譜.pto"}
                                              << QByteArray("d\xfe/棋譜.pto") << QByteArray("d\xfe/棋譜.pto");
    QTest::newRow("in both") << QByteArrayList{"d\xfe/", "d\xfe/x\xff.pto"} << QByteArray("d\xfe/x\xff.pto")
                             << QByteArray("d\xfe/x\xff.pto");
    // A new file to save in such a folder: the folder is found, the new name
    // is written as typed.
    QTest::newRow("new file") << QByteArrayList{"d\xfe/"} << QByteArray("d\xfe/new.pto") << QByteArray("d\xfe/new.pto");
    // The replacement character really in the name.
    QTest::newRow("real U+FFFD") << QByteArrayList{"r\xef\xbf\xbd.pto"} << QByteArray("r\xef\xbf\xbd.pto")
                                 << QByteArray("r\xef\xbf\xbd.pto");
    // Two entries shown alike: which one was meant cannot be told.
    QTest::newRow("ambiguous") << QByteArrayList{"a\xfe.pto", "a\xff.pto"} << QByteArray("a\xfe.pto")
                               << QByteArray("a\xef\xbf\xbd.pto");
  }
  void aShownNameFindsItsBytes() {
    QFETCH(QByteArrayList, entries);
    QFETCH(QByteArray, wanted);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    // The toolkit's own clean-up cannot list these names: they go by their bytes.
    const auto removeByBytes = qScopeGuard([&] { std::filesystem::remove_all(root.toStdString()); });
    for (const QByteArray& e : entries) {
      const bool folder = e.endsWith('/');
      QVERIFY(Make(root, folder ? e.chopped(1) : e, folder));
    }
    const QString shown = QFile::decodeName(root + '/' + wanted);
    QCOMPARE(SystemFileName(shown), root + '/' + expected);
  }

  // The positional argument as the program got it, whatever options stand
  // before it.
  void theCommandLineKeepsItsBytes() {
    const char* plain[] = {"potoran", "bad\xff.pto"};
    QCOMPARE(CommandLineFileName(2, plain, QFile::decodeName("bad\xff.pto")), QByteArray("bad\xff.pto"));
    const char* ended[] = {"potoran", "--", "-\xfe.pto"};
    QCOMPARE(CommandLineFileName(3, ended, QFile::decodeName("-\xfe.pto")), QByteArray("-\xfe.pto"));
    // An option that reads like the name is not it.
    const char* option[] = {"potoran", "-x\xff", "x\xff"};
    QCOMPARE(CommandLineFileName(3, option, QFile::decodeName("x\xff")), QByteArray("x\xff"));
    const char* none[] = {"potoran"};
    QCOMPARE(CommandLineFileName(1, none, QStringLiteral("対局.pto")), QByteArray("対局.pto"));
  }

  void aRelativeNameBecomesAbsoluteWithItsBytes() {
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    QCOMPARE(AbsoluteFileName("./sub/../bad\xff.pto"), here + "/bad\xff.pto");
    QCOMPARE(AbsoluteFileName("/tmp/x\xfe.pto"), QByteArray("/tmp/x\xfe.pto"));
  }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_qtest.moc"
