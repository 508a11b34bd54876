// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A forced win spelled out move by move, for a player who wants to see it:
// the attacker's threats, each forced reply of the defender, and the move
// that makes four.
//
// The line follows the consecutive-threat search (forced_win_search.h) step
// for step: the same forced blocks, the same turn of the tables when a block
// is itself a threat, the attacker's threat moves tried in the same order and
// the same depth limit. It differs where a line must hold for real moves: it
// plays every box as a real move would (the range widened as the move itself
// widens it, never by a line tried before; a move only into a column that
// takes a box), it asks the memo nothing, and it looks at every immediate win
// of both sides over the whole range, not only those near the latest box. So
// every line it gives can be played move by move with Game::PlayMove and ends
// in four in a row, and every move of the losing side is forced or one of
// several replies that all lose.
//
// It works on a copy of the position: the game it is given, its registers,
// its memo and its work counters are left exactly as they were.
#include <span>
#include <vector>

#include "core/game.h"

namespace potoran {

// One move of a line.
struct LineMove {
  int column = 0;
  int height = 0;  // the landing cell the box comes to rest in
  int player = 0;  // 1 or 2
  // For a move of the losing side: how many other replies it had that meet
  // one of the winner's threats just as well (the winner has threats in
  // several columns and wins with another of them). 0 where the reply was the
  // only one that did not lose at once.
  int otherReplies = 0;
  bool operator==(const LineMove&) const = default;
};
using ForcedLine = std::vector<LineMove>;

// The side to move's move that makes four at once, the leftmost column that
// does; empty when it has none it can play.
ForcedLine WinNowLine(const Game& game);

// The line of a forced win that begins with opening, columns played one after
// the other from the game's position, the side to move first; the side that
// plays the last of them is the attacker, and its last move is its threat (or
// two at once). Returns the opening's moves followed by the forced win, or an
// empty line when the attacker has none within the search's depth limit, an
// opening move cannot be played, or the opening lets the other side make four
// at once. An opening move that makes four ends the line there.
ForcedLine ForcedWinLine(const Game& game, std::span<const int> opening);

// The same when the side to move after opening attacks and is still to choose
// its threat: it takes an immediate win if it has one, otherwise the first of
// its threat moves, in the search's order (a move that makes two threats at
// once, then the single threats from the left), whose line wins.
ForcedLine ForcedWinLineAfter(const Game& game, std::span<const int> opening);

}  // namespace potoran
