// SPDX-License-Identifier: GPL-3.0-or-later
// Help on a desktop where no application opens the page: the game's own
// window shows it with its style sheet, and a page that cannot be read is
// named in a message.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "dialogs/help_commands.h"
#include "dialogs/help_window.h"
#include "ui/platform/messages.h"

using namespace potoran::ui;

namespace {

QString SourcePage(const char* name) { return QStringLiteral(POTORAN_SOURCE_DIR "/help/") + QString::fromLatin1(name); }

// The help windows open now.
QList<HelpWindow*> HelpWindows() {
  QList<HelpWindow*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) found << h;
  return found;
}

// The first block of the document whose text is `text`.
QTextBlock BlockOf(const QTextDocument* doc, const QString& text) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    if (b.text() == text) return b;
  return {};
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT
  QStringList messages;
  // The desktop's answer to the last request: the opener keeps it until the
  // test says no application took the page.
  std::function<void()> notOpened;
  QList<QUrl> asked;

 private slots:
  void initTestCase() {
    SetMessageSink([this](QWidget*, const QString& text, const QString&) { messages << text; });
    SetUrlOpener([this](const QUrl& url, const std::function<void()>& failed) {
      asked << url;
      notOpened = failed;
    });
  }
  void init() {
    messages.clear();
    asked.clear();
    notOpened = nullptr;
  }
  void cleanup() { qDeleteAll(HelpWindows()); }

  // The desktop opens the page: no window of the game's own, no message.
  void anApplicationThatOpensThePageIsLeftToIt() {
    const QString page = SourcePage("help.htm");
    OpenHelpPage(nullptr, page);
    QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(page)});
    QCoreApplication::processEvents();
    QVERIFY(HelpWindows().isEmpty());
    QVERIFY(messages.isEmpty());
  }

  // The desktop gives up (later, as its opener does): the page comes up in
  // the game's window, in the page's language, drawn with its style sheet.
  void withoutAnApplicationTheGameShowsThePage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Japanese") << SourcePage("help.htm") << QStringLiteral("ぽとらん ヘルプ") << QStringLiteral("ぽとらん");
    QTest::newRow("English") << SourcePage("help.en.htm") << QStringLiteral("Potoran Help")
                             << QStringLiteral("Potoran (ぽとらん)");
  }
  void withoutAnApplicationTheGameShowsThePage() {
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    OpenHelpPage(nullptr, page);
    QVERIFY(HelpWindows().isEmpty());
    QVERIFY(notOpened);
    notOpened();
    const QList<HelpWindow*> shown = HelpWindows();
    QCOMPARE(shown.size(), 1);
    HelpWindow* w = shown.first();
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->browser()->source(), QUrl::fromLocalFile(page));
    const QTextBlock h1 = BlockOf(w->browser()->document(), heading);
    QVERIFY(h1.isValid());
    // The style sheet's heading colours, which the page alone does not give.
    QCOMPARE(h1.begin().fragment().charFormat().foreground().color(), QColor(0x80, 0xff, 0xff));
    QVERIFY(messages.isEmpty());

    // Asking again brings the same window back.
    OpenHelpPage(nullptr, page);
    notOpened();
    QCOMPARE(HelpWindows().size(), 1);
  }

  // The window beside the main window is one: a second request reuses it.
  void oneHelpWindowBesideItsOwner() {
    QWidget owner;
    for (int i = 0; i < 2; ++i) {
      OpenHelpPage(&owner, SourcePage("help.htm"));
      notOpened();
    }
    QCOMPARE(owner.findChildren<HelpWindow*>().size(), 1);
    QVERIFY(owner.findChildren<HelpWindow*>().first()->isVisible());
  }

  // When the page cannot be read either, the message names the file.
  void aPageThatCannotBeReadIsNamed_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing") << QStringLiteral("/no/such/folder/help.htm") << QStringLiteral("/no/such/folder/help.htm");
    QTest::newRow("a folder") << QStringLiteral(POTORAN_SOURCE_DIR "/help") << QStringLiteral(POTORAN_SOURCE_DIR "/help");
    // None beside the program: the place where it should be.
    QTest::newRow("none found") << QString() << QStringLiteral("/help/help.htm");
  }
  void aPageThatCannotBeReadIsNamed() {
    QFETCH(QString, page);
    QFETCH(QString, named);
    OpenHelpPage(nullptr, page);
    if (notOpened) notOpened();
    QVERIFY(HelpWindows().isEmpty());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(named + QStringLiteral("」")), qPrintable(messages[0]));
    QVERIFY(messages[0].contains(QStringLiteral("ヘルプ")));
  }

  // A page the desktop could not open and that the browser reads as nothing.
  void anEmptyPageIsNamed() {
    QVERIFY(!HelpWindow::Open(nullptr, QStringLiteral("/dev/null")));
    QVERIFY(HelpWindows().isEmpty());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_qtest.moc"
