// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_layout.h"

#include <cmath>

namespace potoran::ui {

namespace {
// The frame keeps 80 % of the window's width, starting at 10 %; below it lie
// eight reach-label heights of scroll bar, labels and status line.
constexpr double kFrameShare = 0.8;
constexpr double kFrameMargin = 0.1;
constexpr double kReachRowsBelowFrame = 8;
// The status line's top is 3.5 of its own heights above the window's bottom.
constexpr double kStatusLinesFromBottom = 3.5;
// The second reach label sits 1.2 label heights below the first.
constexpr double kReachSpacing = 1.2;
}  // namespace

LayoutResult LayOutMainWindow(const LayoutInput& in) {
  LayoutResult out;
  const double W = in.outerWidth, H = in.outerHeight;
  const double gh = in.secondReachHeight;
  if (H - kReachRowsBelowFrame * gh < 0) return out;
  out.apply = true;

  const double oldHeight = std::round(in.frameArea.height);
  TwipRect p = in.frameArea;
  p.width = std::floor(kFrameShare * W);
  p.left = std::floor(kFrameMargin * W);
  p.height = H - kReachRowsBelowFrame * gh;
  out.frameArea = p;

  TwipRect v = in.vScroll;
  v.left = p.left - v.width;
  v.height = p.height;
  out.vScroll = v;

  TwipRect hs = in.hScroll;
  hs.top = p.top + p.height;
  hs.left = p.left;
  hs.width = p.width;
  out.hScroll = hs;

  TwipRect sb = in.statusLine;
  sb.top = H - kStatusLinesFromBottom * sb.height;
  sb.width = W;
  out.statusLine = sb;

  out.firstReachTop = hs.top + gh;
  out.secondReachTop = out.firstReachTop + kReachSpacing * in.firstReachHeight;
  out.buttonsTop = out.firstReachTop;
  out.historyLeft = W - in.historyFrameWidth;
  out.frameGrowth = std::round(p.height - oldHeight);
  return out;
}

StartUpLayout LayOutAtStartUp(double outerWidth, double vScrollWidth) {
  StartUpLayout out;
  out.statusWidth = outerWidth;
  out.frameWidth = std::floor(kFrameShare * outerWidth);
  out.frameLeft = std::floor(kFrameMargin * outerWidth);
  out.vScrollLeft = out.frameLeft - vScrollWidth;
  out.hScrollLeft = out.frameLeft;
  out.hScrollWidth = out.frameWidth;
  return out;
}

}  // namespace potoran::ui
