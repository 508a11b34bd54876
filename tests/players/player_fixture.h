// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the computer players show while they think, recorded for the tests, and
// a game set up on a small drawn board with a fixed random list.
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "players/choosers.h"
#include "players/face_recorder.h"
#include "tests/core/board_fixture.h"

namespace potoran::testing {

// Besides the faces and the caption: the progress bar, the pauses for window
// events, the messages, the pointers and the busy cursor.
class ThinkingRecorder : public FaceRecorder {
 public:
  void SetProgressWidth(int w) override { widths.push_back(w); }
  int GetProgressWidth() override { return widths.empty() ? 0 : widths.back(); }
  int FullProgressWidth() override { return 100; }
  void PumpEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
  void ShowMessage(const std::string& text, const std::string& title) override {
    messages.push_back(text);
    titles.push_back(title);
  }
  void SetPointerVisible(int col, bool on) override { pointers.push_back(on ? col : -100); }
  void HidePointers() override { pointers.push_back(-1000); }
  void SetBusyCursor(bool on) override { cursor.push_back(on); }

  bool Shown(int face) const {
    for (int f : faces)
      if (f == face) return true;
    return false;
  }

  std::vector<int> widths;
  int pumps = 0;
  std::function<void()> onPump;
  std::vector<std::string> messages;
  std::vector<std::string> titles;
  std::vector<int> pointers;
  std::vector<bool> cursor;
};

// A game on a drawn board, player 1 to move at move moveNo (odd).
struct PlayerTable {
  explicit PlayerTable(std::vector<float> randoms = {0.5f}) : random(std::move(randoms)), game(&hooks, &random) {
    UseComputerPlayers(game);
  }

  void Set(int left, int right, const std::vector<std::string>& rows, int moveNo = 21, bool gap = false) {
    SetPosition(game, left, right, rows);
    game.moveNo = static_cast<std::int16_t>(moveNo);
    game.splitable = gap;
  }

  ThinkingRecorder hooks;
  ListRandom random;
  Game game;
};

}  // namespace potoran::testing
