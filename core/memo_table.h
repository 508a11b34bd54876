// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memo of the forced-win search: 1001 slots in ten buckets of 100, each
// bucket a ring. A slot holds a position column by column from leftCol (so a
// position shifted sideways matches), each column up to and including its
// landing cell. Allocated once with the game and never cleared by a new game.
//
// Layout: what one lookup compares sits together. A slot's columns are one
// 64-bit word each, in the board's column code (two bits a height), and a
// slot's words are consecutive. Storing a column rewrites
// only its heights up to its landing cell; the bits above keep what older
// entries of the slot left there, as the cells of a table of cells would.
#include <array>
#include <cstdint>

#include "core/board.h"

namespace potoran {

inline constexpr int kMemoSlots = 1001;     // slot 1000 is never written
inline constexpr int kMemoBuckets = 10;
inline constexpr int kMemoBucketSize = 100;
inline constexpr int kMemoHeights = 31;     // heights 0..30
inline constexpr int kMemoOffsets = 61;     // column offsets 0..60 from leftCol

using MemoColumn = ColumnCode;
static_assert(kMemoHeights == kColumnCodeHeights, "a stored column is a board column's code");

struct MemoTable {
  // memoColumns[s][j]: slot s, column offset j.
  std::array<std::array<MemoColumn, kMemoOffsets>, kMemoSlots> memoColumns{};
  std::array<std::uint8_t, kMemoSlots> memoKeys{};     // moveNo + searchDepth; 0 never matches
  std::array<std::int16_t, kMemoSlots> memoResults{};  // −1, 0 or 1
  std::array<std::int16_t, 12> memoCursor{};           // next slot per bucket (10, 11 unused)
  // A quick summary of each slot, derived from what MemoStore wrote: the
  // number of columns it stored and a hash of those columns' stacks. A lookup
  // over a range as wide as a slot's can match only a slot of equal hash.
  std::array<std::uint8_t, kMemoSlots> memoWidths{};
  std::array<std::uint64_t, kMemoSlots> memoHashes{};

  // The cell stored at height y of column offset j in slot s (0 where no
  // entry ever wrote it): what a lookup compares the board with.
  std::uint8_t StoredCell(int s, int j, int y) const {
    return static_cast<std::uint8_t>(memoColumns[s][j] >> (kColumnCodeBits * y) & 3);
  }

  // Start-up: every bucket's cursor at its first slot.
  void ResetCursors() {
    for (int b = 0; b < 12; ++b) memoCursor[b] = static_cast<std::int16_t>(kMemoBucketSize * b);
  }
};

// One cell a byte for every height, offset and slot would take
// kMemoHeights * kMemoOffsets * kMemoSlots bytes; the words take less.
static_assert(sizeof(MemoTable) < std::size_t{kMemoHeights} * kMemoOffsets * kMemoSlots,
              "the memo holds its positions in less memory than a table of cells");

}  // namespace potoran
