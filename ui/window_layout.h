// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout pass as a function: from the window's outer size
// and the places the controls have now, where they go. No widget is touched,
// so a table of sizes tests it without a window.
#include "ui/platform/twips.h"

namespace potoran::ui {

// Designed places the pass keeps across (it moves them up and down only).
// The reach labels stand at the left; the auto-play images right of them,
// with room between, so that neither touches the other.
inline constexpr TwipRect kFirstReachPlace{1320, 6240, 1455, 375};
inline constexpr TwipRect kSecondReachPlace{1320, 6720, 1455, 375};
inline constexpr TwipRect kAutoPlayImagePlace{2805, 6240, 360, 330};

// What the pass reads, in twips.
struct LayoutInput {
  double outerWidth = 0, outerHeight = 0;
  TwipRect frameArea;    // Picture1, the board's clipping frame
  TwipRect vScroll;      // left of the frame
  TwipRect hScroll;      // under the frame
  TwipRect statusLine;   // Lbl_Sbar
  double firstReachHeight = 0;     // s_rea
  double secondReachHeight = 0;    // g_rea
  double historyFrameWidth = 0;    // FrameHis
};

// Where the pass puts them. apply is false when the window is too low for the
// frame: the pass then changes nothing.
struct LayoutResult {
  bool apply = false;
  TwipRect frameArea, vScroll, hScroll, statusLine;
  double firstReachTop = 0;   // s_rea
  double secondReachTop = 0;  // g_rea
  double buttonsTop = 0;      // retry, img_ply, img_stop
  double historyLeft = 0;     // FrameHis, against the right edge
  // How far the frame grew in height (rounded to whole twips): the picture
  // inside moves down by as much, so the ground row stays in view.
  double frameGrowth = 0;
};

LayoutResult LayOutMainWindow(const LayoutInput& in);

// The first layout steps of the start-up: the status line across the window,
// the frame at 80 % of its width from 10 %, the scroll bars beside and under it.
struct StartUpLayout {
  double statusWidth = 0;
  double frameLeft = 0, frameWidth = 0;
  double vScrollLeft = 0;
  double hScrollLeft = 0, hScrollWidth = 0;
};
StartUpLayout LayOutAtStartUp(double outerWidth, double vScrollWidth);

}  // namespace potoran::ui
