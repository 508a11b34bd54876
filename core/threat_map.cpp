// SPDX-License-Identifier: GPL-3.0-or-later
// The threat map: what the boxes placed so far mean for the future. Every real
// move extends it (PlaceBox), undo rebuilds it, and the strong player scores it
// and measures trial boxes against it.
#include <bit>
#include <cassert>
#include <cstdint>

#include "core/game.h"

namespace potoran {

namespace {
// The 18 cells UpdateThreats visits around a box, each on one line of four
// with it: column by column from left to right, the columns to the left from
// top to bottom, those to the right from bottom to top. The box's own column
// is not visited (its only visit, the box itself, is never examined).
constexpr int kVisit[18][2] = {
    {-3, +3}, {-3, 0}, {-3, -3}, {-2, +2}, {-2, 0}, {-2, -2}, {-1, +1}, {-1, 0},  {-1, -1},
    {+1, -1}, {+1, 0}, {+1, +1}, {+2, -2}, {+2, 0}, {+2, +2}, {+3, -3}, {+3, 0}, {+3, +3},
};
constexpr bool WithinReach() {
  for (const auto& d : kVisit)
    if (d[0] == 0 || d[0] < -Game::kThreatReach || d[0] > Game::kThreatReach || (d[1] != 0 && d[1] != d[0] && d[1] != -d[0]))
      return false;
  return true;
}
static_assert(WithinReach(), "the marks of a box stay within the threat reach of its column, on its lines");

// The number of set bits of a word of visited cells, summed in the word: the
// build targets every x86-64, where std::popcount is a library call.
constexpr unsigned CountCells(std::uint32_t v) {
  v = v - ((v >> 1) & 0x55555555u);
  v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0Fu;
  return (v * 0x01010101u) >> 24;
}
static_assert(CountCells(0) == 0 && CountCells(0x3FFFF) == 18 && CountCells(0x20005) == 3);

// The line of kVisit[j] through the box: 0 across, 1 rising to the right,
// 2 rising to the left.
constexpr int LineOf(int j) { return kVisit[j][1] == 0 ? 0 : kVisit[j][1] == kVisit[j][0] ? 1 : 2; }

// The visited cells, as bit j for kVisit[j], in which p's box would complete
// four along one of the three lines through p's box at (col, h), counting
// that box whether it stands on the board or not. A line of four holding
// both cells lies within three columns of the box.
std::uint32_t WinsAlongBox(const Board& board, int p, int col, int h) {
  const ColumnBits* boxes = board.BoxesAround(p, col - 3);
  const int at = h + kGroundBit;
  // Each line's cells three columns either side of the box as bits 0..6,
  // the box in bit 3.
  std::uint32_t line[3] = {1u << 3, 1u << 3, 1u << 3};
  for (int t = -3; t <= 3; ++t) {
    if (t == 0) continue;
    const ColumnBits b = boxes[t + 3];
    line[0] |= static_cast<std::uint32_t>(b >> at & 1) << (t + 3);
    line[1] |= static_cast<std::uint32_t>(b >> (at + t) & 1) << (t + 3);
    line[2] |= static_cast<std::uint32_t>(b >> (at - t) & 1) << (t + 3);
  }
  // The cells of each line that would complete one of its windows of four.
  std::uint32_t four[3];
  for (int l = 0; l < 3; ++l) {
    const std::uint32_t m = line[l];
    four[l] = static_cast<std::uint32_t>(detail::Windows(m << 3, m << 2, m << 1, m >> 1, m >> 2, m >> 3));
  }
  std::uint32_t cells = 0;
#pragma GCC unroll 18
  for (int j = 0; j < 18; ++j) cells |= (four[LineOf(j)] >> (kVisit[j][0] + 3) & 1) << j;
  return cells;
}
}  // namespace

void Game::ClearThreatMap() { threatMap.Fill(kMarkNone); }

// Marks (col, h) and every cell above it up to the top row dead.
void Game::MarkDeadFrom(int col, int h) {
  for (int y = h; y <= kTopRow; ++y) threatMap.at(col, y) = kMarkDead;
}

// Marks the winning cells of p that the box of p at (col, h) takes part in.
// The box need not stand on the board: the cells it visits lie beside its
// column, where its only part is in the lines through it.
// The result is that of the last visited cell that was examined (not a sum):
// base (−1 when the cell above the box carries p's mark, else 0) for a cell that
// does not win, and base + 1, + 3, + 4 or + 6 for one that does.
int Game::UpdateThreats(int col, int h, int p) {
  const int a = 3 - p;
  const auto own = static_cast<std::uint8_t>(p);
  const auto stacked = static_cast<std::uint8_t>(p + 3);
  // The marks of the cells that are examined: none, or the opponent's.
  const unsigned examined = 1u << kMarkNone | 1u << a | 1u << (a + 3);
  // Marks are written only beside the box's column.
  const int base = threatMap.at(col, h + 1) == own ? -1 : 0;
  // Which visited cells would complete four with the box, as bit j for
  // kVisit[j]: the board's winning cells, which may leave the box out, and
  // the lines through the box, unless it makes three of none of their fours
  // (then it gives no cell beside it a new line to complete). And which are
  // examined as the marks stand now.
  const int at = h + kGroundBit;
  std::uint32_t wins = (board.ThreeOfFourCells(p, col) >> at & 1) != 0 ? WinsAlongBox(board, p, col, h) : 0;
  std::uint32_t examinedNow = 0;
  {
    ColumnBits winning[7], taken[7];
    for (int k = 0; k < 7; ++k) {
      if (k == 3) continue;
      winning[k] = board.WinningCells(p, col + k - 3);
      taken[k] = board.Boxes(1, col + k - 3) | board.Boxes(2, col + k - 3);
    }
#pragma GCC unroll 18
    for (int j = 0; j < 18; ++j) {
      const int k = kVisit[j][0] + 3, y = h + kVisit[j][1], bit = y + kGroundBit;
      wins |= static_cast<std::uint32_t>(winning[k] >> bit & 1) << j;
      const unsigned cell = (examined >> threatMap.at(col + kVisit[j][0], y)) & static_cast<unsigned>(y >= 0) &
                            static_cast<unsigned>(~taken[k] >> bit);
      examinedNow |= (cell & 1u) << j;
    }
  }
#ifndef NDEBUG
  // Checked builds ask the lines of the seven columns around each cell, the
  // box in, and look at each cell.
  for (int j = 0; j < 18; ++j) {
    const int x = col + kVisit[j][0], y = h + kVisit[j][1];
    assert(Board::InStorage(x - 3, 0) && Board::InStorage(x + 3, y + 3));
    ColumnBits around[7];
    for (int k = 0; k < 7; ++k) around[k] = board.Boxes(p, x - 3 + k);
    around[3 - kVisit[j][0]] |= ColumnBits{1} << at;
    assert(((wins >> j & 1) != 0) == detail::FourThrough(around + 3, y + kGroundBit));
    const bool cell = (examined >> threatMap.at(x, y) & 1) != 0 && y >= 0 && board.at(x, y) == 0;
    assert(((examinedNow >> j & 1) != 0) == cell);
  }
#endif
  // Mostly no examined cell wins: nothing is marked, and the result is the
  // base when any cell is examined.
  if ((wins & examinedNow) == 0) {
    stats.makesFourCalls += static_cast<std::uint64_t>(CountCells(examinedNow));
    return examinedNow != 0 ? base : 0;
  }
  // Otherwise cell by cell, as the marks written change which later cells
  // are examined.
  int r = 0;
  std::uint64_t tests = 0;  // four-in-a-row tests, one an examined cell
  for (int j = 0; j < 18; ++j) {
    const int x = col + kVisit[j][0];
    const int y = h + kVisit[j][1];
    const int e = threatMap.at(x, y);
    if ((examined >> e & 1) == 0 || y < 0 || board.at(x, y) != 0) continue;

    r = base;
    ++tests;
    // Whether p's box in (x, y) would complete four; the box is never written.
    const bool cellWins = (wins >> j & 1) != 0;
    if (cellWins) {
      const int i = x - kStoreMinCol;
      markedColumns[i / 64] |= std::uint64_t{1} << (i % 64);
      int mark = e + p;
      if (mark == 6) mark = kMarkShared;
      threatMap.at(x, y) = static_cast<std::uint8_t>(mark);
      const int o = base + 1 + (e == a + 3 ? 3 : 0);
      const std::uint8_t below = threatMap.at(x, y - 1);
      const std::uint8_t above = threatMap.at(x, y + 1);
      if (mark == p) {
        if (below == own) {
          threatMap.at(x, y - 1) = stacked;
          threatMap.at(x, -1) = stacked;
          MarkDeadFrom(x, y);
          r = o + 3;
        } else if (above == own || above == kMarkShared) {
          threatMap.at(x, y) = stacked;
          threatMap.at(x, -1) = stacked;
          MarkDeadFrom(x, y + 1);
          r = o + 3;
        } else if (above == stacked) {
          threatMap.at(x, y) = stacked;
          MarkDeadFrom(x, y + 1);
          r = o + 3;
        } else {
          r = o;
        }
      } else {  // shared
        if (below == own) {
          threatMap.at(x, y - 1) = stacked;
          threatMap.at(x, -1) = stacked;
          MarkDeadFrom(x, y);
          r = o + 2;
        } else {
          MarkDeadFrom(x, y + 1);
          r = o;
        }
      }
    }
  }
  stats.makesFourCalls += tests;
  return r;
}

// Between two dead columns at most four apart, every empty cell above both
// lines that rise one row per column from the two dead zones becomes dead.
void Game::SpreadDeadCells() {
  auto highestLive = [this](int c) {
    int y = kTopRow - 1;
    while (threatMap.at(c, y) == kMarkDead) --y;
    return y;
  };
  for (int i = leftCol; i <= rightCol - 1; ++i) {
    if (threatMap.at(i, kTopRow) != kMarkDead || threatMap.at(i + 1, kTopRow) == kMarkDead) continue;
    for (int j = 2; j <= 4; ++j) {
      if (threatMap.at(i + j, kTopRow) != kMarkDead) continue;
      const int a = highestLive(i);
      const int b = highestLive(i + j);
      for (int k = 1; k <= j; ++k)
        for (int l = kTopRow; l > a + k && l > b + j - k; --l)
          if (board.at(i + k, l) == 0) threatMap.at(i + k, l) = kMarkDead;
    }
  }
}

// Scores p's marks against the opponent's, column by column from the landing
// cell up to (not including) the height of the tallest stack. Own marks weigh
// heavily up to the first opponent mark and lightly above it; a dead cell ends
// the column.
int Game::ThreatScore(int p) {
  const int top = MaxHeight();
  int sum = 0;
  for (int j = leftCol; j <= rightCol; ++j) sum += ColumnThreatScore(j, p, top);
  return sum;
}

namespace {
// What each mark 0..7 scores for player 1 and 2 in ThreatScore, up to and
// including the first opponent mark of a column (strong) and above it (weak).
struct MarkWeights {
  std::int8_t strong[8];
  std::int8_t weak[8];
  std::uint8_t opponent;  // the opponent's marks as bits
};
constexpr MarkWeights kMarkWeights[2] = {
    {{0, 3, -2, 0, 9, -8, 0, 0}, {0, 1, -1, 0, 4, -3, 0, 0}, 1 << 2 | 1 << 5},
    {{0, -2, 3, 0, -8, 9, 0, 0}, {0, -1, 1, 0, -3, 4, 0, 0}, 1 << 1 | 1 << 4},
};
}  // namespace

int Game::ColumnThreatScore(int col, int p, int top, int height) const {
  const MarkWeights& w = kMarkWeights[p - 1];
  int sum = 0;
  int i = height;
  for (; i != top; ++i) {
    const int m = threatMap.at(col, i);
    if (m == kMarkDead) return sum;
    assert(m < 8);  // mark 7 never occurs
    sum += w.strong[m];
    if ((w.opponent >> m & 1) != 0) {
      ++i;
      break;
    }
  }
  for (; i != top; ++i) {
    const int m = threatMap.at(col, i);
    if (m == kMarkDead) break;
    assert(m < 8);
    sum += w.weak[m];
  }
  return sum;
}

// Brings the map back in line with the board after undo: clears the marks up to
// the tallest stack and replays the boxes column by column, ground up (not in
// move order, and without the occupied marks).
void Game::RebuildThreats() {
  for (int j = leftCol; j <= rightCol; ++j) {
    const int m = MaxHeight();
    for (int i = 0; i <= m; ++i) {
      if (board.at(j, i) == 0) hooks().EraseCell(j, i);
      threatMap.at(j, i) = kMarkNone;
    }
    threatMap.at(j, kTopRow) = kMarkNone;
  }
  for (int j = leftCol + 1; j <= rightCol - 1; ++j)
    for (int i = 0; i <= MaxHeight() - 1; ++i) {
      const int q = board.at(j, i);
      if (q != 0) UpdateThreats(j, i, q);
    }
  SpreadDeadCells();
  hooks().RefreshView();
}

}  // namespace potoran
