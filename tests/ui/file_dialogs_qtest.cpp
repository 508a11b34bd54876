// SPDX-License-Identifier: GPL-3.0-or-later
// The record file dialogs: where they open, and the extension a typed name
// gets when it is saved.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "record/record_commands.h"
#include "ui/platform/file_dialogs.h"

using namespace potoran::ui;

namespace {

// Runs `act` on the file dialog that the next call shows, once; `act` closes
// it (a dialog it leaves open is cancelled, so the test never waits).
class DialogDriver {
 public:
  explicit DialogDriver(std::function<void(QFileDialog*)> act) : act_(std::move(act)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || done_) return;
      done_ = true;
      act_(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    timer_.start();
  }
  bool ran() const { return done_; }

 private:
  std::function<void(QFileDialog*)> act_;
  QTimer timer_;
  bool done_ = false;
};

// The dialog's own field for the file name.
QLineEdit* NameField(QFileDialog* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
  QTemporaryDir home;

 private slots:
  // A home of the test's own, without a list of the user's folders: the
  // documents folder is then "Documents" in it.
  void initTestCase() {
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
  }

  void theExtensionOfAChoiceOfType_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("extension");
    QTest::newRow("record files") << QStringLiteral("ぽとらんファイル(*.pto)") << QStringLiteral("pto");
    QTest::newRow("English name") << QStringLiteral("Potoran records (*.pto)") << QStringLiteral("pto");
    QTest::newRow("two patterns") << QStringLiteral("Records (*.pto *.txt)") << QStringLiteral("pto");
    QTest::newRow("every file") << QStringLiteral("すべてのファイル(*.*)") << QString();
    QTest::newRow("star alone") << QStringLiteral("All (*)") << QString();
    QTest::newRow("no pattern") << QStringLiteral("Records") << QString();
  }
  void theExtensionOfAChoiceOfType() {
    QFETCH(QString, filter);
    QFETCH(QString, extension);
    QCOMPARE(ExtensionOfFilter(filter), extension);
  }

  // The first dialog opens in the documents folder, or at home while there
  // is none; after a file has been chosen, in that file's folder.
  void dialogsOpenWhereTheUserKeepsFiles() {
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir(documents).removeRecursively();
    QCOMPARE(QFileInfo(FileDialogs::StartFolder()).canonicalFilePath(), QFileInfo(home.path()).canonicalFilePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(FileDialogs::StartFolder(), documents);

    FileDialogs files;
    QString openedIn;
    {
      DialogDriver driver([&](QFileDialog* d) { openedIn = d->directory().absolutePath(); });
      QVERIFY(!files.ShowOpen(nullptr, RecordFileFilter()));
      QVERIFY(driver.ran());
    }
    QCOMPARE(openedIn, documents);

    // A record saved elsewhere: the next open dialog starts there.
    const QString elsewhere = home.filePath(QStringLiteral("棋譜"));
    QVERIFY(QDir().mkpath(elsewhere));
    {
      DialogDriver driver([&](QFileDialog* d) {
        d->setDirectory(elsewhere);
        NameField(d)->setText(QStringLiteral("対局.pto"));
        QTest::keyClick(NameField(d), Qt::Key_Return);
      });
      QVERIFY(files.ShowSave(nullptr, RecordFileFilter()));
    }
    QCOMPARE(files.fileName, QDir(elsewhere).filePath(QStringLiteral("対局.pto")));
    files.fileName.clear();  // as the open command does
    {
      DialogDriver driver([&](QFileDialog* d) { openedIn = d->directory().absolutePath(); });
      QVERIFY(!files.ShowOpen(nullptr, RecordFileFilter()));
      QVERIFY(driver.ran());
    }
    QCOMPARE(openedIn, elsewhere);
    // A cancelled dialog keeps the folder and the name.
    QCOMPARE(files.folder, elsewhere);
    QVERIFY(files.fileName.isEmpty());
  }

  // A name typed without an extension becomes a record file while the
  // record type is selected, and is kept as typed with every file selected.
  void aTypedNameGetsTheExtensionOfTheSelectedType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("record, no extension") << 0 << QStringLiteral("対局") << QStringLiteral("対局.pto");
    QTest::newRow("record, .pto typed") << 0 << QStringLiteral("game.pto") << QStringLiteral("game.pto");
    QTest::newRow("record, other extension") << 0 << QStringLiteral("game.txt") << QStringLiteral("game.txt");
    QTest::newRow("every file, no extension") << 1 << QStringLiteral("対局") << QStringLiteral("対局");
    QTest::newRow("every file, .pto typed") << 1 << QStringLiteral("game.pto") << QStringLiteral("game.pto");
    QTest::newRow("back to record") << 2 << QStringLiteral("game") << QStringLiteral("game.pto");
  }
  void aTypedNameGetsTheExtensionOfTheSelectedType() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    FileDialogs files;
    files.folder = dir.path();
    DialogDriver driver([&](QFileDialog* d) {
      const QStringList types = d->nameFilters();
      QCOMPARE(types.size(), 2);
      // As a player picks a type in the dialog's list of types.
      auto* list = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(list);
      if (type >= 1) QTest::keyClick(list, Qt::Key_Down);
      if (type == 2) QTest::keyClick(list, Qt::Key_Up);
      QCOMPARE(d->selectedNameFilter(), types[type == 1 ? 1 : 0]);
      NameField(d)->setText(typed);
      QTest::keyClick(NameField(d), Qt::Key_Return);
    });
    QVERIFY(files.ShowSave(nullptr, RecordFileFilter()));
    QCOMPARE(files.fileName, QDir(dir.path()).filePath(saved));
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs_qtest.moc"
