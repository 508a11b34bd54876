// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_pace.h"

#include <algorithm>

namespace potoran::ui {

// Turns a pace into a fixed gap between boxes, then takes off the time already gone.
int PaceMilliseconds(Pace pace) {
  switch (pace) {
    case Pace::kFast:
      return 0;
    case Pace::kNormal:
      return 500;
    case Pace::kSlow:
      return 1500;
  }
  return 0;
}

std::int64_t PaceWait(Pace pace, std::int64_t landedAt, std::int64_t now) {
  const std::int64_t full = PaceMilliseconds(pace);
  const std::int64_t passed = std::max<std::int64_t>(0, now - landedAt);
  // At kNormal, a landing at 1000 seen at 1200 leaves 500 - 200 = 300.
  return std::max<std::int64_t>(0, full - passed);
}

}  // namespace potoran::ui
