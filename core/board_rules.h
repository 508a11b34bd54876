#pragma once
// The innermost rules of the board: gravity and the four-in-a-row test. They run
// many thousands of times per computer move, so they live here to be inlined,
// work on the fixed tables in place and allocate nothing.
// Included at the end of game.h; do not include directly.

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
// directions that contain it. The test gathers, from the bits of the seven
// columns around, the cells holding v along each line through (col, h) as a
// seven-bit row with the tested cell in the middle, and looks for four set
// bits in a row. Cells below the ground never count (for v = 0 they are
// masked off), which skips exactly the lines the table skips there; the
// vertical line is only the one with the tested cell on top.
inline bool Game::MakesFourWith(int col, int h, Cell v) const {
  ++stats.makesFourCalls;
  assert(Board::InStorage(col - 3, h - 3) && Board::InStorage(col + 3, h + 3));
  const auto same = [this, v](int c) -> ColumnBits {
    if (v == 1 || v == 2) return board.Boxes(v, c);
    const ColumnBits boxes = board.Boxes(1, c) | board.Boxes(2, c);
    return v == 0 ? ~boxes & ~((ColumnBits{1} << kGroundBit) - 1) : 0;
  };
  const int b = h + kGroundBit;
  unsigned across = 1u << 3, rising = 1u << 3, falling = 1u << 3;
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) continue;
    const ColumnBits m = same(col + k);
    across |= static_cast<unsigned>(m >> b & 1) << (k + 3);
    rising |= static_cast<unsigned>(m >> (b + k) & 1) << (k + 3);
    falling |= static_cast<unsigned>(m >> (b - k) & 1) << (k + 3);
  }
  const auto four = [](unsigned x) { return (x & x >> 1 & x >> 2 & x >> 3) != 0; };
  return four(across) || four(rising) || four(falling) || (same(col) >> (b - 3) & 7) == 7;
}

// Immediate wins of p over the range and one column beyond each end: a winning
// landing cell counts one, and one more when the cell above it wins too (with
// the landing cell left empty). Sets winCol to the rightmost winning column;
// the board is only read.
inline int Game::CountReach(int p) {
  const Cell box = static_cast<Cell>(p);
  int count = 0;
  for (int c = leftCol - 1; c <= rightCol + 1; ++c) {
    const int h = StackHeight(c);
    if (MakesFourWith(c, h, box)) {
      ++count;
      winCol = static_cast<std::int16_t>(c);
      if (MakesFourWith(c, h + 1, box)) ++count;
    }
  }
  return count > 2 ? 2 : count;
}

// The widening a trial box in col makes; each side is decided from the old
// bounds. Searches undo it by restoring the bounds they saved.
inline void Game::TrialWiden(int col) {
  const int l = leftCol, r = rightCol;
  if (splitable) {
    if (col == r) rightCol = static_cast<std::int16_t>(r + 2);
    else if (col == r - 1) rightCol = static_cast<std::int16_t>(r + 1);
    if (col == l) leftCol = static_cast<std::int16_t>(l - 2);
    else if (col == l + 1) leftCol = static_cast<std::int16_t>(l - 1);
  } else {
    if (col == r) rightCol = static_cast<std::int16_t>(r + 1);
    if (col == l) leftCol = static_cast<std::int16_t>(l - 1);
  }
}

}  // namespace potoran
