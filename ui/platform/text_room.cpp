// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/text_room.h"

#include <QLabel>
#include <algorithm>

#include "ui/platform/twips.h"

namespace potoran::ui {

// Measures the width a control's text takes, line by line for a label and by size hint for
// anything else, and widens the control in twips when it has less.
int TextWidthNeeded(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    int widest = 0;
    for (const QString& line : l->text().split(QLatin1Char('\n')))
      widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
    const QMargins m = l->contentsMargins();
    return widest + m.left() + m.right() + 2 * std::max(l->margin(), 0);
  }
  return w->sizeHint().width();
}

void GrowToText(QWidget* w, Qt::Edge towards, int spare) {
  const int needed = TextWidthNeeded(w) + spare;
  if (needed <= w->width()) return;
  const TwipRect r = TwipGeometry(w);
  // In whole pixels, so that the grown control ends where its text does.
  const double wider = PixelsToTwips(needed - w->width());
  // With 100 pixels where 120 are needed, wider is 300 twips: left moves back by 300 as the width
  // gains 300, so the right edge stays put.
  if (towards == Qt::LeftEdge) SetTwipGeometry(w, {r.left - wider, r.top, r.width + wider, r.height});
  else SetTwipGeometry(w, {r.left, r.top, r.width + wider, r.height});
}

}  // namespace potoran::ui
