#pragma once
// The innermost rules of the board: gravity and the four-in-a-row test. They run
// many thousands of times per computer move, so they live here to be inlined,
// work on the fixed tables in place and allocate nothing.
// Included at the end of game.h; do not include directly.

namespace potoran {

// The first empty height of col: its number of boxes and the height of its
// landing cell.
inline int Game::StackHeight(int col) const { return board.Height(col); }

// Whether the value in (col, h) forms four in a row with three cells of one
// line of lineTable. It compares with whatever the cell holds, so four empty
// cells in a line count too: callers first put a box there. Below height 3 the
// lines that would reach under the ground are skipped.
//
// The lines of lineTable through a cell are the four-cell windows of four
// directions that contain it, so the test counts, in each direction, the run
// of equal cells on either side of the tested one: three or more in all make
// a line. Runs never go below the ground row, which skips exactly the lines
// the table skips there, and the vertical line is only the one that has the
// tested cell on top.
inline bool Game::MakesFour(int col, int h) const { return MakesFourWith(col, h, board.at(col, h)); }

// The same test with v in place of the cell's own value: it never reads the
// tested cell, so a probe need not write its trial box there first.
inline bool Game::MakesFourWith(int col, int h, Cell v) const {
  ++stats.makesFourCalls;
  const Cell* const at = board.ptr(col, h);
  constexpr int up = Board::kRowStride;
  // The equal cells next to the tested one, stepping by step, at most `room`
  // of them (three, or the rows left above the ground).
  const auto run = [at, v](int step, int room) {
    int n = 0;
    while (n < room && at[(n + 1) * step] == v) ++n;
    return n;
  };
  const int below = h < 3 ? h : 3;
  if (run(1, 3) + run(-1, 3) >= 3) return true;
  if (run(up + 1, 3) + run(-up - 1, below) >= 3) return true;
  if (run(up - 1, 3) + run(-up + 1, below) >= 3) return true;
  return below == 3 && run(-up, 3) == 3;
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
