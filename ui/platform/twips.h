// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window geometry in twips (1/1440 inch), the unit the designed windows are
// laid out in, at 96 logical dots per inch.
#include <QWidget>

namespace potoran::ui {

inline constexpr double kTwipsPerPixel = 15.0;
inline int TwipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double PixelsToTwips(int px) { return px * kTwipsPerPixel; }

// A control's designed or computed place in twips. The exact figures are kept
// on the widget, so repeated changes in twips do not accumulate pixel rounding.
struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
};
void SetTwipGeometry(QWidget* w, const TwipRect& r);
TwipRect TwipGeometry(const QWidget* w);
void SetTwipLeft(QWidget* w, double left);
void SetTwipTop(QWidget* w, double top);
void SetTwipWidth(QWidget* w, double width);
void SetTwipHeight(QWidget* w, double height);

}  // namespace potoran::ui
