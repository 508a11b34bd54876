// SPDX-License-Identifier: GPL-3.0-or-later
// The memo of the forced-win search. A slot holds the range's columns from
// leftCol, each up to and including its empty landing cell, so the stored
// column also fixes its height; a position shifted sideways matches, and so
// does the left part of a stored position whose further columns were empty.
//
// A lookup compares the same slots in the same order as a walk through the
// whole bucket would, and so finds the same first match: it passes over only
// slots that cannot match, those of another key, those as wide as the range
// whose hash part differs, and those whose stacks' signatures differ in a
// column of the range. It reads the range's columns only to
// compare a candidate, and a store only to write them.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "core/game.h"
#include "core/memo_table.h"
#include "search/forced_win_search.h"

namespace potoran {

namespace {

// False when the position does not fit the memo (MemoFits).
bool ViewPosition(const Game& game, MemoView& view) {
  const Board& board = game.board;
  view.viewed = true;
  view.fits = false;
  view.left = game.leftCol;
  view.width = game.rightCol - game.leftCol + 1;
  if (view.width > kMemoOffsets) return false;
  view.signatures = board.StackSignatures(game.leftCol);
  if (board.StacksWithin(game.leftCol, game.rightCol)) {
    // Every box in the range, a tall stack too.
    if (board.AnyTallStack()) return false;
    view.hash = board.StacksHash(game.leftCol);
  } else {
    // A box outside the range (never after a real move): the range's own sum.
    view.hash = 0;
    for (int j = 0; j < view.width; ++j) {
      const int x = game.leftCol + j;
      if (board.Height(x) >= kMemoHeights) return false;
      view.hash += board.Stack(x) * kStackWeights[j];
    }
  }
  if (view.width >= kMemoPrefixColumns) {
    const MemoColumn* stacks = board.StacksFrom(view.left);
    std::uint64_t prefixHash = 0;
    for (int j = 0; j < kMemoPrefixColumns; ++j) prefixHash += stacks[j] * kStackWeights[j];
    view.prefixHash = prefixHash;
  }
  view.fits = true;
  return true;
}

// The view a lookup left, when the range is still the one it saw; the
// position afresh otherwise.
bool KeptView(const Game& game, const MemoView& kept, MemoView& view) {
  if (kept.viewed && kept.left == game.leftCol && kept.width == game.rightCol - game.leftCol + 1) {
    view = kept;
#ifndef NDEBUG
    MemoView fresh;
    ViewPosition(game, fresh);
    assert(fresh.fits == view.fits && (!fresh.fits || fresh == view));
#endif
    return view.fits;
  }
  return ViewPosition(game, view);
}

// LowBits for a width of the memo (below 64), without LowBits' test of 64.
constexpr std::uint64_t WidthBits(int width) { return (std::uint64_t{1} << width) - 1; }
static_assert(kMemoOffsets < 64, "a slot's width has a bit of its own in a word");

int MemoKey(const Game& game) { return game.moveNo + game.searchDepth; }
int MemoBucket(int key) { return key % kMemoBuckets; }

// Whether slot s holds the viewed position: every column of the range equal
// to the slot's at the same offset, from the ground up to and including the
// range's landing cell. The column at offset first is compared first.
bool SlotMatches(const MemoTable& memo, int s, const Board& board, const MemoView& view, int first) {
  const MemoColumn* stacks = board.StacksFrom(view.left);
  const MemoColumn* masks = board.StackMasksFrom(view.left);
  const auto same = [&](int j) { return ((memo.Column(s, j) ^ stacks[j]) & masks[j]) == 0; };
  if (!same(first)) return false;
  const int inWords = std::min(view.width, kMemoSlotWords);
  return memo.HoldsStacks(s, inWords, stacks, masks) && (inWords == view.width || same(kMemoSlotWords));
}

// Takes slot s of bucket b out of the index, as it was before being rewritten.
void Unindex(MemoTable& memo, int s, int b) {
  const int key = memo.memoKeys[s];
  if (key == 0 || MemoBucket(key) != b) return;
  const int n = s - kMemoBucketSize * b;
  memo.slotsByKey[key].Remove(n);
  memo.slotsByHash[b][memo.HashPartOf(s)].Remove(n);
  memo.slotsByPrefix[b][memo.PrefixPartOf(s)].Remove(n);
}

}  // namespace

bool MemoFits(const Game& game) {
  MemoView view;
  return ViewPosition(game, view);
}

void MemoStore(Game& game, int r) { MemoStore(game, r, MemoView{}); }

void MemoStore(Game& game, int r, const MemoView& kept) {
  MemoView view;
  if (!KeptView(game, kept, view)) return;
  MemoTable& memo = *game.memo;
  const int k = MemoKey(game);
  const int b = MemoBucket(k);
  const int s = memo.memoCursor[b];
  Unindex(memo, s, b);
  memo.memoKeys[s] = 0;
  const MemoColumn* stacks = game.board.StacksFrom(view.left);
  const MemoColumn* masks = game.board.StackMasksFrom(view.left);
  const int inWords = std::min(view.width, kMemoSlotWords);
  memo.WriteStacks(s, inWords, stacks, masks);
  if (inWords < view.width) memo.WriteColumn(s, kMemoSlotWords, stacks[kMemoSlotWords], masks[kMemoSlotWords]);
  memo.memoWidths[s] = static_cast<std::uint8_t>(view.width);
  // The stacks of the offsets beyond the range stay what older entries left.
  const std::uint64_t rangeBits = WidthBits(view.width);
  memo.memoSignatures[s] = (memo.memoSignatures[s] & ~rangeBits) | (view.signatures & rangeBits);
  // The offsets of the prefix that the range does not reach keep the stacks
  // of older entries.
  const std::uint64_t prefixHash = view.width >= kMemoPrefixColumns ? view.prefixHash : memo.StoredPrefixHash(s);
  assert(prefixHash == memo.StoredPrefixHash(s));
  memo.memoParts[s] = static_cast<std::uint8_t>(MemoTable::HashPart(view.hash) +
                                                kMemoHashParts * MemoTable::PrefixPart(prefixHash));
  memo.memoKeys[s] = static_cast<std::uint8_t>(k);
  memo.memoResults[s] = static_cast<std::int8_t>(r);
  // A key beyond 8 bits is stored cut short and so can never be found, and
  // key 0 marks a slot that never matches.
  if (k > 0 && k < kMemoKeys) {
    const int n = s - kMemoBucketSize * b;
    memo.slotsByKey[k].Add(n);
    memo.slotsByHash[b][memo.HashPartOf(s)].Add(n);
    memo.slotsByPrefix[b][memo.PrefixPartOf(s)].Add(n);
  }
  int next = s + 1;
  if (next == kMemoBucketSize * b + kMemoBucketSize) next = kMemoBucketSize * b;
  memo.memoCursor[b] = static_cast<std::int16_t>(next);
}

int MemoLookup(Game& game) { return MemoLookup(game, game.leftCol); }

int MemoLookup(Game& game, int changedCol) {
  MemoView view;
  return MemoLookup(game, changedCol, view);
}

int MemoLookup(Game& game, int changedCol, MemoView& view) {
  // A key that no slot can hold (a game past move 255) is answered before
  // the position is viewed.
  const int k = MemoKey(game);
  if (k <= 0 || k >= kMemoKeys) return 2;
  const MemoTable& memo = *game.memo;
  const int b = MemoBucket(k);
  if (!ViewPosition(game, view)) return 2;
  const MemoSlotSet& byKey = memo.slotsByKey[k];
  const MemoSlotSet sameWidth = memo.SlotsOfWidth(b, view.width);
  const MemoSlotSet& sameHash = memo.slotsByHash[b][MemoTable::HashPart(view.hash)];
  const int first = changedCol >= game.leftCol && changedCol <= game.rightCol ? changedCol - game.leftCol : 0;
  // A range as wide as the prefix or wider: only slots of its prefix part.
  MemoSlotSet samePrefix = {~std::uint64_t{0}, ~std::uint64_t{0}};
  if (view.width >= kMemoPrefixColumns) samePrefix = memo.slotsByPrefix[b][MemoTable::PrefixPart(view.prefixHash)];
  const std::uint64_t candidates[2] = {byKey.low & samePrefix.low & (~sameWidth.low | sameHash.low),
                                       byKey.high & samePrefix.high & (~sameWidth.high | sameHash.high)};
  // First the signatures of every candidate, without a branch per slot (the
  // few that agree are unforeseeable among the many that do not), then the
  // columns of those that agree, in ascending slot order.
  const std::uint64_t rangeBits = WidthBits(view.width);
  const std::uint64_t* signatures = &memo.memoSignatures[kMemoBucketSize * b];
  std::array<std::uint8_t, kMemoBucketSize> agreeing;  // by place in the bucket, ascending
  std::size_t count = 0;
  for (std::size_t half = 0; half < 2; ++half) {
    const std::uint64_t* halfSignatures = signatures + 64 * half;
    for (std::uint64_t rest = candidates[half]; rest != 0; rest &= rest - 1) {
      const auto n = static_cast<std::size_t>(std::countr_zero(rest));
      const std::uint64_t differ = (halfSignatures[n] ^ view.signatures) & rangeBits;
      agreeing[count] = static_cast<std::uint8_t>(64 * half + n);
      count += differ == 0;
    }
  }
  for (std::size_t a = 0; a < count; ++a) {
    const int s = kMemoBucketSize * b + agreeing[a];
    if (SlotMatches(memo, s, game.board, view, first)) return memo.memoResults[s];
  }
  return 2;
}

}  // namespace potoran
