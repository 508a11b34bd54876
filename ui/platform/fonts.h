// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font every window of the game writes in.
#include <QFont>
#include <QString>

namespace potoran::ui {

// The Japanese proportional Gothic: "ＭＳ Ｐゴシック" where present, else
// IPAPGothic, else the nearest proportional Gothic with Japanese glyphs.
QString GothicFamily();
// That font at a size in points (at 96 dots per inch), optionally bold.
QFont GothicFont(double points, bool bold = false);

// Whether the font draws the backslash (0x5C) as a backslash, a stroke from
// top left to bottom right. The Japanese Gothic fonts draw a yen sign there:
// a Japanese reader takes "¥" for the path separator and the escape mark, any
// other reader expects "\\".
bool DrawsBackslash(const QFont& font);
// font, for texts that must show a backslash as one: when font draws a yen
// sign, a family that draws a backslash goes first and font's own families
// write what it lacks (the Japanese). Otherwise font as it is.
QFont WithBackslash(const QFont& font);

}  // namespace potoran::ui
