// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The strong player's positional judgement of a quiet candidate.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "core/game.h"
#include "core/grid.h"

namespace potoran {

// The threat marks of the columns that trial boxes in one column can change
// (UpdateThreats marks cells at most kThreatReach columns beside a box and
// rows above it), in the rows from the summary row up to the highest that the
// candidate's box and the opponent's box on top of it can mark, as they stood
// when kept: the real position's marks around a candidate.
class CandidateMarks {
 public:
  static constexpr int kWidth = 2 * Game::kThreatReach + 1;
  static constexpr int kLowest = -1;  // the summary row

  // Column col, landing height h.
  CandidateMarks(const Grid<std::uint8_t>& map, int col, int h)
      : first_(col - Game::kThreatReach), high_(std::max(kTopRow, h + 1 + Game::kThreatReach)) {
    map.CopyBandOut(first_, kStride, kLowest, high_, marks_.data());
  }
  // Writes the kept marks of the rows low..high back into those of the
  // columns first..last that are kept and that UpdateThreats has marked since
  // the game's set of marked columns was last emptied: the only columns whose
  // marks it can have changed. The map's other cells keep theirs.
  void Restore(Game& game, int first, int last, int low, int high) const {
    const int from = std::max(first, first_), to = std::min(last, first_ + kWidth - 1);
    low = std::max(low, kLowest);
    high = std::min(high, high_);
    if (from > to || low > high) return;
    for (int c = from; c <= to; ++c) {
      const std::uint8_t* kept = &marks_[(low - kLowest) * kStride + c - first_];
      if (!game.ColumnMarked(c)) {
#ifndef NDEBUG
        for (int h = low; h <= high; ++h, kept += kStride) assert(game.threatMap.at(c, h) == *kept);
#endif
        continue;
      }
      for (int h = low; h <= high; ++h, kept += kStride) game.threatMap.at(c, h) = *kept;
    }
  }
  // Every kept mark back.
  void Restore(Game& game) const { Restore(game, first_, first_ + kWidth - 1, kLowest, high_); }

 private:
  // The marks kept of a row: the columns kept and one more, so that a row is
  // one word.
  static constexpr int kStride = kWidth + 1;
  int first_, high_;
  std::array<std::uint8_t, kStride*(kStoreMaxRow - kLowest + 1)> marks_;
};

// What the evaluation reads of the real position, worked out once for all the
// candidates of a scored pass. A candidate's trial boxes change the stacks
// only in its own column and the marks only around it, and its range widens
// only by empty columns: so the tallest stacks, the sum of the stacks and the
// low rows are the real ones when the evaluation reads them, and the threat
// scores need only the columns around the candidate worked out afresh, with
// the top of the tallest stack or one higher when the candidate's box makes
// that stack taller.
class RealPosition {
 public:
  // The game in the real position; p is the side to move.
  RealPosition(const Game& game, int p);
  // Game::ThreatScore(x) of the game as it would stand with col's stack
  // height boxes tall, where the game differs from the real position only so:
  // marks around col in the columns of game.markedColumns, and a wider range.
  // The trial boxes of col need not stand on the board.
  int ThreatScore(const Game& game, int x, int col, int height) const;
  // Game::TallestStacks() and Game::AverageHeight() with the real boxes, over
  // the range in force.
  HeightRecords TallestStacks() const { return tallest_; }
  double AverageHeight(const Game& game) const { return Game::StackAverage(stackSum_, game.rightCol - game.leftCol); }
  // p's boxes less the opponent's at heights 0..2 of the columns strictly
  // inside the real range.
  int LowBalance() const { return lowBalance_; }

  // The cells on the horizontal and diagonal lines within three columns of
  // a candidate's landing cell (i, h), each by its place NearCell(dc, dh)
  // for the cell (i + dc, h + dh).
  static constexpr int NearCell(int dc, int dh) { return 8 * (dc + 3) + dh + 3; }
  static constexpr int kNearCells = 8 * 6 + 6 + 1;  // NearCell(3, 3) + 1
  // The lines of the game's line table through a cell (rows 0..11), each as
  // the places of its three other cells in the table's order.
  static constexpr int kLines = 12;
  using Line = std::array<std::uint8_t, 3>;
  const std::array<Line, kLines>& Lines() const { return lines_; }

 private:
  // The empty columns kept beside the real range on either side: as many as
  // one box can widen it by.
  static constexpr int kOuter = 2;
  int left_, right_;
  HeightRecords tallest_;
  int stackSum_ = 0;
  int lowBalance_ = 0;
  // Each column's Game::ColumnThreatScore with the real marks and stacks,
  // by the top (t = 0 the tallest stack's height, t = 1 one higher), player
  // x - 1 and column - kStoreMinCol, from kOuter columns left of the real
  // range to kOuter right of it; and their sums over the real range.
  std::array<std::array<std::array<std::int16_t, kStoreCols>, 2>, 2> scores_;
  std::array<std::array<int, 2>, 2> totals_{};
  std::array<Line, kLines> lines_;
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
  const RealPosition* real;     // taken at the start of the scored pass
};

// Adds the positional terms of the candidate to score, in their fixed order.
// Expects the real position's boxes and threat map; the range is the one in
// force for the candidate. The boxes it tries in (i, h) and (i, h + 1) are
// judged without being written. Leaves the board as it was and the threat map
// changed around column i (the strong player puts the kept marks back).
void EvaluatePosition(Game& game, const Candidate& c, float& score);

}  // namespace potoran
