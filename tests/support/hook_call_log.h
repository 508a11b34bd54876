// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hooks that write down what the game asked of the windows, for tests that
// check the order and arguments of the calls.
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/hooks.h"

namespace potoran::testing {

// Records the calls made through the Hooks interface so that a test can compare them afterwards.
// Calls whose order matters go through Log, which appends one line to calls: the method's name,
// then its arguments separated by spaces, as in "DrawBox 2 0 1". Setters such as SetStatusText and
// SetUndoEnabled leave no line and keep just the latest value, while SetTurnLabel does both. The
// pointers and history members follow the paired add and remove calls, so they show the state
// reached so far.
class HookCallLog : public Hooks {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::vector<std::string> history;
  std::set<int> pointers;  // columns whose pointer exists (column 0 always)
  std::string status;
  std::string faceWords;
  int turnLabel = 0;
  bool reach[3] = {};
  bool decoyVisible = false;
  bool retryVisible = false;
  bool undoEnabled = false;
  bool historyEnabled = false;
  WinningCells winningLine;  // the line last shown, empty once cleared

  // Inserted directly rather than through CreatePointer, so calls starts out empty.
  HookCallLog() { pointers.insert(0); }

  void CreatePointer(int col) override {
    pointers.insert(col);
    Log("CreatePointer " + std::to_string(col));
  }
  void DestroyPointer(int col) override {
    // Erasing a column that is not in the set changes nothing, but the call is still logged.
    pointers.erase(col);
    Log("DestroyPointer " + std::to_string(col));
  }
  void DrawBox(int col, int h, int p) override {
    Log("DrawBox " + std::to_string(col) + " " + std::to_string(h) + " " + std::to_string(p));
  }
  void EraseCell(int col, int h) override { Log("EraseCell " + std::to_string(col) + " " + std::to_string(h)); }
  void MarkMove(int col, int h) override { Log("MarkMove " + std::to_string(col) + " " + std::to_string(h)); }
  void UnmarkMove(int col, int h) override { Log("UnmarkMove " + std::to_string(col) + " " + std::to_string(h)); }
  void ShowPointers() override { Log("ShowPointers"); }
  void HidePointers() override { Log("HidePointers"); }
  void ShowWinningLine(const WinningCells& cells) override {
    winningLine = cells;
    // The line carries no cells; a test reads them from winningLine.
    Log("ShowWinningLine");
  }
  void ClearWinningLine() override {
    winningLine = {};
    Log("ClearWinningLine");
  }
  void SetGameOver(int winner) override { Log("SetGameOver " + std::to_string(winner)); }
  void AwaitLanding() override { Log("AwaitLanding"); }
  void PauseBetweenComputerMoves() override { Log("PauseBetweenComputerMoves"); }
  void SetTurnLabel(int p) override {
    turnLabel = p;
    Log("SetTurnLabel " + std::to_string(p));
  }
  // p indexes the array unchecked, so it must be 0 to 2.
  void SetReachLabel(int p, bool on) override { reach[p] = on; }
  void SetStatusText(const std::string& t) override { status = t; }
  void SetRetryVisible(bool on) override { retryVisible = on; }
  void SetDecoyVisible(bool on) override { decoyVisible = on; }
  void SetUndoEnabled(bool on) override { undoEnabled = on; }
  void SetHistoryEnabled(bool on) override { historyEnabled = on; }
  void ShowMessage(const std::string& text, const std::string& /*title*/) override {
    Log("ShowMessage " + text);
    messages.push_back(text);
  }
  void ResultsChanged() override { Log("ResultsChanged"); }
  void AddHistoryEntry(int n, int col) override { history.push_back(Game::MoveListEntry(n, col)); }
  // i counts from 0 and must name an existing entry, since erasing at or past the end is
  // undefined.
  void RemoveHistoryEntry(int i) override { history.erase(history.begin() + i); }
  void ClearHistory() override { history.clear(); }
  void FaceCtrl(int id) override {
    // The base runs first, so any hook it calls in turn is logged before this entry.
    Hooks::FaceCtrl(id);
    Log("FaceCtrl " + std::to_string(id));
  }
  void SetFaceWords(const std::string& t) override { faceWords = t; }

  // Counts the logged lines that begin with prefix; rfind from position 0 can match only at the
  // start. "DrawBox 1" also counts "DrawBox 12 0 1", so end the prefix with a space to pick out
  // one column.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
  }

 private:
  void Log(std::string s) { calls.push_back(std::move(s)); }
};

}  // namespace potoran::testing
