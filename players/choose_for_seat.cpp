// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/choosers.h"

#include "core/game.h"

namespace potoran {

int ChooseForSeat(Game& game, int seatKind, int p) {
  switch (seatKind) {
    case kWeak: return ChooseWeak(game, p);
    case kMedium: return ChooseMedium(game, p);
    case kStrong: return ChooseStrong(game, p);
    default: return 0;  // a human seat has no chooser; column 0 is always in range
  }
}

void UseComputerPlayers(Game& game) { game.seatChooser = ChooseForSeat; }

}  // namespace potoran
