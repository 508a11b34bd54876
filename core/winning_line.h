// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of the four in a row that won a game, for the board view to mark.
// A fixed table of cells and a count: nothing here allocates.
//
// A winning box may complete lines in several directions at once (across,
// upright and both diagonals); every one of them is given. A line longer than
// four is given whole: in each direction every box of the winner that stands
// in an unbroken run with the winning box, up to three cells on either side.
// In a game no run can reach further, since four in a row on one side would
// have ended the game a move earlier; upright, only the three boxes below
// count, as a box can complete a column only from above.
#include <array>
#include <cstdint>

namespace potoran {

class Board;
class Game;

struct BoardCell {
  std::int16_t col = 0;
  std::int16_t h = 0;
  bool operator==(const BoardCell&) const = default;
};

struct WinningCells {
  // The winning box, six more cells in each of the three slanting or level
  // directions and three below it.
  static constexpr int kCapacity = 1 + 3 * 6 + 3;

  std::array<BoardCell, kCapacity> cells = {};
  int count = 0;

  const BoardCell* begin() const { return cells.data(); }
  const BoardCell* end() const { return cells.data() + count; }
  bool empty() const { return count == 0; }
  bool Contains(int col, int h) const;
};

// Every cell of every line of four that the box of player p (1 or 2) at
// (col, h) completes, the box itself first and each cell once; none when it
// completes no line. Only reads the board.
WinningCells FindWinningCells(const Board& board, int col, int h, int p);

// The winning cells of a game that was won, while the board shows the whole
// game (not a step of the review before its last move); none otherwise.
WinningCells FinalWinningCells(const Game& game);

}  // namespace potoran
