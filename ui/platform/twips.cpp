// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/twips.h"

#include <QRect>
#include <QVariant>

namespace potoran::ui {

void SetTwipGeometry(QWidget* w, const TwipRect& r) {
  w->setProperty("twLeft", r.left);
  w->setProperty("twTop", r.top);
  w->setProperty("twWidth", r.width);
  w->setProperty("twHeight", r.height);
  const int l = TwipsToPixels(r.left), t = TwipsToPixels(r.top);
  w->setGeometry(l, t, TwipsToPixels(r.left + r.width) - l, TwipsToPixels(r.top + r.height) - t);
}

TwipRect TwipGeometry(const QWidget* w) {
  const QVariant l = w->property("twLeft");
  if (!l.isValid()) {
    const QRect g = w->geometry();
    return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())};
  }
  return {l.toDouble(), w->property("twTop").toDouble(), w->property("twWidth").toDouble(),
          w->property("twHeight").toDouble()};
}

void SetTwipLeft(QWidget* w, double left) {
  TwipRect r = TwipGeometry(w);
  r.left = left;
  SetTwipGeometry(w, r);
}
void SetTwipTop(QWidget* w, double top) {
  TwipRect r = TwipGeometry(w);
  r.top = top;
  SetTwipGeometry(w, r);
}
void SetTwipWidth(QWidget* w, double width) {
  TwipRect r = TwipGeometry(w);
  r.width = width;
  SetTwipGeometry(w, r);
}
void SetTwipHeight(QWidget* w, double height) {
  TwipRect r = TwipGeometry(w);
  r.height = height;
  SetTwipGeometry(w, r);
}

}  // namespace potoran::ui
