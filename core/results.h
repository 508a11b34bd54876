// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The human's results over all games: wins and losses against each computer
// level and the streaks. The game tallies them (Game::RecordResult); the
// statistics file keeps them between runs.
#include <cstdint>

namespace potoran {

struct Results {
  std::int16_t winNum1 = 0, winNum2 = 0, winNum3 = 0;
  std::int16_t lostNum1 = 0, lostNum2 = 0, lostNum3 = 0;
  std::int16_t rWin = 0;   // longest winning streak
  std::int16_t rLost = 0;  // longest losing streak
  bool NowWin = false;     // the current streak is a winning one
  std::int16_t NowNum = 0; // its length
  std::int16_t sW = 0, sL = 0;  // carried through the file, changed by no game
  bool operator==(const Results&) const = default;
};

}  // namespace potoran
