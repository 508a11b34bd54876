// SPDX-License-Identifier: GPL-3.0-or-later
// The turn driver. A pass takes the human's column, lets the computer seats
// whose turn follows answer, and shows the pointers again for the next click.
#include "core/turn_driver.h"

#include <cassert>

#include "core/game.h"
#include "core/translation.h"

namespace potoran {

namespace {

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

// Whose box the pass placed last, for the pauses before a computer chooses.
enum class LastBox { kNone, kHuman, kComputer };

// What a computer's turn came to.
enum class Turn {
  kPlaced,
  // Another command cleared busy while the chooser or the window paused (a
  // new game, undo, advice, an opened record, closing): nothing is placed;
  // that command has set up the window for what follows.
  kAborted,
  // Nothing changed but the pass ends here, placing nothing: auto-play was
  // stopped during the pause between two computer moves, or the seat to move
  // became a human's during a pause (the seats were changed).
  kStopped,
  // The game has no chooser: nothing was asked, nothing placed, and the pass
  // ends.
  kUnwired,
};

// One of the window's pauses. busy is set meanwhile, as while a computer
// chooses: a click during it does nothing, and a command that changes the
// game clears it. Afterwards the pass goes on (kPlaced, nothing placed yet)
// only in the same game, still in play, at the same move, with a computer to
// move and, when needsAutoPlay, auto-play still on.
Turn Pause(Game& game, void (Hooks::*pause)(), bool needsAutoPlay) {
  const int moveNo = game.moveNo;
  game.busy = true;
  (game.hooks().*pause)();
  const bool cleared = !game.busy;
  game.busy = false;
  if (cleared || !game.inPlay || game.moveNo != moveNo) return Turn::kAborted;
  if (HumanToMove(game) || (needsAutoPlay && !game.autoPlay)) return Turn::kStopped;
  return Turn::kPlaced;
}

// One computer move for player p with the seat's chooser. First the window's
// pauses for the box placed before it, if the pass placed one: it lands, and
// in auto-play one computer's move is let be seen before the next. Nothing is
// placed when the choice or a pause was aborted or stopped.
//
// A stop of auto-play ends the pass only in the pause before the first move
// of a pass: within it the current pair of moves is played out, as a stop
// while a computer thinks lets it be.
Turn ComputerMove(Game& game, SeatChooser choose, int p, bool refreshReach, LastBox& last, bool firstOfPass) {
  assert(choose != nullptr && "a computer seat is to move, but the game was wired with no chooser");
  if (!choose) return Turn::kUnwired;
  if (last != LastBox::kNone) {
    Turn paused = Pause(game, &Hooks::AwaitLanding, false);
    if (paused == Turn::kPlaced && last == LastBox::kComputer && game.autoPlay)
      paused = Pause(game, &Hooks::PauseBetweenComputerMoves, firstOfPass);
    if (paused != Turn::kPlaced) {
      last = LastBox::kNone;
      return paused;
    }
  }
  Hooks& ui = game.hooks();
  ui.SetProgressWidth(0);
  ui.SetBusyCursor(true);
  const int kind = p == 1 ? game.sente : game.gote;
  const int col = choose(game, kind, p);
  ui.SetBusyCursor(false);
  if (!game.busy) {
    last = LastBox::kNone;
    return Turn::kAborted;
  }
  PlaceComputerColumn(game, p, col);
  last = LastBox::kComputer;
  ui.SetProgressWidth(ui.FullProgressWidth());
  if (refreshReach) UpdateReachLabels(game);
  if (game.reachShown[p]) ui.FaceCtrl(kFaceComputerReach);
  game.busy = false;
  return Turn::kPlaced;
}

// A pass that a pause stopped ends as a pass does: the pointers for the next
// move and, when a human is to move, the reach labels.
void EndStoppedPass(Game& game) {
  if (!game.inPlay) return;
  ShowPointersForNextMove(game);
  if (HumanToMove(game)) UpdateReachLabels(game);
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

bool HumanToMove(const Game& game) { return (game.SideToMove() == 1 ? game.sente : game.gote) == kHuman; }

int NearestPlayable(const Game& game, int col) {
  return NearestColumn(game, col, Toward::kEitherSide, [&](int c) { return game.IsPlayable(c); });
}

void AdvanceTurns(Game& game, SeatChooser choose) {
  if (!choose) choose = game.seatChooser;
  Hooks& ui = game.hooks();
  LastBox last = LastBox::kNone;
  for (;;) {
    // A move is being taken or a computer is choosing: a further click does
    // nothing. A finished game has nothing to drive.
    if (game.busy || !game.inPlay) return;
    if (game.moveNo > 2) ui.SetUndoEnabled(true);

    // After an aborted choice the pass places nothing more: the command that
    // aborted it (a new game, undo, advice) has set up the window for what
    // follows. Auto-play, when still on, goes on with a fresh pass.
    bool aborted = false;
    // Runs a computer's turn; false when the pass places nothing more.
    bool placedInPass = false;
    auto computer = [&](int p, bool refreshReach) {
      const Turn turn = ComputerMove(game, choose, p, refreshReach, last, !placedInPass);
      placedInPass = true;
      if (turn == Turn::kStopped) EndStoppedPass(game);
      aborted = turn != Turn::kPlaced;
      return turn != Turn::kStopped && turn != Turn::kUnwired;
    };

    // First player's block. With a computer in the first seat (seats changed
    // in the middle of a game, an opened record) that computer chooses, as in
    // its reply below; pickedCol is only ever played for a human.
    if (game.moveNo % 2 == 1) {
      if (game.sente == kHuman) {
        if (!HumanMove(game, 1)) {
          WaitForHumanAgain(game);
          return;
        }
        last = LastBox::kHuman;
      } else if (!computer(1, game.gote == kHuman)) {
        return;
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
        last = LastBox::kHuman;
      } else if (!computer(2, true)) {
        return;
      }
    }

    if (!aborted && !game.inPlay) return;

    // First player's reply.
    if (!aborted && game.sente != kHuman) {
      if (!computer(1, game.gote == kHuman)) return;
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
