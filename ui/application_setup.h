// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game sets on the application before its first window.
#include "ui/language.h"

namespace potoran::ui {

// The windows belong to the launcher entry (and its icon), controls without a
// font of their own write with the Japanese Gothic, and the game speaks
// language, Qt's own texts included (InstallLanguage). No application display
// name is set: the window system shows each window's title exactly as the
// window gives it, with nothing appended.
void SetUpApplication(Language language = Language::kJapanese);

}  // namespace potoran::ui
