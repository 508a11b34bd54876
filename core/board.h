// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's cells with what is derived from them: the stack height of every
// column, a compact code of every column's cells (the memo of the searches
// compares positions by it) and each player's boxes of every column as bits
// (the four-in-a-row test reads them). Set is the one way to write a cell, and
// it keeps all three in step with the cells, so nothing derived is ever
// patched by hand.
// Nothing here allocates.
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "core/grid.h"

namespace potoran {

// A column's cells at heights 0..kTopRow, two bits a height: bits 2y and
// 2y + 1 hold the value of the cell at height y.
using ColumnCode = std::uint64_t;
inline constexpr int kColumnCodeHeights = kTopRow + 1;
inline constexpr int kColumnCodeBits = 2;
static_assert(kColumnCodeHeights * kColumnCodeBits <= 64, "a column's code fits one word");

// The bits of heights 0..top of a column code.
constexpr ColumnCode ColumnCodeMask(int top) {
  return (ColumnCode{1} << (kColumnCodeBits * (top + 1))) - 1;
}

// A column's cells of one value as bits: bit y - kStoreMinRow for height y,
// over every row of the storage.
using ColumnBits = std::uint64_t;
static_assert(kStoreRows <= 64, "a column's rows fit one word");
inline constexpr int kGroundBit = -kStoreMinRow;  // the bit of height 0

class Board {
 public:
  Board() { Clear(); }

  Cell at(int col, int h) const { return cells_.at(col, h); }
  static constexpr bool InStorage(int col, int h) { return Grid<Cell>::InStorage(col, h); }

  // Writes v into (col, h). Any cell may be written, a trial box above an
  // empty landing cell too; the height stays the first empty height from the
  // ground.
  void Set(int col, int h, Cell v) {
    assert(v >= 0 && v <= 2);  // empty, or a box of player 1 or 2
    cells_.at(col, h) = v;
    const int i = Index(col);
    if (h >= 0 && h < kColumnCodeHeights) {
      ColumnCode& code = codes_[i];
      code = (code & ~(ColumnCode{3} << (kColumnCodeBits * h))) | static_cast<ColumnCode>(v) << (kColumnCodeBits * h);
    }
    const ColumnBits bit = ColumnBits{1} << (h - kStoreMinRow);
    bits_[0][i] = (bits_[0][i] & ~bit) | (v == 1 ? bit : 0);
    bits_[1][i] = (bits_[1][i] & ~bit) | (v == 2 ? bit : 0);
    // The boxes from the ground up, as far as they go without a gap.
    heights_[i] = static_cast<std::int16_t>(std::countr_one((bits_[0][i] | bits_[1][i]) >> kGroundBit));
  }

  // The first empty height of col: its number of boxes, the height of its
  // landing cell.
  int Height(int col) const { return heights_[Index(col)]; }
  // The code of col's cells at heights 0..kTopRow.
  ColumnCode Code(int col) const { return codes_[Index(col)]; }
  // The cells of col holding player p's boxes (p 1 or 2).
  ColumnBits Boxes(int p, int col) const { return bits_[p - 1][Index(col)]; }
  // The same for the columns next to col: result[k] is Boxes(p, col + k).
  const ColumnBits* BoxesAround(int p, int col) const { return &bits_[p - 1][Index(col)]; }

  // Every cell empty.
  void Clear() {
    cells_.Fill(0);
    heights_.fill(0);
    codes_.fill(0);
    for (auto& b : bits_) b.fill(0);
  }

  // The columns first..last as in from, with what is derived from them.
  void CopyColumns(const Board& from, int first, int last) {
    cells_.CopyColumns(from.cells_, first, last);
    for (int c = first; c <= last; ++c) {
      heights_[Index(c)] = from.heights_[Index(c)];
      codes_[Index(c)] = from.codes_[Index(c)];
      for (int p = 0; p < 2; ++p) bits_[p][Index(c)] = from.bits_[p][Index(c)];
    }
  }

  // The same cells (what is derived from them follows).
  bool operator==(const Board& o) const { return cells_ == o.cells_; }

 private:
  static constexpr int Index(int col) { return col - kStoreMinCol; }
  Grid<Cell> cells_;
  std::array<std::int16_t, kStoreCols> heights_;
  std::array<ColumnCode, kStoreCols> codes_;
  std::array<std::array<ColumnBits, kStoreCols>, 2> bits_;
};

}  // namespace potoran
