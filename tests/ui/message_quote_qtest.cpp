// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes as a reader sees them: a refused record's whole
// message inside the box, however its quote runs, and in English a backslash
// drawn as a backslash, in Japanese the yen sign Japanese readers expect.
#include <QFile>
#include <QImage>
#include <QList>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "core/game.h"
#include "record/record_file.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/platform/fonts.h"
#include "ui/platform/messages.h"

using namespace potoran;
using namespace potoran::ui;

Q_DECLARE_METATYPE(Language)

namespace {

// The message the open command shows for a file of these bytes.
QString RefusalOf(const QByteArray& bytes, const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("bad.pto"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
  f.close();
  Game game;
  std::string message;
  if (OpenRecordFile(path.toStdString(), game, &message)) return {};
  return QString::fromStdString(message);
}

// The application as the game sets it up, in language.
void SetUp(Language language) {
  SetUpApplication(Language::kJapanese);
  if (language == Language::kEnglish) InstallLanguage(language, QStringLiteral(POTORAN_TRANSLATIONS_DIR));
}

QLabel* TextOf(QMessageBox& box) { return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

// Where the ink of the character lies, drawn large: the middle of its top
// rows and of its bottom rows, from the left, as fractions of its width.
struct Ink {
  double top = 0, bottom = 0;
};
Ink InkOf(const QFont& font, QChar c) {
  QFont big = font;
  big.setPixelSize(80);
  QImage image(160, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.setFont(big);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, QString(c));
  }
  QList<QPoint> ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) ink << QPoint(x, y);
  if (ink.isEmpty()) return {};
  QRect box(ink.first(), ink.first());
  for (const QPoint& p : ink) box = box.united(QRect(p, p));
  auto middle = [&](bool atTop) {
    double sum = 0;
    int n = 0;
    for (const QPoint& p : ink)
      if (atTop ? p.y() < box.top() + box.height() / 5 : p.y() > box.bottom() - box.height() / 5)
        sum += p.x() - box.left(), ++n;
    return n ? sum / n / box.width() : 0.0;
  };
  return {middle(true), middle(false)};
}

}  // namespace

class MessageQuoteTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { InstallLanguage(Language::kJapanese); }

  void aRefusedRecordsWholeMessageIsInsideTheBox_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("bytes");
    for (const Language language : {Language::kJapanese, Language::kEnglish}) {
      const char* name = language == Language::kJapanese ? "Japanese" : "English";
      QTest::addRow("%s, 1000 NUL bytes", name) << language << QByteArray(1000, '\0');
      QTest::addRow("%s, 1000 bytes 0xFF", name) << language << QByteArray(1000, '\xff');
      QTest::addRow("%s, tabs and returns", name) << language << QByteArray("\t\r\x01\x02", 4).repeated(250);
      QTest::addRow("%s, one long word", name) << language << QByteArray(1000, 'x');
      QTest::addRow("%s, a short quote", name) << language << QByteArray("0,x,\"1\"\r\n");
    }
  }
  void aRefusedRecordsWholeMessageIsInsideTheBox() {
    QFETCH(Language, language);
    QFETCH(QByteArray, bytes);
    SetUp(language);
    QTemporaryDir dir;
    const QString message = RefusalOf(bytes, dir);
    QVERIFY(!message.isEmpty());

    const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, message, QStringLiteral("ぽとらん"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QLabel* label = TextOf(*box);
    QVERIFY(label);
    // Nothing of the message is lost or changed; only invisible places to
    // break are added.
    QCOMPARE(label->text().remove(QChar(0x200B)), message);
    // Laid out in the label's width, no line runs past it, and the label lies
    // inside the box, which fits the screen.
    const QRect room = label->contentsRect();
    const QRect laidOut =
        label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
    QVERIFY2(laidOut.width() <= room.width(), qPrintable(QStringLiteral("%1 > %2").arg(laidOut.width()).arg(room.width())));
    QVERIFY(laidOut.height() <= room.height());
    QVERIFY(box->rect().contains(label->geometry()));
    QVERIFY(box->width() <= 800);
  }

  // A record quoting a control byte shows its escape "\x00"; the Japanese
  // Gothic of the windows draws that backslash as "¥".
  void englishDrawsTheBackslashOfAnEscapeJapaneseTheYen() {
    QTemporaryDir dir;
    const QByteArray nul("0\0,3,\"1\"\r\n", 10);
    for (const Language language : {Language::kJapanese, Language::kEnglish}) {
      SetUp(language);
      const QString message = RefusalOf(nul, dir);
      QVERIFY2(message.contains(QStringLiteral("\\x00")), qPrintable(message));
      const std::unique_ptr<QMessageBox> box = MakeMessageBox(nullptr, message, QStringLiteral("ぽとらん"));
      const QFont font = TextOf(*box)->font();
      const Ink ink = InkOf(font, QLatin1Char('\\'));
      if (language == Language::kEnglish) {
        // A stroke from top left to bottom right.
        QVERIFY2(ink.top < 0.35 && ink.bottom > 0.65, qPrintable(font.families().join(QLatin1Char(','))));
      } else {
        // Unchanged: the font of every other text of the game, whose sign
        // stands on its middle, as a yen sign does.
        QCOMPARE(font, QApplication::font());
        QVERIFY(ink.top > 0.3 && ink.top < 0.7 && ink.bottom > 0.3 && ink.bottom < 0.7);
      }
    }
  }

  void breakingLeavesTextWithPlacesToBreakAsItIs_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar z(0x200B);
    QTest::newRow("words") << "Cannot open the file (it is a folder)." << "Cannot open the file (it is a folder).";
    QTest::newRow("Japanese") << QStringLiteral("「a.pto」はぽとらんの棋譜ではありません（ファイルが空です）。")
                              << QStringLiteral("「a.pto」はぽとらんの棋譜ではありません（ファイルが空です）。");
    QTest::newRow("a run of 30") << QString(30, QLatin1Char('x')) << QString(24, QLatin1Char('x')) + z + QString(6, QLatin1Char('x'));
    QTest::newRow("a run of 48 after a word") << "ab " + QString(48, QLatin1Char('y'))
                                              << "ab " + QString(24, QLatin1Char('y')) + z + QString(24, QLatin1Char('y'));
    QTest::newRow("escapes stay whole") << QStringLiteral("\\x00").repeated(7) + "ab"
                                        << (QStringLiteral("\\x00") + z).repeated(6) + QStringLiteral("\\x00ab");
    QTest::newRow("a short run keeps its backslashes") << "a\\b\\c" << "a\\b\\c";
    const QString bold = QString::fromUtf8("\xF0\x9D\x90\x80");  // a letter of two halves
    QTest::newRow("surrogate pair kept whole") << QString(23, QLatin1Char('x')) + bold + "x"
                                               << QString(23, QLatin1Char('x')) + bold.at(0) + bold.at(1) + z + "x";
  }
  void breakingLeavesTextWithPlacesToBreakAsItIs() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(BreakableText(text), expected);
  }
};

QTEST_MAIN(MessageQuoteTest)
#include "message_quote_qtest.moc"
