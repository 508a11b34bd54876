// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/threat_probes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

namespace potoran {

namespace {

// CountWinsNear with height(c) the first empty height of column c and
// wins(c, y) answering whether p's box in (c, y) would complete four; each
// answer is one four-in-a-row test of the rules.
template <typename Height, typename Wins>
int CountThreatsNear(Game& game, int col, const Height& height, const Wins& wins) {
  int count = 0;
  // The columns of the window that lie in the range, in ascending order.
  const int last = std::min<int>(col + 3, game.rightCol);
  for (int c = std::max<int>(col - 3, game.leftCol); c <= last; ++c) {
    // The trial boxes are never written: the test reads only the cells
    // around the one it asks about.
    const int h = height(c);
    if (wins(c, h)) {
      ++count;
      game.winCol = static_cast<std::int16_t>(c);
      // The opponent can block only by filling the landing cell; does p
      // still win on top of that?
      if (wins(c, h + 1)) ++count;
      if (count > 1) return 2;
    }
  }
  return count;
}

}  // namespace

int CountWinsNear(Game& game, int p, int col) {
  return CountThreatsNear(
      game, col, [&game](int c) { return game.StackHeight(c); },
      [&game, p](int c, int y) { return game.WouldMakeFour(c, y, p); });
}

int ScanReplies(Game& game, int p) {
  const int other = 3 - p;
  game.doubleList.fill(kListEnd);
  int result = 0;
  int n = 0;
  // Every move's CountWinsNear asks about up to seven columns around it. A
  // trial box in (i, h) changes the answer for a cell only when the cell lies
  // on a line of four with it, and then only along that line, so the answers
  // of all the range's columns are taken once, before any trial box, and
  // only that line is asked again.
  const int left = game.leftCol;
  std::array<ColumnBits, kStoreCols> before;
  for (int c = left; c <= game.rightCol; ++c) before[c - left] = game.FourCellsOf(c, p);
  for (int i = game.leftCol; i <= game.rightCol; ++i) {
    const int h = game.StackHeight(i);
    if (WinsOnTop(game, other, i, h)) continue;  // the opponent would complete four on top of p's box

    // The trial box in (i, h) is never written: the questions below read p's
    // boxes of the columns i - 6..i + 6 only, taken here with the box among
    // them, and column i's height with the box on it.
    assert(Board::InStorage(i - 6, 0) && Board::InStorage(i + 6, 0));
    const ColumnBits trial = ColumnBits{1} << (h + kGroundBit);
    std::array<ColumnBits, 13> around;
    std::copy_n(game.board.BoxesAround(p, i - 6), around.size(), around.begin());
    around[6] |= trial;
    const int heightWithBox = std::countr_one((game.board.Boxes(1, i) | game.board.Boxes(2, i) | trial) >> kGroundBit);
    const auto height = [&](int c) { return c == i ? heightWithBox : game.StackHeight(c); };
    const int d = CountThreatsNear(game, i, height, [&](int c, int y) {
      ++game.stats.makesFourCalls;
      const int dc = c - i, dy = y - h;
      if (dc == 0) {
        // The box's own column, above the box: the lines across and diagonal
        // do not read the column itself, and before the box no upright line
        // reached there (the landing cell was empty), so what the column had
        // and the upright line it has now make the answer.
        const ColumnBits upright = detail::FourUpright(&around[6]);
        return ((before[c - left] | upright) >> (y + kGroundBit) & 1) != 0;
      }
      const int bit = y + kGroundBit;
      if (before[c - left] >> bit & 1) return true;  // a box only adds lines
      // Only the lines of the one direction joining the cell to the box can
      // be new.
      const ColumnBits* boxes = &around[c - i + 6];
      const ColumnBits added = dy == 0     ? detail::FourAcross(boxes)
                               : dy == dc  ? detail::FourRising(boxes)
                               : dy == -dc ? detail::FourFalling(boxes)
                                           : 0;
      return (added >> bit & 1) != 0;
    });
    if (d == 2) return 2;
    if (d == 1) {
      if (result == 0) {
        game.replyCol = static_cast<std::int16_t>(i);
        result = 1;
      } else {
        result = 3;
      }
      if (n < kDoubleListColumns) game.doubleList[n++] = static_cast<std::int16_t>(i);
    }
  }
  return result;
}

}  // namespace potoran
