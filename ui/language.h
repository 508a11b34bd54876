// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks. Its texts are written in Japanese; they are
// also the default. English is shipped as a translation for every other
// language of the desktop.
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace potoran::ui {

enum class Language { kJapanese, kEnglish };

// The choice for a desktop whose locale is localeName (QLocale::name(), "C"
// when none is set) and whose preferred languages are uiLanguages, first
// first: Japanese for the C locale (whatever LANGUAGE says, as the desktop's
// own programs do) and when the first language is Japanese; English
// otherwise.
Language ChooseLanguage(const QString& localeName, const QStringList& uiLanguages);

// The choice for this desktop (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();

// The language the game speaks now: Japanese until InstallLanguage.
Language CurrentLanguage();

// The folder of the game's compiled translations: translations/ beside the
// program (the build), or in the shared data folder of an installed copy.
QString TranslationsFolder();

// Makes the game speak language: the game's translation (from folder, or
// TranslationsFolder() when empty), the toolkit's own texts in the same
// language, and the engine's texts through the same translation. Japanese
// removes every translation again. Answers false when a translation file
// could not be loaded; the game's texts then stay Japanese.
bool InstallLanguage(Language language, const QString& folder = {});

}  // namespace potoran::ui
