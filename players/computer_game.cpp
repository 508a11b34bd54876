// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/computer_game.h"

#include <chrono>

#include "core/game.h"
#include "core/turn_driver.h"
#include "players/choosers.h"

namespace potoran {

int PlayComputerGame(Game& game, int firstKind, int secondKind, std::vector<TimedMove>* moves) {
  UseComputerPlayers(game);
  // Indexed by player code 1 or 2, so slot 0 is only padding.
  const int kinds[3] = {0, firstKind, secondKind};
  game.sente = static_cast<std::int16_t>(firstKind);
  game.gote = static_cast<std::int16_t>(secondKind);
  game.StartGame({.openingBox = true, .exchangeSeats = false});
  bool refused = false;
  while (game.inPlay) {
    const int p = game.SideToMove();
    const auto start = std::chrono::steady_clock::now();
    int col = game.seatChooser(game, kinds[p], p);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The choosers set busy when they start, so it is cleared here before the move is played.
    game.busy = false;
    // Logged before PlayMove, while moveNo still names this move; a replaced column is patched in
    // below.
    if (moves) moves->push_back({game.moveNo, p, kinds[p], col, seconds});
    if (!game.IsPlayable(col)) {
      // The board refuses a chosen column only at the edge of storage; the
      // computer then plays as in the game itself.
      col = NearestPlayable(game, col);
      // The entry already appended stays, so moves then holds one more item than the returned
      // count.
      if (col == kNoColumn) {
        game.EndGame(false);
        refused = true;
        break;
      }
      if (moves) moves->back().column = col;
    }
    game.PlayMove(col);
  }
  // A refused choice leaves moveNo on a move that was not played: refused at move 150, the result
  // is 149.
  return game.Winner() != 0 || !refused ? game.moveNo : game.moveNo - 1;
}

}  // namespace potoran
