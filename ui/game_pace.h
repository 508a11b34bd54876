// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How fast a game of two computers is shown (表示 → 対局の速さ). Between two
// of their moves the window waits until the pace's time has passed since the
// previous box landed; the time the computer spent thinking counts toward it.
#include <cstdint>

namespace potoran::ui {

enum class Pace {
  kFast,    // "速い": no wait, as fast as the computers choose
  kNormal,  // "普通": half a second
  kSlow,    // "ゆっくり": a second and a half
};

// The time between two boxes at a pace, in milliseconds.
int PaceMilliseconds(Pace pace);

// How long to wait still, in milliseconds, when the previous box landed at
// landedAt and it is now (both from one steady clock); 0 once the time has
// passed, and never more than the pace's time (a clock that went back waits
// no longer than that).
std::int64_t PaceWait(Pace pace, std::int64_t landedAt, std::int64_t now);

}  // namespace potoran::ui
