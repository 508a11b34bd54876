// The memo of the forced-win search. A slot holds the range's columns from
// leftCol, each up to and including its empty landing cell, so the stored
// column also fixes its height; a position shifted sideways matches, and so
// does the left part of a stored position whose further columns were empty.
#include "search/forced_win_search.h"
#include "search/memo_table.h"

namespace potoran {

namespace {

int MemoKey(const Game& game) { return game.moveNo + game.searchDepth; }
int MemoBucket(int key) { return key % kMemoBuckets; }

}  // namespace

bool MemoFits(const Game& game) {
  const int width = game.rightCol - game.leftCol + 1;
  if (width > kMemoOffsets) return false;
  for (int x = game.leftCol; x <= game.rightCol; ++x)
    if (game.StackHeight(x) >= kMemoHeights) return false;
  return true;
}

void MemoStore(Game& game, int r) {
  if (!MemoFits(game)) return;
  MemoTable& memo = *game.memo;
  const int k = MemoKey(game);
  const int b = MemoBucket(k);
  const int s = memo.memoCursor[b];
  memo.memoKeys[s] = 0;
  for (int j = 0; j <= game.rightCol - game.leftCol; ++j) {
    const int x = game.leftCol + j;
    const int top = game.StackHeight(x);
    for (int y = 0; y <= top; ++y) memo.memoBoards[y][j][s] = static_cast<std::uint8_t>(game.board.at(x, y));
  }
  memo.memoKeys[s] = static_cast<std::uint8_t>(k);
  memo.memoResults[s] = static_cast<std::int16_t>(r);
  int next = s + 1;
  if (next == kMemoBucketSize * b + kMemoBucketSize) next = kMemoBucketSize * b;
  memo.memoCursor[b] = static_cast<std::int16_t>(next);
}

int MemoLookup(Game& game) {
  if (!MemoFits(game)) return 2;
  const MemoTable& memo = *game.memo;
  const int k = MemoKey(game);
  const int b = MemoBucket(k);
  const int width = game.rightCol - game.leftCol + 1;
  std::array<int, kMemoOffsets> tops;
  for (int j = 0; j < width; ++j) tops[j] = game.StackHeight(game.leftCol + j);

  for (int s = kMemoBucketSize * b; s < kMemoBucketSize * b + kMemoBucketSize; ++s) {
    // A slot matches only with its key too; testing the key first spares the
    // cell comparison of slots that cannot match.
    if (memo.memoKeys[s] != k) continue;
    bool same = true;
    for (int j = 0; j < width && same; ++j) {
      const int x = game.leftCol + j;
      for (int y = 0; y <= tops[j]; ++y) {
        if (memo.memoBoards[y][j][s] != game.board.at(x, y)) {
          same = false;
          break;
        }
      }
    }
    if (same) return memo.memoResults[s];
  }
  return 2;
}

}  // namespace potoran
