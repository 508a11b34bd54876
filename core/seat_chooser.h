// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who picks the column of a computer seat. The turn driver asks for it but
// knows no computer player: whoever wires a game gives it one (the program and
// the engine tool the game's own players, UseComputerPlayers in
// players/choosers.h; tests their own).

namespace potoran {

class Game;

// Chooses a column for player p (1 or 2) with the computer of seat kind
// seatKind (1, 2 or 3).
using SeatChooser = int (*)(Game& game, int seatKind, int p);

}  // namespace potoran
