// SPDX-License-Identifier: GPL-3.0-or-later
// Review of a finished game and taking moves back during play.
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
  return count;
}

}  // namespace potoran
