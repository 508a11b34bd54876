// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: start-up, starting a game, applying a move, the end of
// a game and its result, and the new-game and retry commands.
#include <cstdint>
#include <limits>
#include <string>

#include "core/game.h"
#include "core/memo_table.h"
#include "core/translation.h"
#include "core/turn_driver.h"
#include "core/winning_line.h"

namespace potoran {

const char* const levelNames[4] = {TranslatableText("Game", "人間"), TranslatableText("Game", "弱"),
                                   TranslatableText("Game", "中"), TranslatableText("Game", "強")};

std::string LevelName(int kind) {
  return Translate("Game", levelNames[kind < kHuman || kind > kStrong ? kHuman : kind]);
}

Game::Game(Hooks* hooks, RandomSource* random)
    : memo(std::make_unique<MemoTable>()),
      ownRandom_(std::make_unique<TwisterRandom>()),
      hooks_(hooks ? hooks : &noHooks_),
      random_(random ? random : ownRandom_.get()) {
  FillLineTable();
  memo->ResetCursors();
}

Game::~Game() = default;

void Game::StartUp() {
  FillLineTable();
  memo->ResetCursors();
  randomFirst = true;
  splitable = true;
  showReach = true;
}

std::string Game::MoveListEntry(int n, int col) {
  // 目, an ideographic space and two ordinary spaces between number and column.
  return FillIn(Translate("Game", "第%1目　  %2"), {std::to_string(n), std::to_string(col)});
}

std::string Game::StatusText() const {
  return FillIn(Translate("Game", "       先手: %1    後手: %2"), {LevelName(sente), LevelName(gote)});
}

void Game::StartGame(StartOptions options) {
  Hooks& ui = hooks();
  if (rightCol != leftCol) {
    for (int c = leftCol; c <= -1; ++c) ui.DestroyPointer(c);
    for (int c = 1; c <= rightCol; ++c) ui.DestroyPointer(c);
  }
  leftCol = 0;
  rightCol = 0;
  moveNo = 1;
  ui.SetMoveNumber(1);
  board.Clear();
  ClearThreatMap();
  winner_ = 0;
  finalMove_ = 0;
  if (options.exchangeSeats && randomFirst && random().Next() < 0.7f) std::swap(sente, gote);
  ui.SetUndoEnabled(false);
  ForgetRedo();
  ui.ClearView();
  ui.ClearWinningLine();
  ui.SetTurnLabel(1);
  pickedCol = 0;
  inPlay = true;
  ui.SetDecoyVisible(false);
  reachShown[1] = reachShown[2] = false;
  ui.SetReachLabel(1, false);
  ui.SetReachLabel(2, false);
  ui.SetRetryVisible(false);
  ui.ClearHistory();
  if (options.openingBox && sente != kHuman) {
    WidenBounds(0);
    moveCols[1] = 0;
    PlaceBox(1, 0);
  }
  ui.ShowPointers();
  if (sente != kHuman && gote != kHuman) {
    ui.SetAutoPlayImages(true, autoPlay);
  } else {
    autoPlay = false;
    ui.SetAutoPlayImages(false, false);
  }
  ui.SetStatusText(StatusText());
  ui.FaceCtrl(kFaceGreeting);
  ui.SetProgressWidth(0);
  ui.SetHistoryEnabled(false);
}

void Game::PlaceBox(int p, int col, MoveSource source) {
  Hooks& ui = hooks();
  if (!redo.replaying) ForgetRedo();  // a new move: what was taken back is gone
  ui.AddHistoryEntry(moveNo, col);
  const int h = StackHeight(col);
  const int pc = moveCols[moveNo - 1];
  ui.UnmarkMove(pc, StackHeight(pc) - 1);
  board.Set(col, h, static_cast<Cell>(p));
  threatMap.at(col, h) = kMarkOccupied;
  UpdateThreats(col, h, p);
  SpreadDeadCells();
  ui.MarkMove(col, h);
  ui.DrawBox(col, h, p);
  ui.RefreshView();

  if (MakesFour(col, h)) {
    ui.ShowWinningLine(FindWinningCells(board, col, h, p));
    ui.HidePointers();
    autoPlay = false;
    ui.SetAutoPlayImages(false, false);
    winner_ = p;
    finalMove_ = moveNo;
    EndGame();
    // A replayed record shows its finished game only: its result was counted
    // when it was played, and opening it must not count it again.
    if (source == MoveSource::kPlay) {
      const Results before = results;
      if (p == 1) RecordResult(sente, gote);
      else RecordResult(gote, sente);
      // Saved before the message waits for the player, so a game killed then
      // keeps this result.
      if (!(results == before)) ui.ResultsChanged();
      ui.ShowMessage(p == 1 ? Translate("Game", "先手の勝利!") : Translate("Game", "後手の勝利!"));
    }
    // The message lets events run; a game started meanwhile is not over.
    if (!inPlay) ui.SetGameOver(p);
    return;
  }
  if (moveNo >= kMaxMoves) {
    // The record holds 200 moves: the game ends here without a winner and
    // without a result. moveNo stays at the last move, as after a win.
    ui.HidePointers();
    autoPlay = false;
    ui.SetAutoPlayImages(false, false);
    finalMove_ = moveNo;
    EndGame(false);
    if (source == MoveSource::kPlay) ui.ShowMessage(Translate("Game", "200手に達しました。引き分けです。"));
    if (!inPlay) ui.SetGameOver(0);
    return;
  }
  ++moveNo;
  ui.SetMoveNumber(moveNo);
  ui.SetTurnLabel(p == 1 ? 2 : 1);
}

void Game::EndGame(bool hasWinner) {
  Hooks& ui = hooks();
  inPlay = false;
  ui.SetRetryVisible(true);
  reachShown[1] = reachShown[2] = false;
  ui.SetReachLabel(1, false);
  ui.SetReachLabel(2, false);
  ui.SetUndoEnabled(false);
  ui.HidePointers();
  if (moveNo == 50) ui.SetDecoyVisible(true);
  ui.SetHistoryEnabled(true);
  if (!hasWinner) return;

  const bool firstWon = moveNo % 2 == 1;
  if (sente != kHuman && gote != kHuman) {
    const int w = firstWon ? sente : gote;
    ui.ShowHistoryFrame();
    ui.SetFaceWords(FillIn(Translate("Game", "第%1手\r%2の勝ち"), {std::to_string(moveNo), LevelName(w)}));
  } else if (sente != kHuman || gote != kHuman) {
    const bool computerWon = firstWon ? sente != kHuman : gote != kHuman;
    ui.FaceCtrl(computerWon ? kFaceComputerWon : kFaceComputerLost);
  }
}

namespace {

// One more game on a counter, which stops at the largest value the results
// file holds instead of wrapping round to a negative one.
void CountOne(std::int16_t& counter) {
  if (counter < std::numeric_limits<std::int16_t>::max()) ++counter;
}

}  // namespace

void Game::RecordResult(int w, int l) {
  Results& r = results;
  if (w != kHuman) {
    if (l != kHuman) return;
    if (w == 1) CountOne(r.lostNum1);
    else if (w == 2) CountOne(r.lostNum2);
    else if (w == 3) CountOne(r.lostNum3);
    if (r.NowWin) r.NowNum = 1;
    else CountOne(r.NowNum);
    if (r.rLost < r.NowNum) r.rLost = r.NowNum;
    r.NowWin = false;
  } else {
    if (l == 1) CountOne(r.winNum1);
    else if (l == 2) CountOne(r.winNum2);
    else if (l == 3) CountOne(r.winNum3);
    if (r.NowWin) CountOne(r.NowNum);
    else r.NowNum = 1;
    if (r.rWin < r.NowNum) r.rWin = r.NowNum;
    r.NowWin = true;
  }
}

void Game::NewGameCommand() {
  if (!cancel) {
    random().ReseedFromClock();
    StartGame();
  } else if (busy && inPlay) {
    // Cancelled while a computer was choosing: its choice is dropped below
    // and its pass ends, so the board waits for the move it owes.
    ShowPointersForNextMove(*this);
  }
  busy = false;
}

void Game::RetryCommand() {
  StartGame();
  // Like a new game, the fresh board stops a computer that was choosing on the
  // old one (advice on a finished game lets events run).
  busy = false;
}

bool Game::PlayMove(int col, MoveSource source) {
  if (!inPlay || !IsPlayable(col)) return false;
  const int p = SideToMove();
  WidenBounds(col);
  moveCols[moveNo] = static_cast<std::int16_t>(col);
  PlaceBox(p, col, source);
  return true;
}

}  // namespace potoran
