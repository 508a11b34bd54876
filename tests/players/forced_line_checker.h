// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a line is a forced win, judged by the board's rules alone: the
// line is played with PlayMove on a game of its own, and before every move
// the immediate wins of both sides are counted by putting a box into each
// landing cell and asking MakesFour. No search is asked anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "search/forced_win_line.h"

namespace potoran::testing {

// A game of two humans after the moves, without the opening box.
inline void ReplayLineMoves(Game& game, const std::vector<int>& moves, bool gap) {
  game.splitable = gap;
  game.StartGame({.openingBox = false, .exchangeSeats = false});
  for (int col : moves) ASSERT_TRUE(game.PlayMove(col)) << "move " << game.moveNo << " in column " << col;
}

// The playable columns in which a box of p completes four at once.
inline std::vector<int> WinningColumns(Game& game, int p) {
  std::vector<int> columns;
  for (int c = game.leftCol; c <= game.rightCol; ++c) {
    if (!game.IsPlayable(c)) continue;
    const int h = game.StackHeight(c);
    game.board.Set(c, h, static_cast<Cell>(p));
    if (game.MakesFour(c, h)) columns.push_back(c);
    game.board.Set(c, h, 0);
  }
  return columns;
}

inline bool Contains(const std::vector<int>& v, int x) {
  for (int y : v)
    if (y == x) return true;
  return false;
}

// What a line went through, for a test that wants its case to show it.
struct LineTraits {
  int counterThreats = 0;  // the winner's moves that answer a threat of the loser
  int widenings = 0;       // moves that widened the range
  int otherReplies = 0;    // summed over the loser's moves
};

// The line, played from the position after moves, is a forced win for
// winner: the sides alternate from the side to move; before every move of
// the loser, the loser cannot make four and the winner has an immediate win
// that the move blocks (otherReplies counting the winner's other winning
// columns); every other move of the winner blocks the loser's only immediate
// win or, when the loser has none, makes a threat; only the last move makes
// four. With quietFirst the first move is the loser's, made while neither
// side threatens.
inline ::testing::AssertionResult IsForcedWin(const std::vector<int>& moves, bool gap, const ForcedLine& line,
                                              int winner, bool quietFirst, LineTraits* traits = nullptr) {
  LineTraits seen;
  Game g;
  ReplayLineMoves(g, moves, gap);
  if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the position cannot be set up";
  const int loser = 3 - winner;
  if (line.empty()) return ::testing::AssertionFailure() << "an empty line";
  for (std::size_t k = 0; k < line.size(); ++k) {
    const LineMove& m = line[k];
    auto fail = [&](const std::string& why) {
      return ::testing::AssertionFailure() << "move " << k << " (column " << m.column << ", player " << m.player
                                           << "): " << why;
    };
    if (!g.inPlay) return fail("the game is already over");
    if (m.player != g.SideToMove()) return fail("not the side to move: the sides must alternate");
    if (!g.IsPlayable(m.column)) return fail("the column takes no box");
    if (m.height != g.StackHeight(m.column)) return fail("not the landing cell");
    const std::vector<int> winnerWins = WinningColumns(g, winner);
    const std::vector<int> loserWins = WinningColumns(g, loser);
    const bool last = k + 1 == line.size();
    if (m.player == loser) {
      if (!loserWins.empty()) return fail("the losing side could make four at once");
      if (k == 0 && quietFirst) {
        if (!winnerWins.empty()) return fail("the first move must come before any threat");
      } else {
        if (winnerWins.empty()) return fail("the winner made no threat, so nothing forces this reply");
        if (!Contains(winnerWins, m.column)) return fail("the reply does not block the winner's threat");
        if (m.otherReplies != static_cast<int>(winnerWins.size()) - 1) return fail("wrong count of other replies");
      }
      if (last) return fail("the line ends with the losing side's move");
      seen.otherReplies += m.otherReplies;
    } else if (!last) {
      if (!loserWins.empty()) {
        if (loserWins.size() > 1) return fail("the loser has two wins: the line lost");
        if (loserWins[0] != m.column) return fail("the loser's threat is not answered");
        ++seen.counterThreats;
      }
      if (m.otherReplies != 0) return fail("the winner's move counts other replies");
    }
    const int h = m.height, left = g.leftCol, right = g.rightCol;
    if (!g.PlayMove(m.column)) return fail("PlayMove refused the move");
    if (g.leftCol != left || g.rightCol != right) ++seen.widenings;
    const bool four = g.MakesFour(m.column, h);
    if (four != last) return fail(four ? "four in a row before the line ends" : "the last move does not make four");
    if (!last && m.player == winner && loserWins.empty() && WinningColumns(g, winner).empty())
      return fail("the winner's move makes no threat");
  }
  if (g.inPlay || g.Winner() != winner) return ::testing::AssertionFailure() << "the line does not win the game";
  if (traits) *traits = seen;
  return ::testing::AssertionSuccess();
}

}  // namespace potoran::testing
