// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks that keep what the windows would show: the move list, the cells
// drawn and erased, the move number, the turn label, the undo command. Every
// call is also counted, so a test can tell that nothing reached the windows.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/hooks.h"
#include "record/move_history.h"

namespace potoran::testing {

class WindowStateRecorder : public Hooks {
 public:
  std::vector<std::string> history;
  std::map<std::pair<int, int>, int> picture;  // (col, h) -> player drawn there
  int moveNumber = -1;
  int turnLabel = 0;
  bool undoEnabled = false;
  bool pointersShown = false;
  std::string status;
  std::vector<std::string> messages;
  int calls = 0;
  int cellChanges = 0;  // boxes drawn and cells erased
  bool historyEnabled = false;
  bool reach[3] = {};
  int resultsChanged = 0;
  int gameOver = -1;  // the last SetGameOver, -1 before any
  WinningCells winningLine;  // the line shown, empty once cleared
  int lineShows = 0, lineClears = 0;

  void DrawBox(int col, int h, int player) override { ++calls; ++cellChanges; picture[{col, h}] = player; }
  void EraseCell(int col, int h) override { ++calls; ++cellChanges; picture.erase({col, h}); }
  void ClearView() override { ++calls; picture.clear(); }
  void ShowPointers() override { ++calls; pointersShown = true; }
  void HidePointers() override { ++calls; pointersShown = false; }
  void SetMoveNumber(int n) override { ++calls; moveNumber = n; }
  void SetTurnLabel(int player) override { ++calls; turnLabel = player; }
  void SetUndoEnabled(bool on) override { ++calls; undoEnabled = on; }
  void SetStatusText(const std::string& text) override { ++calls; status = text; }
  void ShowMessage(const std::string& text, const std::string&) override { ++calls; messages.push_back(text); }
  void AddHistoryEntry(int n, int col) override {
    ++calls;
    history.push_back(Game::MoveListEntry(n, col));
  }
  void RemoveHistoryEntry(int index) override { ++calls; history.erase(history.begin() + index); }
  void ClearHistory() override { ++calls; history.clear(); }
  void MarkMove(int, int) override { ++calls; }
  void UnmarkMove(int, int) override { ++calls; }
  void RefreshView() override { ++calls; }
  void CreatePointer(int) override { ++calls; }
  void DestroyPointer(int) override { ++calls; }
  void SetReachLabel(int player, bool on) override { ++calls; reach[player] = on; }
  void SetRetryVisible(bool) override { ++calls; }
  void SetDecoyVisible(bool) override { ++calls; }
  void SetAutoPlayImages(bool, bool) override { ++calls; }
  void SetHistoryEnabled(bool on) override { ++calls; historyEnabled = on; }
  void ResultsChanged() override { ++calls; ++resultsChanged; }
  void SetGameOver(int winner) override { ++calls; gameOver = winner; }
  void ShowWinningLine(const WinningCells& cells) override { ++calls; ++lineShows; winningLine = cells; }
  void ClearWinningLine() override { ++calls; ++lineClears; winningLine = {}; }
  void ShowHistoryFrame() override { ++calls; }
  void FaceCtrl(int id) override { ++calls; Hooks::FaceCtrl(id); }
  void SetFaceWords(const std::string&) override { ++calls; }
  void SetProgressWidth(int) override { ++calls; }
};

// The list box and its four buttons, over the hooks' list.
class FakeHistoryList : public HistoryControls {
 public:
  explicit FakeHistoryList(const WindowStateRecorder& hooks) : hooks_(hooks) {}
  int selected = -1;
  bool backEnabled = true;
  bool nextEnabled = true;

  int EntryCount() const override { return static_cast<int>(hooks_.history.size()); }
  void SelectEntry(int index) override { selected = index; }
  void SetBackEnabled(bool on) override { backEnabled = on; }
  void SetNextEnabled(bool on) override { nextEnabled = on; }

 private:
  const WindowStateRecorder& hooks_;
};

// Two human seats, no opening box, then the moves.
inline void PlayMoves(Game& game, const std::vector<int>& columns, int sente = kHuman, int gote = kHuman) {
  game.sente = static_cast<std::int16_t>(sente);
  game.gote = static_cast<std::int16_t>(gote);
  game.StartGame({.openingBox = false, .exchangeSeats = false});
  for (int c : columns) game.PlayMove(c);
}

// Won by the first player with move 9, a vertical four in column 0.
inline const std::vector<int> kWonOnMove9 = {0, 1, 0, 1, 2, 2, 0, 1, 0};

}  // namespace potoran::testing
