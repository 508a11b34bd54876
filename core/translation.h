// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the engine's texts for the player pass through a
// translation: the game-end messages, the status line, the move list, the
// face's words and captions, the check's messages and the record errors.
//
// The engine has no toolkit of its own. The window installs a translator at
// start-up; without one (the tests, potoran-cli) every text is the Japanese
// source, so the tool's output and the designed texts never change.
//
// Sources are written as Translate("Context", "日本語") so that the
// translation tools find them (they are told Translate is a translate call).
// A text with numbers or names in it carries %1, %2, ... and gets them from
// FillIn after translation, so that a translation may reorder them. A text
// that counts something carries the count as %n and is written as
// Translate("Context", "日本語", nullptr, count): the translation then takes
// the form its language uses for that count ("1 line", "2 lines").
#include <initializer_list>
#include <string>
#include <string_view>

namespace potoran {

// Context and source are UTF-8; count is the number the text counts, or -1
// for a text that counts nothing. Returns the text to show, %n filled in.
using Translator = std::string (*)(const char* context, const char* source, int count);

// Installs the translator; nullptr brings back the Japanese sources. Returns
// the one installed before.
Translator InstallTranslator(Translator translator);

// The text to show for the source in its context; with a count, every %n in
// it replaced by the count. The third argument is there for the translation
// tools (it is where they look for the count) and is always nullptr.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int count = -1);

// Marks a source for the translation tools where it is kept for later (in a
// table); it is translated when shown, with Translate(context, source).
constexpr const char* TranslatableText(const char* /*context*/, const char* source) { return source; }

// Replaces %1 to %9 in text by args[0] to args[8]; a % not followed by the
// digit of a given argument stays as it is.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace potoran
