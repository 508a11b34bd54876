// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of four that a winning box completes.
#include "core/winning_line.h"

#include <algorithm>

#include "core/game.h"

namespace potoran {

bool WinningCells::Contains(int col, int h) const {
  return std::find(begin(), end(), BoardCell{static_cast<std::int16_t>(col), static_cast<std::int16_t>(h)}) != end();
}

namespace {

// How far a line of four reaches beside the box that completes it.
constexpr int kLineReach = 3;

// The run of p's boxes from (col, h) one step after another in direction
// (dc, dh), at most kLineReach cells, never below the ground.
int RunLength(const Board& board, int col, int h, int dc, int dh, int p) {
  int n = 0;
  while (n < kLineReach) {
    const int c = col + (n + 1) * dc, y = h + (n + 1) * dh;
    if (y < 0 || board.at(c, y) != p) break;
    ++n;
  }
  return n;
}

void Add(WinningCells& out, int col, int h) {
  if (out.Contains(col, h)) return;
  out.cells[static_cast<std::size_t>(out.count++)] = {static_cast<std::int16_t>(col), static_cast<std::int16_t>(h)};
}

}  // namespace

WinningCells FindWinningCells(const Board& board, int col, int h, int p) {
  WinningCells out;
  // Across, rising to the right, rising to the left: both ways from the box.
  // Upright: the box is the top of its line, so only downwards.
  struct Direction {
    int dc, dh;
    bool bothWays;
  };
  static constexpr Direction kDirections[] = {{1, 0, true}, {1, 1, true}, {1, -1, true}, {0, -1, false}};
  for (const Direction& d : kDirections) {
    const int ahead = RunLength(board, col, h, d.dc, d.dh, p);
    const int behind = d.bothWays ? RunLength(board, col, h, -d.dc, -d.dh, p) : 0;
    if (ahead + behind + 1 < 4) continue;
    if (out.empty()) Add(out, col, h);
    for (int k = -behind; k <= ahead; ++k) Add(out, col + k * d.dc, h + k * d.dh);
  }
  return out;
}

WinningCells FinalWinningCells(const Game& game) {
  const int w = game.FinalMove();
  if (game.inPlay || game.Winner() == 0 || w == 0 || game.moveNo != w) return {};
  const int col = game.moveCols[static_cast<std::size_t>(w)];
  return FindWinningCells(game.board, col, game.StackHeight(col) - 1, game.Winner());
}

}  // namespace potoran
