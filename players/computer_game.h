// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game between two computer seats, played as the turn driver plays
// it: each side's chooser, and a refused column replaced by the nearest
// playable one. The engine tool's match and the tests that hold fixed matches
// play their games through this one function.
#include <vector>

namespace potoran {

class Game;

// One move of such a game and how long its choice took.
struct TimedMove {
  int moveNo;   // the number of the move
  int player;   // 1 or 2
  int seatKind; // kWeak, kMedium or kStrong
  int column;
  double seconds;
};

// Wires the game to the computer players (UseComputerPlayers), starts a game
// with firstKind in the first seat (moving first, no exchange) and secondKind
// in the second, and plays it to its end. Returns the number of moves
// recorded in moveCols (a refused last choice with no playable column left is
// not a move). When moves is given, each move is appended to it.
int PlayComputerGame(Game& game, int firstKind, int secondKind, std::vector<TimedMove>* moves = nullptr);

}  // namespace potoran
