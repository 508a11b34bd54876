// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong player's positional judgement of a quiet candidate.
#include <cstdint>

#include "core/grid.h"

namespace potoran {

class Game;

// What the strong player's scored pass hands to the evaluation of candidate
// column i, landing height h (the stack height in the real position).
struct Candidate {
  int p;           // the side to move
  int i;           // the candidate column
  int h;           // its landing height
  int savedLeft;   // the range at the start of the scored pass
  int savedRight;
  const Grid<std::uint8_t>* threatCopy;  // the threat map of the real position
};

// Adds the positional terms of the candidate to score, in their fixed order.
// Expects p's box in (i, h), unless a forced win of p has already taken it out;
// the range is the one in force for the candidate. Leaves (i, h) and (i, h + 1)
// empty and the threat map changed (the strong player restores it).
void EvaluatePosition(Game& game, const Candidate& c, float& score);

}  // namespace potoran
