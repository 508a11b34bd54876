// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's cells with what is derived from them: the stack height of every
// column, a compact code of every column's cells (the memo of the searches
// compares positions by it), each player's boxes of every column as bits
// (the four-in-a-row test reads them), each player's winning cells of every
// column (the cells where that player's box would complete four, what every
// threat probe asks about) and the cells where a box would make three of a
// four, and the stacks with their hash and signatures (the memo finds its
// candidates by them). Set is the one way to write a cell, and it keeps all
// of them in step with the cells, so nothing derived is ever
// patched by hand.
// Nothing here allocates.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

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

// The stacks' hash. A column's stack is its code up to and including its
// landing cell (heights above kTopRow left out); an empty column's stack is 0.
// The hash of the stacks of columns left..right, as seen from left, is
// the sum over the offsets j of Stack(left + j) * kStackWeights[j], modulo
// 2^64. The weights are powers of one odd number (times an odd number), so
// the board keeps a single sum over all its columns, weighted from the
// storage's left edge, and a multiply by an inverse power moves it to any
// column: one multiply gives the hash of a range that holds every box.
namespace stack_hash {
inline constexpr std::uint64_t kBase = 0x9e3779b97f4a7c15ull;
inline constexpr std::uint64_t kScale = 0x632be59bd9b4e019ull;
// b * Inverse(b) = 1 modulo 2^64 for an odd b (Newton's iteration, each
// step doubling the correct low bits from the three that b itself gives).
constexpr std::uint64_t Inverse(std::uint64_t b) {
  std::uint64_t x = b;
  for (int i = 0; i < 5; ++i) x *= 2 - b * x;
  return x;
}
static_assert(kBase * Inverse(kBase) == 1, "the base has an inverse");
constexpr std::array<std::uint64_t, kStoreCols> Powers(std::uint64_t b, std::uint64_t first) {
  std::array<std::uint64_t, kStoreCols> p{};
  for (std::uint64_t x = first; auto& v : p) {
    v = x;
    x *= b;
  }
  return p;
}
}  // namespace stack_hash
// kStackWeights[j]: the weight of the stack j columns right of a range's left
// edge; kStackShifts[i]: what moves a sum weighted from the storage's left
// edge i columns to the right.
inline constexpr std::array<std::uint64_t, kStoreCols> kStackWeights =
    stack_hash::Powers(stack_hash::kBase, stack_hash::kScale);
inline constexpr std::array<std::uint64_t, kStoreCols> kStackShifts =
    stack_hash::Powers(stack_hash::Inverse(stack_hash::kBase), 1);

// A stack's signature: one bit that depends on every cell of the stack, 0
// for an empty column. Two equal stacks have equal signatures, so a
// signature that differs rules a match out without reading the stacks.
constexpr std::uint64_t StackSignature(ColumnCode stack) { return (stack * 0xd6e8feb86659fd93ull) >> 63; }

// Bits 0..n - 1 of a word (n from 0 to 64).
constexpr std::uint64_t LowBits(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

// A set of columns of the storage, bit i % 64 of word i / 64 for the column
// kStoreMinCol + i, with one more word, always empty, so that the 64 columns
// from any column can be read.
using ColumnSet = std::array<std::uint64_t, (kStoreCols + 63) / 64 + 1>;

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
    const int height = std::countr_one((bits_[0][i] | bits_[1][i]) >> kGroundBit);
    tallColumns_ += (height > kTopRow) - (heights_[i] > kTopRow);
    heights_[i] = static_cast<std::int16_t>(height);
    KeepStack(i);
    assert(InStep(col));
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

  // col's stack: its code up to and including its landing cell, the heights
  // above kTopRow left out.
  ColumnCode Stack(int col) const { return stacks_[Index(col)]; }
  // The same for the columns from col on: result[k] is Stack(col + k).
  const ColumnCode* StacksFrom(int col) const { return &stacks_[Index(col)]; }
  // The heights a column's stack covers, from the ground up to and including
  // its landing cell (no higher than kTopRow), as the bits of its code:
  // result[k] for the column col + k. Two columns hold the same stack when
  // their codes agree under it.
  const ColumnCode* StackMasksFrom(int col) const { return &stackMasks_[Index(col)]; }
  // The hash of the stacks of left..right as seen from left (see
  // kStackWeights), provided that every box stands in those columns
  // (StacksWithin).
  std::uint64_t StacksHash(int left) const { return stacksHash_ * kStackShifts[Index(left)]; }
  // Whether no column outside left..right holds a box.
  bool StacksWithin(int left, int right) const {
    // The outermost columns holding a box.
    std::size_t w = 0;
    while (w < kSetWords && occupied_[w] == 0) ++w;
    if (w == kSetWords) return true;  // no box at all
    const int first = static_cast<int>(64 * w) + std::countr_zero(occupied_[w]);
    w = kSetWords - 1;
    while (occupied_[w] == 0) --w;
    const int last = static_cast<int>(64 * w) + 63 - std::countl_zero(occupied_[w]);
    return first >= Index(left) && last <= Index(right);
  }
  // The signatures of the stacks of left, left + 1, ... as bits 0, 1, ...
  std::uint64_t StackSignatures(int left) const {
    const int i = Index(left);
    const std::uint64_t next = signatures_[i / 64 + 1];
    return signatures_[i / 64] >> (i % 64) | (next << 1) << (63 - i % 64);
  }
  // Whether some column's landing cell lies above kTopRow.
  bool AnyTallStack() const { return tallColumns_ != 0; }
  // Whether what is kept of col (height, code, box bits, stack, the heights
  // it covers, its signature and its place in the sets), the winning and three-of-four
  // cells of the columns beside it and the stacks' hash are what the cells
  // give when worked out afresh. A checked build asks after every write and
  // stops the program at the first difference.
  bool InStep(int col) const;

  // Every cell empty.
  void Clear() {
    cells_.Fill(0);
    heights_.fill(0);
    codes_.fill(0);
    for (auto& b : bits_) b.fill(0);
    wins_.Clear();
    threes_.Clear();
    undo_.Clear();
    stacks_.fill(0);
    stackMasks_.fill(ColumnCodeMask(0));
    stacksHash_ = 0;
    occupied_.fill(0);
    tallColumns_ = 0;
    signatures_.fill(0);
  }

  // The same cells (what is derived from them follows).
  bool operator==(const Board& o) const { return cells_ == o.cells_; }

 private:
  static constexpr int Index(int col) { return col - kStoreMinCol; }
  // The words of a ColumnSet that hold the storage's columns.
  static constexpr std::size_t kSetWords = (kStoreCols + 63) / 64;
  // Column i's stack, its term of the hash and its place in the sets, from
  // its code and height.
  void KeepStack(int i) {
    const int h = heights_[i];
    const ColumnCode mask = ColumnCodeMask(std::min(h, kTopRow));
    const ColumnCode stack = codes_[i] & mask;
    stacksHash_ += (stack - stacks_[i]) * kStackWeights[i];
    stacks_[i] = stack;
    stackMasks_[i] = mask;
    const unsigned w = static_cast<unsigned>(i) / 64, at = static_cast<unsigned>(i) % 64;
    const std::uint64_t others = ~(std::uint64_t{1} << at);
    occupied_[w] = (occupied_[w] & others) | std::uint64_t{h > 0} << at;
    signatures_[w] = (signatures_[w] & others) | StackSignature(stack) << at;
  }

  Grid<Cell> cells_;
  std::array<std::int16_t, kStoreCols> heights_;
  std::array<ColumnCode, kStoreCols> codes_;
  std::array<std::array<ColumnBits, kStoreCols>, 2> bits_;

  // What each player's boxes make of every column's cells, worked out by
  // cells(boxes of the column and the three beside it on either side). A box
  // changes it only in the columns within three of it, and only for the
  // player whose boxes changed, so Set marks just those columns out of date
  // and a column is worked out again when it is next asked about.
  //
  // A word out of date holds every bit (kOutOfDate), so that reading a word
  // is all it takes to know; a column where every cell is such a cell is
  // then just worked out again each time it is asked about.
  template <ColumnBits (*cells)(const ColumnBits*)>
  class Derived {
   public:
    static constexpr int kReach = 3;  // columns a line of four reaches beside a cell
    static constexpr ColumnBits kOutOfDate = ~ColumnBits{0};

    void Clear() {
      for (auto& w : words_) w.fill(0);  // no boxes, no lines
    }
    // A box of p in col was written or taken out: columns col - 3 .. col + 3.
    void Changed(int p, int col) {
      ColumnBits* w = &words_[p - 1][Index(col)];
      for (int k = 0; k <= 2 * kReach; ++k) w[k] = kOutOfDate;
    }
    // The same for the columns beside col only, when col's own word does not
    // depend on the box, and only when marked: otherwise the marks go to a
    // spare block, so that the choice takes no branch.
    void ChangedBeside(int p, int col, bool marked) {
      ColumnBits* w = marked ? &words_[p - 1][Index(col)] : spare_.data();
      for (int k = 0; k < kReach; ++k) w[k] = w[k + kReach + 1] = kOutOfDate;
    }
    // p's word of col gains the cells added (a word out of date stays so).
    void Gained(int p, int col, ColumnBits added) { words_[p - 1][Index(col) + kReach] |= added; }
    // p's cells of col; boxes are p's boxes of every column.
    ColumnBits Of(int p, int col, const ColumnBits* boxes) const {
      const int i = Index(col);
      assert(i >= kReach && i < kStoreCols - kReach);
      ColumnBits& w = words_[p - 1][i + kReach];
      if (w == kOutOfDate) w = cells(boxes + i);
      assert(w == cells(boxes + i));  // checked builds compare with the lines themselves
      return w;
    }
    // Whether p's word of col, unless it is out of date, is what the lines
    // give.
    bool InStep(int p, int col, const ColumnBits* boxes) const {
      const int i = Index(col);
      if (i < kReach || i >= kStoreCols - kReach) return true;  // never asked for
      const ColumnBits w = words_[p - 1][i + kReach];
      return w == kOutOfDate || w == cells(boxes + i);
    }
    // p's words of the columns col - 3 .. col + 3 as they stand, out of date
    // or not, and back.
    using Saved = std::array<ColumnBits, 2 * kReach + 1>;
    void Save(int p, int col, Saved& to) const { std::memcpy(to.data(), &words_[p - 1][Index(col)], sizeof to); }
    void Restore(int p, int col, const Saved& from) {
      std::memcpy(&words_[p - 1][Index(col)], from.data(), sizeof from);
    }

   private:
    // By column index + kReach, so that the columns beside the storage's
    // edges can be marked and kept too.
    mutable std::array<std::array<ColumnBits, kStoreCols + 2 * kReach>, 2> words_{};
    std::array<ColumnBits, 2 * kReach + 1> spare_{};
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
      top_ = top_ == kDepth - 1 ? 0 : top_ + 1;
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
      top_ = top_ == 0 ? kDepth - 1 : top_ - 1;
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
      const int i = Index(col);
      constexpr int reach = Derived<detail::FourCells>::kReach;
      if (i < reach || i >= kStoreCols - reach) {  // the words beside it are never asked for
        BoxesChanged(v, col);
        return;
      }
      // Across and diagonal, col's own words read only the columns beside
      // it, and p's winning cells of those columns change only where the box
      // makes three of a four: col's three-of-four cells tell (out of date,
      // they hold every bit, and all are marked).
      threes_.ChangedBeside(v, col, true);
      wins_.ChangedBeside(v, col, (e.threes[reach] >> (h + kGroundBit) & 1) != 0);
      // Upright, col's winning cells only gain the one on top of three.
      const ColumnBits column = bits_[v - 1][i] | ColumnBits{1} << (h + kGroundBit);
      wins_.Gained(v, col, detail::FourUpright(&column));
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
  std::array<ColumnCode, kStoreCols> stacks_;
  std::array<ColumnCode, kStoreCols> stackMasks_;  // the heights of each stack, StackMasksFrom
  std::uint64_t stacksHash_;
  ColumnSet occupied_;  // columns holding a box at height 0
  int tallColumns_;     // columns whose landing cell lies above kTopRow
  ColumnSet signatures_;  // each column's StackSignature
};

inline bool Board::InStep(int col) const {
  const int i = Index(col);
  int h = 0;
  while (h <= kStoreMaxRow && at(col, h) != 0) ++h;
  ColumnCode code = 0;
  for (int y = 0; y < kColumnCodeHeights; ++y) code |= static_cast<ColumnCode>(at(col, y)) << (kColumnCodeBits * y);
  std::array<ColumnBits, 2> bits{};
  for (int y = kStoreMinRow; y <= kStoreMaxRow; ++y)
    if (at(col, y) != 0) bits[at(col, y) - 1] |= ColumnBits{1} << (y - kStoreMinRow);
  const ColumnCode stack = code & ColumnCodeMask(std::min(h, kTopRow));
  const std::uint64_t bit = std::uint64_t{1} << (i % 64);
  if (heights_[i] != h || codes_[i] != code || bits_[0][i] != bits[0] || bits_[1][i] != bits[1] ||
      stacks_[i] != stack || stackMasks_[i] != ColumnCodeMask(std::min(h, kTopRow)) ||
      ((occupied_[i / 64] & bit) != 0) != (h > 0) ||
      (signatures_[i / 64] >> (i % 64) & 1) != StackSignature(stack))
    return false;
  // The lines of the columns a box in col reaches.
  for (int c = std::max(col - 3, kStoreMinCol); c <= std::min(col + 3, kStoreMaxCol); ++c)
    for (int p = 1; p <= 2; ++p)
      if (!wins_.InStep(p, c, bits_[p - 1].data()) || !threes_.InStep(p, c, bits_[p - 1].data())) return false;
  std::uint64_t hash = 0;
  int tall = 0;
  for (int j = 0; j < kStoreCols; ++j) {
    hash += stacks_[j] * kStackWeights[j];
    tall += heights_[j] > kTopRow;
  }
  return hash == stacksHash_ && tall == tallColumns_;
}

}  // namespace potoran
