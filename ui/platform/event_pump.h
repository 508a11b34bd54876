// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a long computation in a handler needs of the toolkit: letting the
// window answer meanwhile, and a pointer that says it is busy.
#include <QWidget>

namespace potoran::ui {

// Lets every pending window event run (user commands included), then returns.
void PumpEvents();
// The hourglass (on) or the normal arrow (off) over a window.
void SetBusyPointer(QWidget* window, bool on);

}  // namespace potoran::ui
