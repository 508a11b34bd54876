// SPDX-License-Identifier: GPL-3.0-or-later
// The board rules that are not on the hot path: the line table, the widening of
// real moves, the storage policy and the height statistics.
#include <algorithm>

#include "core/game.h"

namespace potoran {

// The three other cells of every line of four through a tested cell. Lines
// that reach no row below the tested cell come first, so MakesFour can stop
// early near the ground. Row 13 stays zero and is never used.
void Game::FillLineTable() {
  static constexpr std::int16_t kLines[13][6] = {
      {+3, 0, +2, 0, +1, 0},    {+2, 0, +1, 0, -1, 0},    {+1, 0, -1, 0, -2, 0},
      {-1, 0, -2, 0, -3, 0},    {-3, +3, -2, +2, -1, +1}, {+3, +3, +2, +2, +1, +1},
      {-2, +2, -1, +1, +1, -1}, {+2, +2, +1, +1, -1, -1}, {-1, +1, +1, -1, +2, -2},
      {+1, +1, -1, -1, -2, -2}, {+1, -1, +2, -2, +3, -3}, {-1, -1, -2, -2, -3, -3},
      {0, -1, 0, -2, 0, -3},
  };
  for (int r = 0; r < 13; ++r)
    for (int k = 0; k < 6; ++k) lineTable[r][k] = kLines[r][k];
  for (int k = 0; k < 6; ++k) lineTable[13][k] = 0;
}

// A real move: widens the range when col lies at (or, in gap mode, next to) its
// edge, creating the hidden pointers of the new columns.
void Game::WidenBounds(int col) {
  const int oldLeft = leftCol, oldRight = rightCol;
  const Bounds b = WidenedBounds(col);
  leftCol = static_cast<std::int16_t>(b.left);
  rightCol = static_cast<std::int16_t>(b.right);
  // Each side's new columns from the range outwards, the right side's first;
  // only a one-column step of gap mode on the left (a box next to the left
  // end) comes before the right side's.
  const auto createRight = [&] {
    for (int c = oldRight + 1; c <= b.right; ++c) hooks().CreatePointer(c);
  };
  const auto createLeft = [&] {
    for (int c = oldLeft - 1; c >= b.left; --c) hooks().CreatePointer(c);
  };
  if (splitable && b.left == oldLeft - 1) {
    createLeft();
    createRight();
  } else {
    createRight();
    createLeft();
  }
  pickedCol = static_cast<std::int16_t>(col);
}

bool Game::IsPlayable(int col) const {
  if (col < leftCol || col > rightCol) return false;
  if (StackHeight(col) > kTopRow) return false;
  const Bounds b = WidenedBounds(col);
  return b.left >= kLeftmostCol && b.right <= kRightmostCol;
}

// The tallest stack of the range.
int Game::MaxHeight() const {
  int m = 0;
  for (int c = leftCol; c <= rightCol; ++c) m = std::max(m, StackHeight(c));
  return m;
}

// The tallest stack, and a runner-up that lags two records behind: walking
// the range from the left, each stack taller than all before it is a record,
// and the runner-up is the record before the previous one when the last record
// is met (0 with fewer than three records, and on a range without boxes).
HeightRecords Game::TallestStacks() const {
  int m = 0, previous = 0, runnerUp = 0;
  for (int c = leftCol; c <= rightCol; ++c) {
    const int s = StackHeight(c);
    if (s > m) {
      runnerUp = previous;
      previous = m;
      m = s;
    }
  }
  return {m, runnerUp};
}

// The sum of the stacks divided by one less than the number of columns. While
// the range is column 0 alone there is nothing to divide by; the answer is then
// the height of column 0.
double Game::AverageHeight() const {
  int sum = 0;
  for (int c = leftCol; c <= rightCol; ++c) sum += StackHeight(c);
  return StackAverage(sum, rightCol - leftCol);
}

}  // namespace potoran
