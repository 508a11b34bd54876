// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The turn driver: a human's click becomes a move, and the computer seats
// whose turn follows answer it. With two computer seats it plays on by itself
// while auto-play is on. It also keeps the reach labels up to date and handles
// the clicks that start it: a column pointer, a reach label, the play and the
// stop image, the reach display toggle.
//
// Everything runs on one thread. A computer chooser lets window events run
// between its candidates (Hooks::PumpEvents), so any command may run in the
// middle of a pass; clearing busy aborts the running choice.
#include <algorithm>

#include "core/game.h"
#include "core/seat_chooser.h"

namespace potoran {

// One pass of the driver, repeated while autoPlay stays on. The computer
// seats' columns come from choose, or when it is null from the chooser the
// game was wired with (Game::seatChooser).
//
// A computer seat to move with neither is a fault of the wiring: checked
// builds stop at an assertion; otherwise that seat makes no move and the pass
// ends there (nothing is placed for it, busy stays clear, auto-play does not
// go round again), so the game waits instead of crashing or spinning.
void AdvanceTurns(Game& game, SeatChooser choose = nullptr);

// Shows each player's reach label exactly when the reach display is on, a game
// is in play and that player has an immediate win; hides both otherwise.
void UpdateReachLabels(Game& game);

// The clicks that start a pass. Pointer and reach-label clicks do nothing at
// all while busy is set (a move is being taken or a computer is choosing).
void ClickPointer(Game& game, int element, SeatChooser choose = nullptr);  // element = column + 100
void ClickReachLabel(Game& game, int player, SeatChooser choose = nullptr);
void ClickPlayImage(Game& game, SeatChooser choose = nullptr);
void ClickStopImage(Game& game);
void ToggleReachDisplay(Game& game);

// The pointers as the end of a pass leaves them: hidden when both seats are
// computers, shown over the landing cells otherwise. A command that stops a
// computer's choice without setting the board up itself (a cancelled new game,
// the immediate-win check) ends the stopped pass with this.
void ShowPointersForNextMove(Game& game);

// The element number of a column's pointer, and back.
inline constexpr int kPointerBase = 100;
constexpr int PointerElement(int col) { return col + kPointerBase; }
constexpr int PointerColumn(int element) { return element - kPointerBase; }

// Whether the side to move sits in a human seat: a pointer click or a key
// then makes its move.
bool HumanToMove(const Game& game);

inline constexpr int kNoColumn = -1000;

// Which way NearestColumn looks from its column.
enum class Toward {
  kEitherSide,  // col itself first, then at each distance the left one first
  kLeft,        // only columns left of col
  kRight,       // only columns right of col
};

// The column of the playable range (leftCol..rightCol) nearest to col, looking
// as toward says, for which wanted(column) holds; kNoColumn when there is none.
// col itself may lie outside the range.
template <class Wanted>
int NearestColumn(const Game& game, int col, Toward toward, Wanted wanted) {
  const bool left = toward != Toward::kRight, right = toward != Toward::kLeft;
  // No column of the range lies farther from col than the range's ends.
  const int reach = std::max(col - game.leftCol, game.rightCol - col);
  auto take = [&](int c) { return c >= game.leftCol && c <= game.rightCol && wanted(c); };
  for (int d = toward == Toward::kEitherSide ? 0 : 1; d <= reach; ++d) {
    if (left && take(col - d)) return col - d;
    if (right && d > 0 && take(col + d)) return col + d;
  }
  return kNoColumn;
}

// The column a computer's refused choice is replaced by: the playable column
// nearest to col, the left one on a tie; kNoColumn when no column is playable.
int NearestPlayable(const Game& game, int col);

}  // namespace potoran
