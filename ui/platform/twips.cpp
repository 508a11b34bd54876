// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/twips.h"

#include <QRect>
#include <QVariant>

namespace potoran::ui {

// Both edges are rounded and the pixel size is their difference, so controls that touch in twips
// touch in pixels too. The same width can therefore differ by a pixel: 10 twips from left 0 give 1
// - 0 = 1 pixel, from left 10 they give 1 - 1 = 0.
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
  // The four properties are written together, so twLeft answers for all. A widget without them is
  // measured from its pixels.
  if (!l.isValid()) {
    const QRect g = w->geometry();
    return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())};
  }
  return {l.toDouble(), w->property("twTop").toDouble(), w->property("twWidth").toDouble(),
          w->property("twHeight").toDouble()};
}

namespace {
// One figure of a control's place changed, the others kept exactly.
void SetTwipPart(QWidget* w, double TwipRect::*part, double value) {
  TwipRect r = TwipGeometry(w);
  r.*part = value;
  SetTwipGeometry(w, r);
}
}  // namespace

void SetTwipLeft(QWidget* w, double left) { SetTwipPart(w, &TwipRect::left, left); }
void SetTwipTop(QWidget* w, double top) { SetTwipPart(w, &TwipRect::top, top); }
void SetTwipWidth(QWidget* w, double width) { SetTwipPart(w, &TwipRect::width, width); }
void SetTwipHeight(QWidget* w, double height) { SetTwipPart(w, &TwipRect::height, height); }

}  // namespace potoran::ui
