// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four in a row on the bits of columns: the one place that says which cells
// complete a line of four, for the rules (board_rules.h) and for the winning
// cells the board keeps of every column (board.h).
#include <cstdint>

namespace potoran {

// A column's cells of one value as bits: bit y - kStoreMinRow for height y,
// over every row of the storage.
using ColumnBits = std::uint64_t;

namespace detail {

// Four in a row through the cells of the middle one of seven columns, given
// as same[-3..3]: the cells of each that hold the value tested. Each column's
// bits are shifted so that the cells on a line through a cell of the middle
// column land on that cell's bit; then every four-cell window containing it
// is an AND of the three other columns. FourCells gives every cell of the
// middle column that would complete four (whatever it holds itself),
// FourThrough the answer for the cell at bit b.
// The four-cell windows of one line through every cell of the middle column,
// the other columns' bits already shifted onto the middle one's heights.
// (a3 & a2 & a1) | (a2 & a1 & b1) | (a1 & b1 & b2) | (b1 & b2 & b3), with the
// pairs the windows share taken once.
inline ColumnBits Windows(ColumnBits a3, ColumnBits a2, ColumnBits a1, ColumnBits b1, ColumnBits b2, ColumnBits b3) {
  const ColumnBits left = a2 & a1, right = b1 & b2;
  return (left & (a3 | b1)) | (right & (a1 | b3));
}
inline ColumnBits FourAcross(const ColumnBits* s) { return Windows(s[-3], s[-2], s[-1], s[1], s[2], s[3]); }
// Rising to the right: column col + k holds the line's cell at height h + k.
inline ColumnBits FourRising(const ColumnBits* s) {
  return Windows(s[-3] << 3, s[-2] << 2, s[-1] << 1, s[1] >> 1, s[2] >> 2, s[3] >> 3);
}
// Rising to the left: column col + k at height h - k.
inline ColumnBits FourFalling(const ColumnBits* s) {
  return Windows(s[-3] >> 3, s[-2] >> 2, s[-1] >> 1, s[1] << 1, s[2] << 2, s[3] << 3);
}
// Upright: the tested cell on top of three.
inline ColumnBits FourUpright(const ColumnBits* s) { return (s[0] << 1) & (s[0] << 2) & (s[0] << 3); }

inline ColumnBits FourCells(const ColumnBits* same) {
  return FourAcross(same) | FourRising(same) | FourFalling(same) | FourUpright(same);
}

inline bool FourThrough(const ColumnBits* same, int b) { return (FourCells(same) >> b & 1) != 0; }

// The four-cell windows of one line through every cell of the middle column
// in which at least two of the three other cells are set, the other columns'
// bits shifted as for Windows. Two cells share such a window exactly when
// both lie on one side, or they are a1 with b1 or b2, or a2 with b1: the
// pairs with a1, the rest with a2, and those of the right side.
inline ColumnBits TwoOfThree(ColumnBits a3, ColumnBits a2, ColumnBits a1, ColumnBits b1, ColumnBits b2, ColumnBits b3) {
  const ColumnBits right = b1 | b2;
  return (a1 & (a2 | a3 | right)) | (a2 & (a3 | b1)) | (b1 & b2) | (right & b3);
}

// Every cell of the middle column where a box would make three of a line of
// four across or diagonal, two of the line's other cells held already: the
// only cells where a box can give another cell of those lines a four to
// complete. (Upright, a box does that only on top of two.)
inline ColumnBits ThreeOfFourCells(const ColumnBits* s) {
  return TwoOfThree(s[-3], s[-2], s[-1], s[1], s[2], s[3]) |
         TwoOfThree(s[-3] << 3, s[-2] << 2, s[-1] << 1, s[1] >> 1, s[2] >> 2, s[3] >> 3) |
         TwoOfThree(s[-3] >> 3, s[-2] >> 2, s[-1] >> 1, s[1] << 1, s[2] << 2, s[3] << 3);
}

}  // namespace detail
}  // namespace potoran
