// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game logic asks of the windows. The logic never touches a window:
// it calls these, and every call must show on screen at once, also from inside
// a running event. The defaults do nothing and queries answer 0, so the engine
// runs headless in tests and in potoran-cli.
#include <string>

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
  // A game's end changed the results: the window saves them at once.
  virtual void ResultsChanged() {}
  virtual void PumpEvents() {}
  virtual void SetHistoryEnabled(bool /*on*/) {}
  virtual void ShowHistoryFrame() {}

  // Move list.
  virtual void AddHistoryEntry(const std::string& /*text*/) {}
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
