// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The innermost rules of the board: gravity and the four-in-a-row test. They run
// many thousands of times per computer move, so they live here to be inlined,
// work on the fixed tables in place and allocate nothing.
// Included at the end of game.h; do not include directly.

#include <algorithm>
#include <cassert>

namespace potoran {

// The first empty height of col: its number of boxes and the height of its
// landing cell.
inline int Game::StackHeight(int col) const { return board.Height(col); }

// Whether the value in (col, h) forms four in a row with three cells of one
// line of lineTable. It compares with whatever the cell holds, so four empty
// cells in a line count too: callers first put a box there. Below height 3 the
// lines that would reach under the ground are skipped.
inline bool Game::MakesFour(int col, int h) const { return MakesFourWith(col, h, board.at(col, h)); }

// The same test with v in place of the cell's own value: it never reads the
// tested cell, so a probe need not write its trial box there first.
//
// The lines of lineTable through a cell are the four-cell windows of four
// directions that contain it, tested here on the bits of the seven columns
// around it. Cells below the ground never count (for v = 0 they are masked
// off), which skips exactly the lines the table skips there; the vertical
// line is only the one with the tested cell on top.
inline bool Game::MakesFourWith(int col, int h, Cell v) const {
  if (v == 1 || v == 2) return WouldMakeFour(col, h, v);
  ++stats.makesFourCalls;
  if (v != 0) return false;  // no cell holds any other value
  constexpr ColumnBits kBelowGround = (ColumnBits{1} << kGroundBit) - 1;
  ColumnBits empty[7];
  for (int k = -3; k <= 3; ++k) empty[k + 3] = ~(board.Boxes(1, col + k) | board.Boxes(2, col + k)) & ~kBelowGround;
  return detail::FourThrough(empty + 3, h + kGroundBit);
}

// MakesFourWith for a box of player p (1 or 2): what every probe asks.
inline bool Game::WouldMakeFour(int col, int h, int p) const {
  ++stats.makesFourCalls;
  assert(Board::InStorage(col - 3, h - 3) && Board::InStorage(col + 3, h + 3));
  return (board.WinningCells(p, col) >> (h + kGroundBit) & 1) != 0;
}

// Immediate wins of p over the range and one column beyond each end: a winning
// landing cell counts one, and one more when the cell above it wins too (with
// the landing cell left empty). Sets winCol to the rightmost winning column;
// the board is only read.
inline int Game::CountReach(int p) {
  int count = 0;
  const int found = ScanReach(p, leftCol - 1, rightCol + 1, count);
  CountReachTests(found);
  return count > 2 ? 2 : count;
}

// CountReach's scan of the columns first..last: adds their immediate wins to
// count and names the rightmost in winCol. The result is the number of
// winning landing cells, each of which costs a second test.
inline int Game::ScanReach(int p, int first, int last, int& count) {
  int found = 0;
  for (int c = first; c <= last; ++c) {
    const int h = StackHeight(c);
    assert(Board::InStorage(c - 3, h - 3) && Board::InStorage(c + 3, h + 4));
    const ColumnBits wins = board.WinningCells(p, c) >> (h + kGroundBit);
    if ((wins & 1) != 0) {
      ++count;
      ++found;
      winCol = static_cast<std::int16_t>(c);
      if ((wins & 2) != 0) ++count;
    }
  }
  return found;
}

inline int Game::CountReachNear(int p, int col, Bounds before) {
#ifndef NDEBUG
  const std::int16_t winColBefore = winCol;
  const SearchStats statsBefore = stats;
  const int full = CountReach(p);
  const std::int16_t fullWinCol = winCol;
  winCol = winColBefore;
  stats = statsBefore;
#endif
  // The columns within reach of col, and those the scan has gained, in
  // ascending order: no other column can win.
  int count = 0, found = 0;
  int next = leftCol - 1;
  auto scan = [&](int first, int last) {
    first = std::max(first, next);
    if (first > last) return;
    found += ScanReach(p, first, last, count);
    next = last + 1;
  };
  scan(leftCol - 1, before.left - 2);
  scan(col - kLineReach, std::min(col + kLineReach, rightCol + 1));
  scan(before.right + 2, rightCol + 1);
  CountReachTests(found);
  count = count > 2 ? 2 : count;
  assert(count == full && winCol == fullWinCol);
  return count;
}

// The widening rule of every box, real or trial. Each side is decided from
// the old bounds: a box in a side's outermost column widens that side by one
// column, in gap mode by two; in gap mode a box in the column next to the
// outermost one widens that side by one. No box narrows the range, and the
// rule does not look at the storage: whether a real box may widen that far is
// IsPlayable's question, and the storage has room for every search's trial
// boxes.
//
// Real moves and trial boxes differ in one position only: in gap mode a box
// next to both ends at once (the middle of a three-column range, met when gap
// mode is switched on over one) widens the right side alone for a real move,
// both sides for a trial box.
inline Bounds Game::WidenedBounds(int col, Widening kind) const {
  const int l = leftCol, r = rightCol;
  const int edgeStep = splitable ? 2 : 1;
  const bool nextToRight = splitable && col == r - 1;
  const bool nextToLeft = splitable && col == l + 1 && (kind == Widening::kTrialBox || !nextToRight);
  Bounds b{l, r};
  if (col == r) b.right = r + edgeStep;
  else if (nextToRight) b.right = r + 1;
  if (col == l) b.left = l - edgeStep;
  else if (nextToLeft) b.left = l - 1;
  return b;
}

// The widening a trial box in col makes. Searches undo it by restoring the
// bounds they saved.
inline void Game::TrialWiden(int col) {
  const Bounds b = WidenedBounds(col, Widening::kTrialBox);
  leftCol = static_cast<std::int16_t>(b.left);
  rightCol = static_cast<std::int16_t>(b.right);
}

}  // namespace potoran
