// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's cells with what is derived from them: the stack height of every
// column, a compact code of every column's cells (the memo of the searches
// compares positions by it), each player's boxes of every column as bits
// (the four-in-a-row test reads them), each player's winning cells of every
// column (the cells where that player's box would complete four, what every
// threat probe asks about) and the cells where a box would make three of a
// four. Set is the one way to write a cell, and it
// keeps all of them in step with the cells, so nothing derived is ever
// patched by hand.
// Nothing here allocates.
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "core/grid.h"
#include "core/line_bits.h"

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

// ColumnBits (line_bits.h): a column's cells of one value, bit y - kStoreMinRow
// for height y.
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
    const Cell old = cells_.at(col, h);
    if (old != v) DerivedWordsChange(col, h, old, v);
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
  // The cells of col in which a box of p (1 or 2) would complete four in a
  // row, whatever they hold themselves, as the bits of Boxes. col must lie
  // three columns inside the storage, as every four-in-a-row test's does.
  ColumnBits WinningCells(int p, int col) const { return wins_.Of(p, col, bits_[p - 1].data()); }
  // The cells of col where a box of p would make three of a line of four
  // across or diagonal (line_bits.h): where else it cannot make a new
  // winning cell beside it.
  ColumnBits ThreeOfFourCells(int p, int col) const { return threes_.Of(p, col, bits_[p - 1].data()); }

  // Every cell empty.
  void Clear() {
    cells_.Fill(0);
    heights_.fill(0);
    codes_.fill(0);
    for (auto& b : bits_) b.fill(0);
    wins_.Clear();
    threes_.Clear();
    undo_.Clear();
  }

  // The columns first..last as in from, with what is derived from them.
  void CopyColumns(const Board& from, int first, int last) {
    cells_.CopyColumns(from.cells_, first, last);
    for (int c = first; c <= last; ++c) {
      heights_[Index(c)] = from.heights_[Index(c)];
      codes_[Index(c)] = from.codes_[Index(c)];
      for (int p = 0; p < 2; ++p) bits_[p][Index(c)] = from.bits_[p][Index(c)];
    }
    // Lines through the copied columns reach three columns beyond them.
    undo_.Clear();
    for (int p = 1; p <= 2; ++p)
      for (int c = first; c <= last; ++c) BoxesChanged(p, c);
  }

  // The same cells (what is derived from them follows).
  bool operator==(const Board& o) const { return cells_ == o.cells_; }

 private:
  static constexpr int Index(int col) { return col - kStoreMinCol; }
  Grid<Cell> cells_;
  std::array<std::int16_t, kStoreCols> heights_;
  std::array<ColumnCode, kStoreCols> codes_;
  std::array<std::array<ColumnBits, kStoreCols>, 2> bits_;

  // What each player's boxes make of every column's cells, worked out by
  // cells(boxes of the column and the three beside it on either side). A box
  // changes it only in the columns within three of it, and only for the
  // player whose boxes changed, so Set marks just those columns out of date
  // and a column is worked out again when it is next asked about.
  template <ColumnBits (*cells)(const ColumnBits*)>
  class Derived {
   public:
    static constexpr int kReach = 3;  // columns a line of four reaches beside a cell

    void Clear() {
      for (auto& w : words_) w.fill(0);  // no boxes, no lines
      for (auto& s : stale_) s.fill(0);
    }
    // A box of p in col was written or taken out: columns col - 3 .. col + 3.
    void Changed(int p, int col) {
      std::uint8_t* s = &stale_[p - 1][Index(col)];
      for (int k = 0; k <= 2 * kReach; ++k) s[k] = 1;
    }
    // p's cells of col; boxes are p's boxes of every column.
    ColumnBits Of(int p, int col, const ColumnBits* boxes) const {
      const int i = Index(col);
      assert(i >= kReach && i < kStoreCols - kReach);
      ColumnBits& w = words_[p - 1][i + kReach];
      std::uint8_t& s = stale_[p - 1][i + kReach];
      if (s != 0) {
        w = cells(boxes + i);
        s = 0;
      }
      assert(w == cells(boxes + i));  // checked builds compare with the lines themselves
      return w;
    }
    // p's words of the columns col - 3 .. col + 3 as they stand, out of date
    // or not, and back.
    struct Saved {
      std::array<ColumnBits, 2 * kReach + 1> words;
      std::array<std::uint8_t, 2 * kReach + 1> stale;
    };
    void Save(int p, int col, Saved& to) const {
      for (int k = 0; k <= 2 * kReach; ++k) {
        to.words[k] = words_[p - 1][Index(col) + k];
        to.stale[k] = stale_[p - 1][Index(col) + k];
      }
    }
    void Restore(int p, int col, const Saved& from) {
      for (int k = 0; k <= 2 * kReach; ++k) {
        words_[p - 1][Index(col) + k] = from.words[k];
        stale_[p - 1][Index(col) + k] = from.stale[k];
      }
    }

   private:
    // Both by column index + kReach, so that the columns beside the
    // storage's edges can be marked and kept too.
    mutable std::array<std::array<ColumnBits, kStoreCols + 2 * kReach>, 2> words_{};
    mutable std::array<std::array<std::uint8_t, kStoreCols + 2 * kReach>, 2> stale_{};
  };
  Derived<detail::FourCells> wins_;
  Derived<detail::ThreeOfFourCells> threes_;
  void BoxesChanged(int p, int col) {
    wins_.Changed(p, col);
    threes_.Changed(p, col);
  }

  // Searches take their trial boxes out in the opposite order to the one
  // they put them in. So every box written into an empty cell keeps what the
  // words of its player around it were before, and taking the latest such
  // box out again puts them back instead of marking them out of date. Any
  // other write (a box taken out of turn, one player's box over the other's)
  // forgets them all; the oldest go first when there are too many.
  struct UndoEntry {
    std::int16_t col = 0, h = 0;
    std::uint8_t p = 0;
    Derived<detail::FourCells>::Saved wins;
    Derived<detail::ThreeOfFourCells>::Saved threes;
  };
  class UndoLog {
   public:
    void Clear() { count_ = 0; }
    UndoEntry& Push() {
      top_ = (top_ + 1) % kDepth;
      if (count_ < kDepth) ++count_;
      return entries_[top_];
    }
    // The latest entry, when it is the box of p in (col, h); null otherwise.
    const UndoEntry* Latest(int col, int h, int p) const {
      if (count_ == 0) return nullptr;
      const UndoEntry& e = entries_[top_];
      return e.col == col && e.h == h && e.p == p ? &e : nullptr;
    }
    void Pop() {
      top_ = (top_ + kDepth - 1) % kDepth;
      --count_;
    }

   private:
    // More than the trial boxes a search stacks on a real position.
    static constexpr int kDepth = 2 * kMaxTrialBoxes;
    std::array<UndoEntry, kDepth> entries_;
    int top_ = 0, count_ = 0;
  };
  UndoLog undo_;

  void DerivedWordsChange(int col, int h, Cell old, Cell v) {
    if (old == 0) {
      UndoEntry& e = undo_.Push();
      e.col = static_cast<std::int16_t>(col);
      e.h = static_cast<std::int16_t>(h);
      e.p = static_cast<std::uint8_t>(v);
      wins_.Save(v, col, e.wins);
      threes_.Save(v, col, e.threes);
      BoxesChanged(v, col);
      return;
    }
    if (v == 0) {
      if (const UndoEntry* e = undo_.Latest(col, h, old)) {
        wins_.Restore(old, col, e->wins);
        threes_.Restore(old, col, e->threes);
        undo_.Pop();
        return;
      }
    }
    undo_.Clear();
    BoxesChanged(old, col);
    if (v != 0) BoxesChanged(v, col);
  }
};

}  // namespace potoran
