// SPDX-License-Identifier: GPL-3.0-or-later
// The turn driver. A pass takes the human's column, lets the computer seats
// whose turn follows answer, and shows the pointers again for the next click.
#include "core/turn_driver.h"

#include "core/translation.h"
#include "players/choosers.h"

namespace potoran {

namespace {

int GameChooser(Game& game, int seatKind, int p) { return ChooseForSeat(game, seatKind, p); }

// A human's column, taken from pickedCol. A column the board does not take (a
// reach label may name one after an advice or a check left winCol outside the
// range) is not placed.
bool PlaceHumanColumn(Game& game, int p, int col) {
  if (!game.inPlay || game.SideToMove() != p || !game.IsPlayable(col)) return false;
  return game.PlayMove(col);
}

// A computer's column that was not aborted. The players only return columns of
// the range, but at the edge of storage the board may still refuse one (a stack
// at the top row, a widening past the outermost column). The computer then
// plays the playable column nearest to its choice, the left one on a tie; when
// no column is playable at all the game ends there without a winner.
void PlaceComputerColumn(Game& game, int p, int col) {
  if (!game.inPlay || game.SideToMove() != p) return;
  if (!game.IsPlayable(col)) col = NearestPlayable(game, col);
  if (col == kNoColumn) {
    Hooks& ui = game.hooks();
    ui.HidePointers();
    game.autoPlay = false;
    ui.SetAutoPlayImages(false, false);
    game.EndGame(false);
    ui.ShowMessage(Translate("Game", "打てる列がありません。引き分けです。"));
    if (!game.inPlay) ui.SetGameOver(0);
    return;
  }
  game.PlayMove(col);
}

// One computer move for player p with the seat's chooser. Returns false when
// the choice was aborted (another command cleared busy while the chooser let
// events run): nothing is placed then.
bool ComputerMove(Game& game, SeatChooser choose, int p, bool refreshReach) {
  Hooks& ui = game.hooks();
  ui.SetProgressWidth(0);
  ui.SetBusyCursor(true);
  const int kind = p == 1 ? game.sente : game.gote;
  const int col = choose(game, kind, p);
  ui.SetBusyCursor(false);
  if (!game.busy) return false;
  PlaceComputerColumn(game, p, col);
  ui.SetProgressWidth(ui.FullProgressWidth());
  if (refreshReach) UpdateReachLabels(game);
  if (game.reachShown[p]) ui.FaceCtrl(kFaceComputerReach);
  game.busy = false;
  return true;
}

// A human's move for player p. Returns false when the column was refused.
bool HumanMove(Game& game, int p) {
  Hooks& ui = game.hooks();
  ui.SetProgressWidth(0);
  ui.SetBusyCursor(true);
  const int col = game.pickedCol;
  game.busy = true;
  ui.SetBusyCursor(false);
  const bool placed = PlaceHumanColumn(game, p, col);
  game.busy = false;
  return placed;
}

// After a refused human column the same side is still to move.
void WaitForHumanAgain(Game& game) {
  if (!game.inPlay) return;
  game.hooks().ShowPointers();
  UpdateReachLabels(game);
}

}  // namespace

int NearestPlayable(const Game& game, int col) {
  const int reach = (game.rightCol - game.leftCol) + (col < 0 ? -col : col) + 1;
  for (int d = 0; d <= reach; ++d) {
    if (game.IsPlayable(col - d)) return col - d;
    if (d > 0 && game.IsPlayable(col + d)) return col + d;
  }
  return kNoColumn;
}

void AdvanceTurns(Game& game, SeatChooser choose) {
  if (!choose) choose = GameChooser;
  Hooks& ui = game.hooks();
  for (;;) {
    // A move is being taken or a computer is choosing: a further click does
    // nothing. A finished game has nothing to drive.
    if (game.busy || !game.inPlay) return;
    if (game.moveNo > 2) ui.SetUndoEnabled(true);

    // After an aborted choice the pass places nothing more: the command that
    // aborted it (a new game, undo, advice) has set up the window for what
    // follows. Auto-play, when still on, goes on with a fresh pass.
    bool aborted = false;

    // First player's block. With a computer in the first seat (seats changed
    // in the middle of a game, an opened record) that computer chooses, as in
    // its reply below; pickedCol is only ever played for a human.
    if (game.moveNo % 2 == 1) {
      if (game.sente == kHuman) {
        if (!HumanMove(game, 1)) {
          WaitForHumanAgain(game);
          return;
        }
      } else if (!ComputerMove(game, choose, 1, game.gote == kHuman)) {
        aborted = true;
      }
      if (!aborted && game.gote == kHuman) {
        // A winning move ends the game: no pointers for a move that will
        // not come.
        if (!game.inPlay) return;
        ui.ShowPointers();
        UpdateReachLabels(game);
        return;
      }
    }

    if (!aborted && !game.inPlay) return;

    // Second player's block.
    if (!aborted) {
      if (game.gote == kHuman) {
        if (!HumanMove(game, 2)) {
          WaitForHumanAgain(game);
          return;
        }
      } else if (!ComputerMove(game, choose, 2, true)) {
        aborted = true;
      }
    }

    if (!aborted && !game.inPlay) return;

    // First player's reply.
    if (!aborted && game.sente != kHuman) {
      if (!ComputerMove(game, choose, 1, game.gote == kHuman)) aborted = true;
    }

    if (!aborted) {
      if (!game.inPlay) return;
      ShowPointersForNextMove(game);
    }
    if (!game.autoPlay) return;
  }
}

void ShowPointersForNextMove(Game& game) {
  if (game.sente != kHuman && game.gote != kHuman) game.hooks().HidePointers();
  else game.hooks().ShowPointers();
}

void UpdateReachLabels(Game& game) {
  Hooks& ui = game.hooks();
  if (game.showReach && game.inPlay) {
    game.reachShown[1] = game.CountReach(1) != 0;
    ui.SetReachLabel(1, game.reachShown[1]);
    game.reachShown[2] = game.CountReach(2) != 0;
    ui.SetReachLabel(2, game.reachShown[2]);
  } else {
    game.reachShown[1] = game.reachShown[2] = false;
    ui.SetReachLabel(1, false);
    ui.SetReachLabel(2, false);
  }
}

void ClickPointer(Game& game, int element, SeatChooser choose) {
  if (game.busy) return;
  game.pickedCol = static_cast<std::int16_t>(PointerColumn(element));
  AdvanceTurns(game, choose);
}

void ClickReachLabel(Game& game, int player, SeatChooser choose) {
  if (game.busy) return;
  game.pickedCol = game.winCol;
  game.reachShown[player] = false;
  game.hooks().SetReachLabel(player, false);
  AdvanceTurns(game, choose);
}

void ClickPlayImage(Game& game, SeatChooser choose) {
  game.autoPlay = true;
  game.hooks().SetAutoPlayImages(false, true);
  game.hooks().HidePointers();
  AdvanceTurns(game, choose);
}

void ClickStopImage(Game& game) {
  game.autoPlay = false;
  game.hooks().SetAutoPlayImages(true, false);
}

void ToggleReachDisplay(Game& game) {
  game.showReach = !game.showReach;
  UpdateReachLabels(game);
}

}  // namespace potoran
