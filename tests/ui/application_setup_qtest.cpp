// SPDX-License-Identifier: GPL-3.0-or-later
// What the game sets on the application: window titles shown exactly as the
// windows give them, and Qt's own texts (file dialogs, message box buttons,
// the question before a save replaces a file) in Japanese.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/application_setup.h"
#include "ui/platform/file_dialogs.h"
#include "ui/translations.h"

using namespace potoran;

class ApplicationSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("potoran"));
    ui::SetUpApplication();
  }

  // The window system appends the application display name, when one is
  // set, to every title ("新規ゲーム — ぽとらん"). None is set: the display
  // name Qt reports is then the plain application name.
  void titlesGetNothingAppended() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.potoran.Potoran"));
  }

  void qtsOwnTextsAreJapanese() {
    struct Case {
      const char* context;
      const char* source;
    };
    const Case cases[] = {
        {"QFileDialog", "Look in:"},
        {"QFileDialog", "File &name:"},
        {"QFileDialog", "Files of type:"},
        {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
    };
    for (const Case& c : cases) {
      const QString shown = QCoreApplication::translate(c.context, c.source);
      QVERIFY2(shown != QString::fromUtf8(c.source), c.source);
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel | QMessageBox::No);
    for (auto b : {QMessageBox::Cancel, QMessageBox::No}) {
      const QString text = box.button(b)->text();
      QVERIFY2(!text.contains(QLatin1String("Cancel")) && !text.contains(QLatin1String("No")), qPrintable(text));
    }
  }

  // Installing for another language replaces the Japanese translators; a
  // language Qt has no translation for leaves its English texts.
  void translationsFollowTheLocaleGiven() {
    const char* source = "Look in:";
    const QString japanese = QCoreApplication::translate("QFileDialog", source);
    QVERIFY(ui::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany)));
    const QString german = QCoreApplication::translate("QFileDialog", source);
    QVERIFY(german != japanese && german != QString::fromLatin1(source));
    QVERIFY(!ui::InstallQtTranslations(QLocale(QLocale::Esperanto)));
    QCOMPARE(QCoreApplication::translate("QFileDialog", source), QString::fromLatin1(source));
    QVERIFY(ui::InstallQtTranslations(ui::GameLocale()));
    QCOMPARE(QCoreApplication::translate("QFileDialog", source), japanese);
  }

  // A save onto an existing file asks first, in Japanese; answering no keeps
  // the dialog open, and cancelling it then saves nothing.
  void saveAsksBeforeReplacingAFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("kifu.pto"));
    {
      QFile f(existing);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ui::FileDialogs files;
    files.fileName = existing;

    QString question;
    int step = 0;
    int ticks = 0;
    QTimer driver;
    driver.setInterval(20);
    connect(&driver, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (++ticks > 250) {  // something did not come: close it rather than hang
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        return;
      }
      if (auto* box = qobject_cast<QMessageBox*>(modal); box && step == 1) {
        question = box->text();
        box->button(QMessageBox::No)->click();
        step = 2;
      } else if (auto* dlg = qobject_cast<QFileDialog*>(modal)) {
        if (step == 0) {
          dlg->selectFile(existing);
          QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
          step = 1;
        } else if (step == 2) {
          dlg->reject();
          step = 3;
        }
      }
    });
    driver.start();
    const bool saved = files.ShowSave(nullptr, QStringLiteral("ぽとらんファイル(*.pto)|*.pto"));
    driver.stop();

    QCOMPARE(step, 3);
    QVERIFY(!saved);
    QCOMPARE(files.fileName, existing);
    QVERIFY2(question.contains(QStringLiteral("kifu.pto")), qPrintable(question));
    QVERIFY2(!question.contains(QLatin1String("already exists")), qPrintable(question));
  }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_qtest.moc"
