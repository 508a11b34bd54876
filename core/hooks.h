// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game logic asks of the windows. The logic never touches a window:
// it calls these, and every call must show on screen at once, also from inside
// a running event. The defaults do nothing and queries answer 0, so the engine
// runs headless in tests and in potoran-cli.
#include <string>

#include "core/winning_line.h"

namespace potoran {

// Expression ids of FaceCtrl.
enum FaceId : int {
  kFaceComputerWon = 0,
  kFaceComputerLost = 1,
  kFaceHesitation = 2,
  kFaceSurprise = 3,
  kFaceConfidence = 4,
  kFaceGreeting = 5,
  kFaceComputerReach = 6,
  kFaceLongThinking = 7,
  kFaceNeutral = 8,
};
// What LastFaceId answers before FaceCtrl has ever been called.
inline constexpr int kNoFace = -1;

class Hooks {
 public:
  virtual ~Hooks() = default;

  // Board view.
  virtual void DrawBox(int /*col*/, int /*h*/, int /*player*/) {}
  virtual void EraseCell(int /*col*/, int /*h*/) {}
  virtual void MarkMove(int /*col*/, int /*h*/) {}
  virtual void UnmarkMove(int /*col*/, int /*h*/) {}
  virtual void ClearView() {}
  virtual void RefreshView() {}
  virtual void CreatePointer(int /*col*/) {}
  virtual void DestroyPointer(int /*col*/) {}
  virtual void SetPointerVisible(int /*col*/, bool /*on*/) {}
  virtual void ShowPointers() {}
  virtual void HidePointers() {}
  // The cells of the four in a row that won the game, shown once the winning
  // box is drawn and before the game-end message; again when the review of the
  // move list comes back to the winning move. Cleared whenever the board
  // changes under them: a new game or a retry, an opened record, undo, and a
  // review step away from the winning move.
  virtual void ShowWinningLine(const WinningCells& /*cells*/) {}
  virtual void ClearWinningLine() {}

  // Main window.
  virtual void SetMoveNumber(int /*n*/) {}
  virtual void SetTurnLabel(int /*player*/) {}
  virtual void SetReachLabel(int /*player*/, bool /*on*/) {}
  virtual void SetStatusText(const std::string& /*text*/) {}
  virtual void SetRetryVisible(bool /*on*/) {}
  virtual void SetDecoyVisible(bool /*on*/) {}
  virtual void SetAutoPlayImages(bool /*ply*/, bool /*stop*/) {}
  virtual void SetUndoEnabled(bool /*on*/) {}
  // Whether redo has moves to play again; called whenever that changes.
  virtual void SetRedoEnabled(bool /*on*/) {}
  virtual void SetBusyCursor(bool /*on*/) {}
  virtual void ShowMessage(const std::string& /*text*/, const std::string& /*title*/ = {}) {}
  // The game is over, after everything its end shows (the message included):
  // winner 1 or 2, or 0 when it ended without one (move 200, or no column
  // takes a box any more). The next game's SetTurnLabel follows as ever.
  virtual void SetGameOver(int /*winner*/) {}
  // A game's end changed the results: the window saves them at once.
  virtual void ResultsChanged() {}
  virtual void PumpEvents() {}
  // Pauses of the turn driver, for a window that shows a box falling or
  // slows a game of two computers down. AwaitLanding comes after a box is
  // placed and before the next computer seat starts choosing, so that the box
  // lands before the reply; PauseBetweenComputerMoves comes after it, in
  // auto-play, between two computer moves. A window may let events run in
  // either, and so any command: busy is set meanwhile, as while a computer
  // chooses, and the driver places nothing more when the game has changed.
  virtual void AwaitLanding() {}
  virtual void PauseBetweenComputerMoves() {}
  virtual void SetHistoryEnabled(bool /*on*/) {}
  virtual void ShowHistoryFrame() {}

  // Move list.
  // Move n went into column col; its line reads Game::MoveListEntry(n, col),
  // written only where a list shows it.
  virtual void AddHistoryEntry(int /*n*/, int /*col*/) {}
  virtual void RemoveHistoryEntry(int /*index*/) {}
  virtual void ClearHistory() {}

  // Face window. FaceCtrl remembers the id even when nothing is shown, so that
  // LastFaceId always answers what the logic last asked for.
  virtual void FaceCtrl(int id) { lastFace_ = id; }
  virtual int LastFaceId() { return lastFace_; }
  virtual void SetFaceCaption(const std::string& /*text*/) {}
  virtual void SetFaceWords(const std::string& /*text*/) {}
  virtual void SetProgressWidth(int /*w*/) {}
  virtual int GetProgressWidth() { return 0; }
  virtual int FullProgressWidth() { return 0; }

 protected:
  int lastFace_ = kNoFace;
};

}  // namespace potoran
