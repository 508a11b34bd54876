// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts Qt writes itself (file dialogs, the buttons of message boxes, the
// question before a save replaces a file) in the language of the game.
#include <QLocale>

namespace potoran::ui {

// The language the game speaks (CurrentLanguage, ui/language.h): Japanese,
// or English.
QLocale GameLocale();

// Installs Qt's own translators for locale, in place of those an earlier call
// installed. Returns whether Qt's translation for that language was found;
// without it Qt's texts stay English.
bool InstallQtTranslations(const QLocale& locale);

}  // namespace potoran::ui
