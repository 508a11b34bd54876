// SPDX-License-Identifier: GPL-3.0-or-later
// The memo of the forced-win search. A slot holds the range's columns from
// leftCol, each up to and including its empty landing cell, so the stored
// column also fixes its height; a position shifted sideways matches, and so
// does the left part of a stored position whose further columns were empty.
#include "core/game.h"
#include "core/memo_table.h"
#include "search/forced_win_search.h"

namespace potoran {

namespace {

int MemoKey(const Game& game) { return game.moveNo + game.searchDepth; }
int MemoBucket(int key) { return key % kMemoBuckets; }

// Reads the range into columns; false when the position does not fit the
// memo (MemoFits).
bool ReadRange(const Game& game, MemoPosition& range) {
  range.left = game.leftCol;
  range.right = game.rightCol;
  range.hash = 0;
  range.fits = false;
  range.width = game.rightCol - game.leftCol + 1;
  if (range.width > kMemoOffsets) return false;
  for (int j = 0; j < range.width; ++j) {
    const int x = game.leftCol + j;
    const int top = game.StackHeight(x);
    if (top >= kMemoHeights) return false;
    range.mask[j] = ColumnCodeMask(top);
    range.word[j] = game.board.Code(x) & range.mask[j];
    // Each column's term stands alone, so the terms are computed side by side.
    range.hash ^= (range.word[j] + static_cast<std::uint64_t>(j) * 0x632be59bd9b4e019ull) * 0x9e3779b97f4a7c15ull;
  }
  range.fits = true;
  return true;
}

}  // namespace

bool MemoFits(const Game& game) {
  MemoPosition range;
  return ReadRange(game, range);
}

void MemoStore(Game& game, int r) { MemoStore(game, r, nullptr); }

void MemoStore(Game& game, int r, const MemoPosition* read) {
  MemoPosition fresh;
  const bool same = read && read->left == game.leftCol && read->right == game.rightCol;
  if (!same && !ReadRange(game, fresh)) return;
  const MemoPosition& range = same ? *read : fresh;
  if (!range.fits) return;
  MemoTable& memo = *game.memo;
  const int k = MemoKey(game);
  const int b = MemoBucket(k);
  const int s = memo.memoCursor[b];
  memo.memoKeys[s] = 0;
  std::array<MemoColumn, kMemoOffsets>& slot = memo.memoColumns[s];
  for (int j = 0; j < range.width; ++j) slot[j] = (slot[j] & ~range.mask[j]) | range.word[j];
  memo.memoWidths[s] = static_cast<std::uint8_t>(range.width);
  memo.memoHashes[s] = range.hash;
  memo.memoKeys[s] = static_cast<std::uint8_t>(k);
  memo.memoResults[s] = static_cast<std::int16_t>(r);
  int next = s + 1;
  if (next == kMemoBucketSize * b + kMemoBucketSize) next = kMemoBucketSize * b;
  memo.memoCursor[b] = static_cast<std::int16_t>(next);
}

int MemoLookup(Game& game) {
  MemoPosition range;
  return MemoLookup(game, range, game.leftCol);
}

int MemoLookup(Game& game, MemoPosition& range, int changedCol) {
  if (!ReadRange(game, range)) return 2;
  const MemoTable& memo = *game.memo;
  const int k = MemoKey(game);
  const int b = MemoBucket(k);
  const int first = changedCol >= game.leftCol && changedCol <= game.rightCol ? changedCol - game.leftCol : 0;
  for (int s = kMemoBucketSize * b; s < kMemoBucketSize * b + kMemoBucketSize; ++s) {
    // A slot matches only with its key too; testing the key first spares the
    // comparison of slots that cannot match.
    if (memo.memoKeys[s] != k) continue;
    // Over the slot's own width every column must hold the same stack, so the
    // hashes must agree. A narrower or wider slot is compared cell by cell:
    // its further columns, or what older entries left beyond it, count too.
    if (memo.memoWidths[s] == range.width && memo.memoHashes[s] != range.hash) continue;
    const std::array<MemoColumn, kMemoOffsets>& slot = memo.memoColumns[s];
    // Positions met in one search differ mostly where its latest boxes went.
    if (((slot[first] ^ range.word[first]) & range.mask[first]) != 0) continue;
    int j = 0;
    while (j < range.width && ((slot[j] ^ range.word[j]) & range.mask[j]) == 0) ++j;
    if (j == range.width) return memo.memoResults[s];
  }
  return 2;
}

}  // namespace potoran
