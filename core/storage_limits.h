// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the board may grow, and how much storage lies around that.
//
// The rules read well past the cells they decide about: MakesFour looks three
// columns and three rows away, CountReach scans one column beyond each end of
// the range and the cell above each landing cell, and the searches widen the
// range by up to two columns for every trial box they stack on the real
// position. Rather than guard every read, the tables carry a margin that no
// sequence of rules can cross, and real moves are kept inside a smaller
// playable area:
//
//  * a real box may land only at heights 0..kTopRow, and only where the range
//    after WidenBounds stays within kLeftmostCol..kRightmostCol
//    (Game::IsPlayable is the one place that decides this);
//  * a search stacks at most kMaxTrialBoxes boxes on a real position, each
//    widening the range by at most two columns, and every rule reads at most
//    kRuleReach columns beside and rows above the cells it tests.
//
// The storage below covers all of that with room to spare.
#include <cstdint>

namespace potoran {

using Cell = std::int16_t;

// The area real moves may use.
inline constexpr int kLeftmostCol = -30;
inline constexpr int kRightmostCol = 30;
inline constexpr int kTopRow = 30;

// Trial boxes a search (with its caller's) can stack on a real position: the
// depth limit of the forced-win search is 16 with two boxes per level, plus the
// chooser's own candidate and reply.
inline constexpr int kMaxTrialBoxes = 22;
// How far beyond a tested cell any rule reads (three cells of a line, plus the
// cell above a landing cell).
inline constexpr int kRuleReach = 4;

// Physical storage of the board and the threat map.
inline constexpr int kStoreMinCol = kLeftmostCol - 2 * kMaxTrialBoxes - kRuleReach - 2;
inline constexpr int kStoreMaxCol = kRightmostCol + 2 * kMaxTrialBoxes + kRuleReach + 2;
inline constexpr int kStoreMinRow = -4;
inline constexpr int kStoreMaxRow = kTopRow + 1 + kMaxTrialBoxes + kRuleReach + 2;
inline constexpr int kStoreCols = kStoreMaxCol - kStoreMinCol + 1;
inline constexpr int kStoreRows = kStoreMaxRow - kStoreMinRow + 1;

// The 200-move record.
inline constexpr int kMaxMoves = 200;

}  // namespace potoran
