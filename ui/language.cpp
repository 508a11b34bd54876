// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <memory>

#include "core/translation.h"
#include "ui/translations.h"

namespace potoran::ui {

namespace {

// Written only by InstallLanguage, which sets English only after the file has loaded, so it names
// the language in force, not the one asked for.
Language current = Language::kJapanese;

// The game's translator in force, removed again when the language changes.
std::unique_ptr<QTranslator>& GameTranslator() {
  static std::unique_ptr<QTranslator> t;
  return t;
}

// The count fills %n and picks the plural form in the translation.
std::string EngineText(const char* context, const char* source, int count) {
  return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

}  // namespace

Language ChooseLanguage(const QString& localeName, const QStringList& uiLanguages) {
  if (localeName.isEmpty() || localeName == QStringLiteral("C") || localeName == QStringLiteral("POSIX"))
    return Language::kJapanese;
  // An empty list gives an empty string here, which counts as Japanese below.
  const QString first = uiLanguages.value(0);
  // The separator is part of the test, so "ja-JP" and "ja_JP" match but a longer code such as
  // "jam" does not.
  if (first.isEmpty() || first == QStringLiteral("C") || first == QStringLiteral("ja") ||
      first.startsWith(QStringLiteral("ja-")) || first.startsWith(QStringLiteral("ja_")))
    return Language::kJapanese;
  return Language::kEnglish;
}

Language SystemLanguage() {
  const QLocale system = QLocale::system();
  return ChooseLanguage(system.name(), system.uiLanguages());
}

Language CurrentLanguage() { return current; }

QString TranslationsFolder() {
  const QDir program(QCoreApplication::applicationDirPath());
  const QStringList candidates = {
      program.filePath(QStringLiteral("translations")),
      program.filePath(QString::fromUtf8(POTORAN_TRANSLATIONS_FROM_PROGRAM_TEXT)),
  };
  // A folder counts only when it holds the English file; with neither, the answer is an empty
  // string.
  for (const QString& c : candidates)
    if (QFileInfo::exists(QDir(c).filePath(QStringLiteral("potoran_en.qm")))) return QFileInfo(c).canonicalFilePath();
  return {};
}

bool InstallLanguage(Language language, const QString& folder) {
  // Back to Japanese first: a load that fails below then leaves nothing of the earlier language,
  // and asking for English twice never stacks two translators.
  if (GameTranslator()) {
    QCoreApplication::removeTranslator(GameTranslator().get());
    GameTranslator().reset();
  }
  InstallTranslator(nullptr);
  current = Language::kJapanese;
  bool loaded = true;
  if (language == Language::kEnglish) {
    // The game's texts are Japanese already; English comes from its file.
    auto game = std::make_unique<QTranslator>();
    loaded = game->load(QStringLiteral("potoran_en"), folder.isEmpty() ? TranslationsFolder() : folder);
    if (loaded) {
      QCoreApplication::installTranslator(game.get());
      // The application does not own an installed translator, so it must be kept alive here; the
      // move leaves the object's address unchanged.
      GameTranslator() = std::move(game);
      InstallTranslator(&EngineText);
      current = Language::kEnglish;
    }
  }
  // The toolkit's own buttons and dialogs (OK, Cancel, the file dialogs)
  // speak the same language.
  InstallQtTranslations(GameLocale());
  return loaded;
}

}  // namespace potoran::ui
