// SPDX-License-Identifier: GPL-3.0-or-later
// Review of a finished game, and taking moves back during play and playing
// them again.
#include "record/move_history.h"

#include "core/game.h"
#include "core/turn_driver.h"
#include "core/winning_line.h"

namespace potoran {

namespace {

// Puts move n + 1 on the board and into the picture.
void StepForward(Game& game) {
  const int n = game.moveNo + 1;
  const int c = game.moveCols[n];
  const int h = game.StackHeight(c);
  const int p = n % 2 == 1 ? 1 : 2;
  game.board.Set(c, h, static_cast<Cell>(p));
  game.moveNo = static_cast<std::int16_t>(n);
  game.hooks().DrawBox(c, h, p);
}

// Takes move n off the board and out of the picture.
void StepBack(Game& game) {
  const int c = game.moveCols[game.moveNo];
  const int h = game.StackHeight(c) - 1;
  game.board.Set(c, h, 0);
  game.moveNo = static_cast<std::int16_t>(game.moveNo - 1);
  game.hooks().EraseCell(c, h);
}

void ShowCount(Game& game) {
  game.hooks().SetMoveNumber(game.moveNo);
  game.hooks().RefreshView();
}

// The winning line belongs to the winning move: it goes when the review steps
// away from that move (shown before as moveNo) and comes back with it.
void FollowWinningLine(Game& game, int before) {
  const int w = game.FinalMove();
  if (game.Winner() == 0 || w == 0) return;
  if (before == w && game.moveNo != w) game.hooks().ClearWinningLine();
  else if (before != w && game.moveNo == w) game.hooks().ShowWinningLine(FinalWinningCells(game));
}

// One take-back step of the undo loop adds this much to its sum.
int TakeBackWeight(const Game& game) {
  int w = 0;
  if (game.sente == kHuman) ++w;
  if (game.gote == kHuman) ++w;
  if (game.sente != kHuman && game.gote != kHuman) ++w;
  if (game.busy) ++w;
  return w;
}

}  // namespace

void HistoryRewind(Game& game, HistoryControls& list) {
  const int before = game.moveNo;
  list.SetNextEnabled(true);
  list.SetBackEnabled(false);
  for (int c = game.leftCol; c <= game.rightCol; ++c)
    for (int h = 0; h <= kTopRow; ++h) game.board.Set(c, h, 0);
  game.hooks().ClearView();
  game.moveNo = 0;
  FollowWinningLine(game, before);
  ShowCount(game);
}

void HistoryBack(Game& game, HistoryControls& list) {
  if (game.moveNo <= 0) return;
  const int before = game.moveNo;
  list.SelectEntry(game.moveNo - 1);
  StepBack(game);
  if (game.moveNo == 0) list.SetBackEnabled(false);
  list.SetNextEnabled(true);
  FollowWinningLine(game, before);
  ShowCount(game);
}

void HistoryNext(Game& game, HistoryControls& list) {
  const int total = list.EntryCount();
  if (game.moveNo >= total) return;
  const int before = game.moveNo;
  StepForward(game);
  list.SelectEntry(game.moveNo - 1);
  if (game.moveNo == total) list.SetNextEnabled(false);
  list.SetBackEnabled(true);
  FollowWinningLine(game, before);
  ShowCount(game);
}

void HistoryGoTo(Game& game, HistoryControls& list, int index) {
  const int total = list.EntryCount();
  if (index < 0 || index >= total) return;
  const int target = index + 1;
  const int before = game.moveNo;
  if (target > game.moveNo) {
    list.SetBackEnabled(true);
    while (game.moveNo < target) StepForward(game);
  } else {
    list.SetNextEnabled(true);
    while (game.moveNo > target) StepBack(game);
  }
  if (game.moveNo == total) list.SetNextEnabled(false);
  FollowWinningLine(game, before);
  ShowCount(game);
}

void HistoryEnd(Game& game, HistoryControls& list) {
  const int total = list.EntryCount();
  if (total == 0) return;
  list.SelectEntry(total - 1);
  HistoryGoTo(game, list, total - 1);
}

namespace {

// Keeps what one undo took back, the moves from moveNo on, for redo.
void KeepForRedo(Game& game, int count) {
  RedoStack& redo = game.redo;
  if (count == 0 || !game.inPlay || redo.groupCount >= kMaxMoves) return;
  const bool before = redo.groupCount > 0;
  // Moves taken back under other seats or another gap mode are not played
  // again under these.
  if (redo.sente != game.sente || redo.gote != game.gote || redo.splitable != game.splitable) redo.groupCount = 0;
  for (int n = game.moveNo; n < game.moveNo + count; ++n) redo.columns[n] = game.moveCols[n];
  redo.groups[redo.groupCount++] = static_cast<std::uint8_t>(count);
  redo.sente = game.sente;
  redo.gote = game.gote;
  redo.splitable = game.splitable;
  if (!before) game.hooks().SetRedoEnabled(true);
}

}  // namespace

int UndoMoves(Game& game) {
  Hooks& ui = game.hooks();
  int sum = 0, count = 0;
  while (sum < 2 && game.moveNo > 1) {
    game.moveNo = static_cast<std::int16_t>(game.moveNo - 1);
    if (game.moveNo < 3) ui.SetUndoEnabled(false);
    const int c = game.moveCols[game.moveNo];
    const int h = game.StackHeight(c) - 1;
    game.board.Set(c, h, 0);
    ui.EraseCell(c, h);
    ui.RemoveHistoryEntry(game.moveNo - 1);
    sum += TakeBackWeight(game);
    ++count;
  }
  if (count > 0) ui.ClearWinningLine();
  ui.SetMoveNumber(game.moveNo);
  // The side to move may have changed; the label should name it.
  ui.SetTurnLabel(game.SideToMove());
  ui.ShowPointers();
  game.RebuildThreats();
  game.busy = false;
  // The reach labels name the position after the undo, so that a click on
  // one plays a winning column of that position.
  UpdateReachLabels(game);
  KeepForRedo(game, count);
  return count;
}

bool CanRedo(const Game& game) {
  const RedoStack& redo = game.redo;
  return redo.groupCount > 0 && game.inPlay && redo.sente == game.sente && redo.gote == game.gote &&
         redo.splitable == game.splitable;
}

int RedoMoves(Game& game) {
  if (!CanRedo(game)) {
    game.ForgetRedo();  // conditions changed since the undo: nothing to play again
    return 0;
  }
  RedoStack& redo = game.redo;
  const int count = redo.groups[--redo.groupCount];
  int played = 0;
  redo.replaying = true;
  while (played < count && game.PlayMove(redo.columns[game.moveNo])) ++played;
  redo.replaying = false;
  if (played < count) redo.groupCount = 0;  // the board refused a move: the rest cannot follow
  if (redo.groupCount == 0) game.hooks().SetRedoEnabled(false);

  Hooks& ui = game.hooks();
  game.busy = false;
  UpdateReachLabels(game);
  if (game.inPlay) {
    if (game.moveNo > 2) ui.SetUndoEnabled(true);
    ShowPointersForNextMove(game);
  }
  return played;
}

}  // namespace potoran
