// SPDX-License-Identifier: GPL-3.0-or-later
// The English translation against the sources: every text the sources mark
// is in the file and every entry of the file is finished, keeps the numbered
// places of its source and takes no more lines; no Japanese text of the
// sources escapes the translation.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "obsolete", "vanished" or empty
};

// The text of the element at the reader: characters, and the control
// characters that the file writes as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml) {
  QString text;
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QStringLiteral("byte")) {
        QString value = xml.attributes().value(QStringLiteral("value")).toString();
        bool ok = false;
        const int code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toInt(&ok, 16) : value.toInt(&ok);
        if (ok) text += QChar(code);
      }
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  return text;
}

QList<Entry> ReadTs(const QString& path, QString* error) {
  QList<Entry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": ") + file.errorString();
    return entries;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QStringLiteral("name")) {
      context = xml.readElementText();
    } else if (name == QStringLiteral("message")) {
      entry = Entry{context, {}, {}, {}};
    } else if (name == QStringLiteral("source")) {
      entry.source = ElementText(xml);
    } else if (name == QStringLiteral("translation")) {
      entry.type = xml.attributes().value(QStringLiteral("type")).toString();
      entry.translation = ElementText(xml);
      entries << entry;
    }
  }
  if (xml.hasError()) *error = path + QStringLiteral(": ") + xml.errorString();
  return entries;
}

QString Key(const QString& context, const QString& source) { return context + QStringLiteral(" | ") + source; }

QSet<QString> Places(const QString& text) {
  QSet<QString> places;
  const QRegularExpression place(QStringLiteral("%[1-9]"));
  for (auto it = place.globalMatch(text); it.hasNext();) places << it.next().captured();
  return places;
}

QString SourceDir() { return QStringLiteral(POTORAN_SOURCE_DIR); }
QStringList TextFolders() { return QStringLiteral(POTORAN_TEXT_FOLDERS).split(QLatin1Char('|')); }

// Every C++ file of the folders that hold the game's texts.
QStringList TextSources() {
  QStringList files;
  for (const QString& folder : TextFolders()) {
    QDirIterator it(QDir(SourceDir()).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
  }
  return files;
}

// Japanese written in the sources that is not a text of the game: the font
// names looked for on the system, and the face's brows, eyes and mouths,
// which are drawings made of characters, the same in every language.
const QSet<QString> kNotTexts = {
    QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPA Pゴシック"), QStringLiteral("Pゴシック"),
    QStringLiteral("ゴシック"),        QStringLiteral("＼  ／"),        QStringLiteral("／  ＼"),
    QStringLiteral("～　～"),          QStringLiteral("･  ･"),          QStringLiteral("ー"),
    QStringLiteral("～"),              QStringLiteral("＾"),
};

bool HasJapanese(const QString& s) {
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30ff) || (u >= 0x4e00 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef)) return true;
  }
  return false;
}

}  // namespace

class TranslationFileTest : public QObject {
  Q_OBJECT

 private slots:
  void everyEntryIsFinished() {
    QString error;
    const QList<Entry> entries = ReadTs(QStringLiteral(POTORAN_TS_FILES), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!entries.isEmpty());
    QStringList faults;
    for (const Entry& e : entries) {
      const QString key = Key(e.context, e.source);
      if (!e.type.isEmpty()) faults << e.type + QStringLiteral(": ") + key;
      // An empty translation shows the Japanese source instead.
      else if (e.translation.isEmpty()) faults << QStringLiteral("empty: ") + key;
      else if (Places(e.translation) != Places(e.source))
        faults << QStringLiteral("numbered places differ: ") + key + QStringLiteral(" -> ") + e.translation;
      else if (e.translation.count(QLatin1Char('\r')) > e.source.count(QLatin1Char('\r')))
        faults << QStringLiteral("more lines than the source: ") + key;
      else if (HasJapanese(e.translation) && e.source != e.translation)
        faults << QStringLiteral("Japanese left in: ") + key + QStringLiteral(" -> ") + e.translation;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // lupdate over the sources, into a file of its own: the texts it finds are
  // exactly those of the shipped file.
  void theFileHoldsExactlyTheTextsOfTheSources() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("fresh_en.ts"));
    QStringList args = TextSources();
    // The headers tell lupdate which class (and namespace) a text is in.
    args << QStringLiteral("-I") << SourceDir();
    args << QStringLiteral(POTORAN_LUPDATE_OPTIONS).split(QLatin1Char('|')) << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(POTORAN_LUPDATE), args);
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    const QByteArray warnings = lupdate.readAllStandardError();
    QVERIFY2(!warnings.contains("cannot be called without context"), warnings.constData());

    QString error;
    QSet<QString> found, shipped;
    for (const Entry& e : ReadTs(fresh, &error)) found << Key(e.context, e.source);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const Entry& e : ReadTs(QStringLiteral(POTORAN_TS_FILES), &error)) shipped << Key(e.context, e.source);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(found.size() > 40);
    const QStringList missing = QSet<QString>(found).subtract(shipped).values();
    const QStringList stale = QSet<QString>(shipped).subtract(found).values();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the translation (build potoran_lupdate):\n") +
                                           missing.join(QLatin1Char('\n'))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("no longer in the sources:\n") + stale.join(QLatin1Char('\n'))));
  }

  // Every string literal with Japanese in it is a text of the translation,
  // or one of the few that are not texts at all.
  void noJapaneseTextEscapesTheTranslation() {
    QString error;
    QSet<QString> sources;
    for (const Entry& e : ReadTs(QStringLiteral(POTORAN_TS_FILES), &error)) sources << e.source;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList escaped;
    int literals = 0;
    for (const QString& path : TextSources()) {
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
      const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
      for (int n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // A comment starts at // outside a literal; the literals come first.
        int cut = -1;
        bool inLiteral = false;
        for (int i = 0; i + 1 < line.size(); ++i) {
          if (line[i] == QLatin1Char('\\') && inLiteral) ++i;
          else if (line[i] == QLatin1Char('"')) inLiteral = !inLiteral;
          else if (!inLiteral && line[i] == QLatin1Char('/') && line[i + 1] == QLatin1Char('/')) {
            cut = i;
            break;
          }
        }
        if (cut >= 0) line.truncate(cut);
        for (auto it = literal.globalMatch(line); it.hasNext();) {
          QString text = it.next().captured(1);
          if (!HasJapanese(text)) continue;
          ++literals;
          text.replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
          text.replace(QStringLiteral("\\u3000"), QString(QChar(0x3000)));
          if (!sources.contains(text) && !kNotTexts.contains(text))
            escaped << QDir(SourceDir()).relativeFilePath(path) + QLatin1Char(':') + QString::number(n + 1) +
                           QStringLiteral(": ") + text;
        }
      }
    }
    QVERIFY(literals > 40);
    QVERIFY2(escaped.isEmpty(), qPrintable(QStringLiteral("Japanese texts not in the translation:\n") +
                                           escaped.join(QLatin1Char('\n'))));
  }
};

QTEST_GUILESS_MAIN(TranslationFileTest)
#include "translation_file_qtest.moc"
