// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The consecutive-threat search: does the attacker, who has just made a threat,
// win by a chain of threats (each forcing the defender's block) before the
// depth limit? It notices too when a forced block turns the tables. Results are
// kept in the memo, keyed by the position.
#include <cstdint>

namespace potoran {

class Game;

// Deeper than this the search gives up on a line (open, 0).
inline constexpr int kSearchDepthLimit = 16;

// p is the attacker, whose latest box is on the board and whose threat cell
// the defender must block is in winCol; searchDepth is 0 after one caller's box,
// 1 after two. Returns 1 when p wins by consecutive threats, -1 when a forced
// block gives the defender a double threat or a winning counter-chain, 0 when
// neither is found. The board and searchDepth are left as found; the range may
// have been widened (the caller restores it).
int SearchForcedWin(Game& game, int p);

// The memo result stored for the current position (range, moveNo and
// searchDepth), or 2 when there is none.
int MemoLookup(Game& game);
// Stores r for the current position in the next slot of its bucket's ring.
void MemoStore(Game& game, int r);

// changedCol, a column of the range that the position is likely to differ
// in from others of the same search (the latest box's), is compared first;
// it changes only how soon a slot that does not match is passed over.
int MemoLookup(Game& game, int changedCol);

// What a lookup worked out of the position (its range, the hash and
// signatures of its stacks) for the store that follows it in the same
// search, at the same position once the deeper searches have taken their
// boxes out again. The store works it out afresh when the range has widened
// since.
struct MemoView {
  bool viewed = false;  // a lookup worked it out
  bool fits = false;    // MemoFits
  int left = 0;
  int width = 0;
  std::uint64_t hash = 0;        // of the range's stacks, Board::StacksHash
  std::uint64_t signatures = 0;  // of the stacks from left, Board::StackSignatures
  // Of the stacks of the first kMemoPrefixColumns columns, for a range at
  // least that wide.
  std::uint64_t prefixHash = 0;
  bool operator==(const MemoView&) const = default;
};
int MemoLookup(Game& game, int changedCol, MemoView& view);
void MemoStore(Game& game, int r, const MemoView& view);

// Whether the current position fits the memo's slots: at most kMemoOffsets
// columns in the range and no stack in it above the top memo row. A position
// that does not fit is never stored and never found.
bool MemoFits(const Game& game);

}  // namespace potoran
