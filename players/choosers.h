// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three computer players. Each takes the player code p (1 or 2) of the side
// to move and returns a column within leftCol..rightCol. Each sets busy when it
// starts; when another command clears busy during one of its pauses
// (PumpEvents), it stops at once and its column means nothing. On a normal
// return the board, the threat map and the range are as at the call.
namespace potoran {

class Game;

int ChooseWeak(Game& game, int p);    // 弱
int ChooseMedium(Game& game, int p);  // 中
int ChooseStrong(Game& game, int p);  // 強

// The chooser of a computer seat kind (1, 2 or 3).
int ChooseForSeat(Game& game, int seatKind, int p);

// Wires the game to these players: its computer seats choose with
// ChooseForSeat whenever the turn driver is passed no chooser of its own.
void UseComputerPlayers(Game& game);

}  // namespace potoran
