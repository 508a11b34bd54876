// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room for a control's text: the designed sizes hold the Japanese texts; a
// longer text (the English one) widens its control into the free space beside
// it rather than being cut off.
#include <QWidget>

namespace potoran::ui {

// The width the control's text needs, in pixels: the widest line of a label,
// or the whole of a button, check box or option with its indicator.
int TextWidthNeeded(const QWidget* w);

// Widens w to the width its text needs (and spare pixels more) when it has
// less, keeping the edge opposite to towards: Qt::RightEdge keeps the left
// edge and grows to the right, Qt::LeftEdge keeps the right edge. A control
// that has room is left exactly as it is.
void GrowToText(QWidget* w, Qt::Edge towards, int spare = 0);

}  // namespace potoran::ui
