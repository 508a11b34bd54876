// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Crowded random boards for the threat probes and the search.
#include <cstdint>
#include <random>

#include "core/game.h"

namespace potoran::testing {

// A random range reaching at least edge columns either side of column 0,
// its inner columns stacked with up to stacks - 1 boxes of either player.
inline void FillRandomly(Game& g, std::mt19937& random, int edge, int stacks) {
  const int left = -static_cast<int>(edge + random() % 10), right = static_cast<int>(edge + random() % 10);
  g.leftCol = static_cast<std::int16_t>(left);
  g.rightCol = static_cast<std::int16_t>(right);
  for (int c = left + 1; c < right; ++c) {
    const int stack = static_cast<int>(random() % static_cast<unsigned>(stacks));
    for (int y = 0; y < stack; ++y) g.board.Set(c, y, static_cast<Cell>(1 + random() % 2));
  }
}

}  // namespace potoran::testing
