// SPDX-License-Identifier: GPL-3.0-or-later
// The threat map: what the boxes placed so far mean for the future. Every real
// move extends it (PlaceBox), undo rebuilds it, and the strong player scores it
// and measures trial boxes against it.
#include <array>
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

// The cells around a box at (col, h) as a word of eight bits a column: bit
// 8k + r for the cell of column col + k - 3 at height h + r - 3. The box's
// own column (k = 3) is never visited.
constexpr int CellBit(int dc, int dh) { return 8 * (dc + 3) + dh + 3; }
constexpr int VisitBit(int j) { return CellBit(kVisit[j][0], kVisit[j][1]); }

// The number of set bits of a word of cells, summed in the word: the build
// targets every x86-64, where std::popcount is a library call.
constexpr unsigned CountCells(std::uint64_t v) {
  v = v - ((v >> 1) & 0x5555555555555555u);
  v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<unsigned>((v * 0x0101010101010101u) >> 56);
}
constexpr std::uint64_t VisitedCells() {
  std::uint64_t v = 0;
  for (int j = 0; j < 18; ++j) v |= std::uint64_t{1} << VisitBit(j);
  return v;
}
static_assert(CountCells(0) == 0 && CountCells(VisitedCells()) == 18 && CountCells(~std::uint64_t{0}) == 64,
              "the visited cells are 18 distinct bits");

// The marks of the cells that UpdateThreats for p examines: none, or the
// opponent's.
constexpr unsigned ExaminedMarks(int p) { return 1u << kMarkNone | 1u << (3 - p) | 1u << (6 - p); }
// The same as a table by p - 1 and mark, 1 for an examined mark.
constexpr std::array<std::array<std::uint8_t, 16>, 2> ExaminedTable() {
  std::array<std::array<std::uint8_t, 16>, 2> t{};
  for (int p = 1; p <= 2; ++p)
    for (int m = 0; m < 16; ++m) t[p - 1][m] = static_cast<std::uint8_t>(ExaminedMarks(p) >> m & 1);
  return t;
}
constexpr auto kExamined = ExaminedTable();
static_assert(kMarkDead < 16, "every mark has its entry");

// The cells of a line through the box, bit k for column col + k - 3 (the
// box's own bit 3 left out), as the bits of CellBit: along the box's row,
// rising to the right (column col + t at height h + t), rising to the left
// (at height h - t). A multiply moves each bit to its place, no two of them
// meeting on the way; bit 6 of the last goes on its own, as it would meet bit 0.
constexpr std::uint64_t AcrossCells(std::uint32_t x) {
  return ((x & 0x77u) * 0x0002040810204081ull & 0x0101010101010101ull) << 3;
}
constexpr std::uint64_t RisingCells(std::uint32_t x) { return (x & 0x77u) * 0x0101010101010101ull & 0x0040201008040201ull; }
constexpr std::uint64_t FallingCells(std::uint32_t x) {
  return ((x & 0x37u) * 0x41041041ull & 0x810204081ull) << 6 | static_cast<std::uint64_t>(x >> 6 & 1) << CellBit(3, -3);
}
constexpr bool LineCellsInPlace() {
  for (std::uint32_t x = 0; x < 1024; ++x) {  // the windows reach bit 9
    std::uint64_t across = 0, rising = 0, falling = 0;
    for (int k = 0; k < 7; ++k) {
      if (k == 3 || (x >> k & 1) == 0) continue;
      across |= std::uint64_t{1} << CellBit(k - 3, 0);
      rising |= std::uint64_t{1} << CellBit(k - 3, k - 3);
      falling |= std::uint64_t{1} << CellBit(k - 3, 3 - k);
    }
    if (AcrossCells(x) != across || RisingCells(x) != rising || FallingCells(x) != falling) return false;
  }
  return true;
}
static_assert(LineCellsInPlace(), "each line's cells land on their own bits");

// The visited cells, as the bits of CellBit, in which p's box would complete
// four along one of the three lines through p's box at (col, h), counting
// that box whether it stands on the board or not. A line of four holding
// both cells lies within three columns of the box.
std::uint64_t WinsAlongBox(const Board& board, int p, int col, int h) {
  const ColumnBits* boxes = board.BoxesAround(p, col - 3);
  const int low = h + kGroundBit - 3;  // the bit of height h - 3
  // Each line's cells three columns either side of the box as bits 0..6,
  // the box in bit 3.
  std::uint32_t line[3] = {1u << 3, 1u << 3, 1u << 3};
#pragma GCC unroll 7
  for (int t = -3; t <= 3; ++t) {
    if (t == 0) continue;
    const auto b = static_cast<std::uint32_t>(boxes[t + 3] >> low);  // heights h - 3 .. as bits 0 ..
    line[0] |= (b >> 3 & 1) << (t + 3);
    line[1] |= (b >> (3 + t) & 1) << (t + 3);
    line[2] |= (b >> (3 - t) & 1) << (t + 3);
  }
  // The cells of each line that would complete one of its windows of four.
  std::uint32_t four[3];
  for (int l = 0; l < 3; ++l) {
    const std::uint32_t m = line[l];
    four[l] = static_cast<std::uint32_t>(detail::Windows(m << 3, m << 2, m << 1, m >> 1, m >> 2, m >> 3));
  }
  return AcrossCells(four[0]) | RisingCells(four[1]) | FallingCells(four[2]);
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
  const unsigned examined = ExaminedMarks(p);
  // Marks are written only beside the box's column.
  const int base = threatMap.at(col, h + 1) == own ? -1 : 0;
  // Which visited cells would complete four with the box, as the bits of
  // CellBit: the board's winning cells, which may leave the box out, and
  // the lines through the box, unless it makes three of none of their fours
  // (then it gives no cell beside it a new line to complete). And which are
  // examined as the marks stand now.
  const int at = h + kGroundBit;
  std::uint64_t wins = (board.ThreeOfFourCells(p, col) >> at & 1) != 0 ? WinsAlongBox(board, p, col, h) : 0;
  std::uint64_t examinedNow = 0;
  {
    // The board's words from height h - 3 up, and the heights r of a column
    // at or above the ground.
    const int low = at - 3;
    const unsigned ground = h >= 3 ? 0x7Fu : 0x7Fu << (3 - h) & 0x7Fu;
    const std::uint8_t* examines = kExamined[p - 1].data();
    // The marks around the box, and both players' boxes of the columns from col - 3.
    const std::uint8_t* marksAround = &threatMap.at(col, h);
    constexpr int row = Grid<std::uint8_t>::kRowStride;
    const ColumnBits* ones = board.BoxesAround(1, col - 3);
    const ColumnBits* twos = board.BoxesAround(2, col - 3);
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k) {
      if (k == 3) continue;
      const int dc = k - 3, n = dc < 0 ? -dc : dc, x = col + dc;
      assert(Board::InStorage(x, h - n) && Board::InStorage(x, h + n));
      const unsigned marks = static_cast<unsigned>(examines[marksAround[dc - n * row]]) << (3 - n) |
                             static_cast<unsigned>(examines[marksAround[dc]]) << 3 |
                             static_cast<unsigned>(examines[marksAround[dc + n * row]]) << (3 + n);
      const auto empty = static_cast<unsigned>(~(ones[k] | twos[k]) >> low);
      examinedNow |= static_cast<std::uint64_t>(marks & empty & ground) << (8 * k);
      wins |= (board.WinningCells(p, x) >> low & 0x7F) << (8 * k);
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
    assert(((wins >> VisitBit(j) & 1) != 0) == detail::FourThrough(around + 3, y + kGroundBit));
    const bool cell = (examined >> threatMap.at(x, y) & 1) != 0 && y >= 0 && board.at(x, y) == 0;
    assert(((examinedNow >> VisitBit(j) & 1) != 0) == cell);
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
    const bool cellWins = (wins >> VisitBit(j) & 1) != 0;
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

// p's share of ThreatScore in col from height up to (not including) top.
int ScanColumn(const Grid<std::uint8_t>& map, int col, const MarkWeights& w, int top, int height) {
  int sum = 0;
  for (int i = height; i != top; ++i) {
    const int m = map.at(col, i);
    if (m == kMarkDead) return sum;
    assert(m < 8);  // mark 7 never occurs
    sum += w.strong[m];
    if ((w.opponent >> m & 1) != 0) {
      for (++i; i != top; ++i) {
        const int n = map.at(col, i);
        if (n == kMarkDead) return sum;
        assert(n < 8);
        sum += w.weak[n];
      }
      return sum;
    }
  }
  return sum;
}
}  // namespace

int Game::ColumnThreatScore(int col, int p, int top, int height) const {
  return ScanColumn(threatMap, col, kMarkWeights[p - 1], top, height);
}

std::array<std::array<int, 2>, 2> Game::ColumnThreatScores(int col, int top, int height) const {
  // Both players' scans of ScanColumn side by side: each goes over from its
  // strong weights to its weak ones after its first opponent mark.
  assert(height <= top);
  const std::int8_t* weights[2] = {kMarkWeights[0].strong, kMarkWeights[1].strong};
  int sum[2] = {0, 0};
  int i = height;
  for (; i != top; ++i) {
    const int m = threatMap.at(col, i);
    if (m == kMarkDead) break;
    assert(m < 8);  // mark 7 never occurs
    for (int x = 0; x < 2; ++x) {
      sum[x] += weights[x][m];
      if ((kMarkWeights[x].opponent >> m & 1) != 0) weights[x] = kMarkWeights[x].weak;
    }
  }
  std::array<std::array<int, 2>, 2> scores{};
  const int m = i == top ? threatMap.at(col, top) : static_cast<int>(kMarkDead);
  assert(m < 8 || m == kMarkDead);
  for (int x = 0; x < 2; ++x) {
    scores[x] = {sum[x], m == kMarkDead ? sum[x] : sum[x] + weights[x][m]};
    assert(scores[x][0] == ColumnThreatScore(col, x + 1, top, height));
    assert(scores[x][1] == ColumnThreatScore(col, x + 1, top + 1, height));
  }
  return scores;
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
