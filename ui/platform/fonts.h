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

}  // namespace potoran::ui
