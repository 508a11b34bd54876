#pragma once
// The memo of the forced-win search: 1001 slots in ten buckets of 100, each
// bucket a ring. A slot holds a position column by column from leftCol (so a
// position shifted sideways matches), each column up to and including its
// landing cell. Allocated once with the game and never cleared by a new game.
#include <array>
#include <cstdint>

namespace potoran {

inline constexpr int kMemoSlots = 1001;     // slot 1000 is never written
inline constexpr int kMemoBuckets = 10;
inline constexpr int kMemoBucketSize = 100;
inline constexpr int kMemoHeights = 31;     // heights 0..30
inline constexpr int kMemoOffsets = 61;     // column offsets 0..60 from leftCol

struct MemoTable {
  // memoBoards[y][j][s]: height y, column offset j, slot s.
  std::array<std::array<std::array<std::uint8_t, kMemoSlots>, kMemoOffsets>, kMemoHeights> memoBoards{};
  std::array<std::uint8_t, kMemoSlots> memoKeys{};     // moveNo + searchDepth; 0 never matches
  std::array<std::int16_t, kMemoSlots> memoResults{};  // −1, 0 or 1
  std::array<std::int16_t, 12> memoCursor{};           // next slot per bucket (10, 11 unused)

  // The cell stored at height y of column offset j in slot s (0 where no
  // entry ever wrote it): what a lookup compares the board with.
  std::uint8_t StoredCell(int s, int j, int y) const { return memoBoards[y][j][s]; }

  // Start-up: every bucket's cursor at its first slot.
  void ResetCursors() {
    for (int b = 0; b < 12; ++b) memoCursor[b] = static_cast<std::int16_t>(kMemoBucketSize * b);
  }
};

}  // namespace potoran
