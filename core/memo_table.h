// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memo of the forced-win search: 1001 slots in ten buckets of 100, each
// bucket a ring. A slot holds a position column by column from leftCol (so a
// position shifted sideways matches), each column up to and including its
// landing cell. Allocated once with the game and never cleared by a new game.
//
// Layout: what one lookup compares sits together. A slot's columns are 62-bit
// words in the board's column code (two bits a height), in 60 consecutive
// 64-bit words: offsets 0..59 in the low 62 bits of words 0..59, offset 60
// (met only by a range 61 columns wide) in the top two bits of words 0..30,
// height y in word y. Storing a column rewrites only its heights up to its
// landing cell; the bits above keep what older entries of the slot left
// there, as the cells of a table of cells would.
//
// An index beside the slots tells a lookup which slots to compare: per
// bucket the slots of each key and of each part of the stacks' hash
// (Board::StacksHash), and per slot its width and its stacks' signatures
// (Board::StackSignatures). A slot as wide as the looked-up range can match
// only with the same hash; a slot of another width is compared whatever its
// hash, since its further columns, or what older entries left beyond it,
// count too. Either can match only where the signatures of all the range's
// columns agree: a stored column matches a board column exactly when its
// cells up to its first empty one are the board column's stack, so each
// offset of a slot has a stack and a signature, beyond the slot's width too.
// For the same reason a range at least kMemoPrefixColumns wide can match
// only a slot whose stacks at the first kMemoPrefixColumns offsets hash as
// the range's do, whatever the slot's width: the index keeps the slots by a
// part of that hash as well.
#include <array>
#include <bit>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/board.h"

namespace potoran {

inline constexpr int kMemoSlots = 1001;     // slot 1000 is never written
inline constexpr int kMemoBuckets = 10;
inline constexpr int kMemoBucketSize = 100;
inline constexpr int kMemoHeights = 31;     // heights 0..30
inline constexpr int kMemoOffsets = 61;     // column offsets 0..60 from leftCol
inline constexpr int kMemoSlotWords = 60;   // a slot's words
inline constexpr int kMemoHashParts = 16;   // the hash's top four bits
inline constexpr int kMemoPrefixColumns = 8;  // the offsets the prefix hash covers
inline constexpr int kMemoPrefixParts = 8;  // the prefix hash's top three bits
inline constexpr int kMemoKeys = 256;       // keys are 8 bits

using MemoColumn = ColumnCode;
static_assert(kMemoHeights == kColumnCodeHeights, "a stored column is a board column's code");
static_assert(kMemoHeights * kColumnCodeBits == 62, "two bits of each word are left for the last offset");
static_assert(kMemoHeights <= kMemoSlotWords && kMemoSlotWords == kMemoOffsets - 1,
              "the last offset's heights fit the top bits of the other offsets' words");

// Some slots of one bucket: bit n for the bucket's slot n (slot 100·b + n).
struct MemoSlotSet {
  std::uint64_t low = 0;   // slots 0..63 of the bucket
  std::uint64_t high = 0;  // slots 64..99
  void Add(int n) { (n < 64 ? low : high) |= std::uint64_t{1} << (n % 64); }
  void Remove(int n) { (n < 64 ? low : high) &= ~(std::uint64_t{1} << (n % 64)); }
  bool operator==(const MemoSlotSet&) const = default;
};

struct MemoTable {
  // memoWords[s]: slot s's columns, as the heading says.
  std::array<std::array<std::uint64_t, kMemoSlotWords>, kMemoSlots> memoWords{};
  std::array<std::uint8_t, kMemoSlots> memoKeys{};    // moveNo + searchDepth; 0 never matches
  std::array<std::int8_t, kMemoSlots> memoResults{};  // −1, 0 or 1
  // The number of columns slot s stored; the bytes past the last slot stay
  // 0, so that a bucket's widths can be read sixteen at a time.
  std::array<std::uint8_t, kMemoSlots + 15> memoWidths{};
  // Bit j: the StackSignature of the stack that slot s holds at offset j,
  // its cells up to its first empty one: those of the latest entry that
  // stored offset j (0, an empty column's, where none did).
  std::array<std::uint64_t, kMemoSlots> memoSignatures{};
  // The HashPart of the stacks slot s stored, and above it (times
  // kMemoHashParts) the PrefixPart of the stacks it holds at offsets
  // 0..kMemoPrefixColumns - 1.
  std::array<std::uint8_t, kMemoSlots> memoParts{};
  std::array<std::int16_t, 12> memoCursor{};  // next slot per bucket (10, 11 unused)

  // The index, derived from what MemoStore wrote. A slot is in it while its
  // key is not 0 and belongs to the slot's bucket.
  std::array<MemoSlotSet, kMemoKeys> slotsByKey{};  // by key, in the key's bucket
  std::array<std::array<MemoSlotSet, kMemoHashParts>, kMemoBuckets> slotsByHash{};  // [b][HashPart]
  std::array<std::array<MemoSlotSet, kMemoPrefixParts>, kMemoBuckets> slotsByPrefix{};  // [b][PrefixPart]

  // The part of the index a stacks' hash falls in.
  static int HashPart(std::uint64_t hash) { return static_cast<int>(hash >> 60); }
  // The same for the hash of the stacks at the first kMemoPrefixColumns
  // offsets (kStackWeights as for the whole range).
  static int PrefixPart(std::uint64_t prefixHash) { return static_cast<int>(prefixHash >> 61); }
  static_assert(kMemoPrefixParts == 8 && kMemoHashParts == 16 && kMemoHashParts * kMemoPrefixParts <= 256,
                "both parts fit a byte");
  int HashPartOf(int s) const { return memoParts[s] % kMemoHashParts; }
  int PrefixPartOf(int s) const { return memoParts[s] / kMemoHashParts; }

  // The slots of bucket b that stored width columns, sixteen widths at a time
  // where the processor compares bytes side by side.
  MemoSlotSet SlotsOfWidth(int b, int width) const {
    MemoSlotSet set;
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi8(static_cast<char>(width));
    const std::uint8_t* widths = &memoWidths[kMemoBucketSize * b];
    for (int n = 0; n < kMemoBucketSize; n += 16) {
      const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(widths + n));
      const auto same = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, want))));
      (n < 64 ? set.low : set.high) |= same << (n % 64);
    }
    set.high &= (std::uint64_t{1} << (kMemoBucketSize - 64)) - 1;
#else
    set = SlotsOfWidthOneByOne(b, width);
#endif
    return set;
  }
  // The same, one slot after the other.
  MemoSlotSet SlotsOfWidthOneByOne(int b, int width) const {
    MemoSlotSet set;
    for (int n = 0; n < kMemoBucketSize; ++n)
      if (memoWidths[kMemoBucketSize * b + n] == width) set.Add(n);
    return set;
  }

  // Slot s's column at offset j: the 62 bits of heights 0..30.
  MemoColumn Column(int s, int j) const {
    const std::array<std::uint64_t, kMemoSlotWords>& w = memoWords[s];
    if (j < kMemoSlotWords) return w[j] & kColumnBitsMask;
    MemoColumn c = 0;
    for (int y = 0; y < kMemoHeights; ++y) c |= (w[y] >> 62) << (kColumnCodeBits * y);
    return c;
  }
  // Writes the heights that mask covers of slot s's column at offset j from
  // column; the other heights keep what they held.
  void WriteColumn(int s, int j, MemoColumn column, MemoColumn mask) {
    std::array<std::uint64_t, kMemoSlotWords>& w = memoWords[s];
    if (j < kMemoSlotWords) {
      w[j] = (w[j] & ~mask) | (column & mask);
      return;
    }
    for (int y = 0; y < kMemoHeights; ++y) {
      const int bit = kColumnCodeBits * y;
      if ((mask >> bit & 3) == 0) continue;
      w[y] = (w[y] & kColumnBitsMask) | (column >> bit & 3) << 62;
    }
  }

  // Whether slot s holds the columns of offsets 0..n - 1 (n at most
  // kMemoSlotWords): for each offset j, stacks[j] at the heights masks[j]
  // covers. Two offsets at a time where the processor has 128-bit words.
  bool HoldsStacks(int s, int n, const MemoColumn* stacks, const MemoColumn* masks) const {
    const std::uint64_t* w = memoWords[s].data();
    std::uint64_t differ = 0;
    int j = 0;
#if defined(__SSE2__)
    __m128i two = _mm_setzero_si128();
    for (; j + 2 <= n; j += 2) {
      const __m128i column = _mm_xor_si128(Load(w + j), Load(stacks + j));
      two = _mm_or_si128(two, _mm_and_si128(column, Load(masks + j)));
    }
    differ = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_or_si128(two, _mm_unpackhi_epi64(two, two))));
#endif
    for (; j < n; ++j) differ |= (w[j] ^ stacks[j]) & masks[j];
    return differ == 0;
  }
  // Writes the columns of offsets 0..n - 1 (n at most kMemoSlotWords) of
  // slot s: for each offset j, stacks[j] (which masks[j] covers) at the
  // heights masks[j] covers; the other heights keep what they held.
  void WriteStacks(int s, int n, const MemoColumn* stacks, const MemoColumn* masks) {
    std::uint64_t* w = memoWords[s].data();
    int j = 0;
#if defined(__SSE2__)
    for (; j + 2 <= n; j += 2) {
      const __m128i kept = _mm_andnot_si128(Load(masks + j), Load(w + j));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(w + j), _mm_or_si128(kept, Load(stacks + j)));
    }
#endif
    for (; j < n; ++j) w[j] = (w[j] & ~masks[j]) | stacks[j];
  }

  // The stack slot s holds at offset j: its column's cells up to and
  // including the first empty one. Every column a store wrote has one (its
  // landing cell), and one never written holds an empty column's.
  MemoColumn StoredStack(int s, int j) const {
    const MemoColumn column = Column(s, j);
    constexpr MemoColumn kLowBitOfEachCell = 0x1555555555555555ull;  // heights 0..30
    const MemoColumn empty = ~(column | column >> 1) & kLowBitOfEachCell;
    if (empty == 0) return column;  // no empty cell: matches no board column, stored by no entry
    return column & ColumnCodeMask(std::countr_zero(empty) / kColumnCodeBits);
  }
  // The hash of the stacks slot s holds at offsets 0..kMemoPrefixColumns - 1.
  std::uint64_t StoredPrefixHash(int s) const {
    std::uint64_t hash = 0;
    for (int j = 0; j < kMemoPrefixColumns; ++j) hash += StoredStack(s, j) * kStackWeights[j];
    return hash;
  }

  // The cell stored at height y of column offset j in slot s (0 where no
  // entry ever wrote it): what a lookup compares the board with.
  std::uint8_t StoredCell(int s, int j, int y) const {
    return static_cast<std::uint8_t>(Column(s, j) >> (kColumnCodeBits * y) & 3);
  }

  // Start-up: every bucket's cursor at its first slot.
  void ResetCursors() {
    for (int b = 0; b < 12; ++b) memoCursor[b] = static_cast<std::int16_t>(kMemoBucketSize * b);
  }

  bool operator==(const MemoTable&) const = default;

 private:
#if defined(__SSE2__)
  static __m128i Load(const std::uint64_t* two) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(two)); }
#endif
  static constexpr std::uint64_t kColumnBitsMask = (std::uint64_t{1} << 62) - 1;
};

// The memo keeps to the size it had when each slot held 61 whole words and a
// 64-bit hash (500,528 bytes): the index takes what the packed columns, the
// smaller results and the dropped hashes free.
static_assert(sizeof(MemoTable) <= 500528, "the memo with its index is no larger than before");

}  // namespace potoran
