// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong player's positional judgement of a quiet candidate.
#include <array>
#include <cstdint>

#include "core/game.h"
#include "core/grid.h"

namespace potoran {

// The threat marks of the columns that trial boxes in one column can change
// (UpdateThreats marks cells at most kThreatReach columns beside a box), every
// row, as they stood when kept: the real position's marks around a candidate.
class CandidateMarks {
 public:
  static constexpr int kWidth = 2 * Game::kThreatReach + 1;

  CandidateMarks(const Grid<std::uint8_t>& map, int col) : first_(col - Game::kThreatReach) {
    for (int h = kStoreMinRow; h <= kStoreMaxRow; ++h)
      for (int k = 0; k < kWidth; ++k) marks_[Row(h)][k] = map.at(first_ + k, h);
  }
  // Writes the kept marks of the rows low..high back into those of the
  // columns first..last that are kept; the map's other cells keep theirs.
  void Restore(Grid<std::uint8_t>& map, int first, int last, int low = kStoreMinRow,
               int high = kStoreMaxRow) const {
    const int from = first > first_ ? first - first_ : 0;
    const int to = last < first_ + kWidth - 1 ? last - first_ : kWidth - 1;
    for (int h = low; h <= high; ++h)
      for (int k = from; k <= to; ++k) map.at(first_ + k, h) = marks_[Row(h)][k];
  }
  // Every kept mark back.
  void Restore(Grid<std::uint8_t>& map) const { Restore(map, first_, first_ + kWidth - 1); }
  // Whether the kept columns of map hold the kept marks.
  bool Matches(const Grid<std::uint8_t>& map) const {
    for (int h = kStoreMinRow; h <= kStoreMaxRow; ++h)
      for (int k = 0; k < kWidth; ++k)
        if (map.at(first_ + k, h) != marks_[Row(h)][k]) return false;
    return true;
  }

 private:
  static constexpr int Row(int h) { return h - kStoreMinRow; }
  int first_;
  std::array<std::array<std::uint8_t, kWidth>, kStoreRows> marks_;
};

// What the strong player's scored pass hands to the evaluation of candidate
// column i, landing height h (the stack height in the real position).
struct Candidate {
  int p;           // the side to move
  int i;           // the candidate column
  int h;           // its landing height
  int savedLeft;   // the range at the start of the scored pass
  int savedRight;
  const CandidateMarks* marks;  // the real position's marks around column i
};

// Adds the positional terms of the candidate to score, in their fixed order.
// Expects p's box in (i, h), unless a forced win of p has already taken it out,
// and the real position's threat map; the range is the one in force for the
// candidate. Leaves (i, h) and (i, h + 1) empty and the threat map changed
// around column i (the strong player puts the kept marks back).
void EvaluatePosition(Game& game, const Candidate& c, float& score);

}  // namespace potoran
