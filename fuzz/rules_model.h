// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target checks a game against: the rules as a player would
// state them (gravity, the range around the boxes, four in a row, the 200-move
// record and the storage policy), written out plainly and apart from the
// engine, and window hooks that fail on any cell or pointer outside the
// playable area.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/game.h"

namespace potoran::fuzz {

[[noreturn]] inline void Fail(const char* what, long a = 0, long b = 0) {
  std::fprintf(stderr, "fuzz: %s (%ld, %ld)\n", what, a, b);
  std::abort();
}

inline void Require(bool ok, const char* what, long a = 0, long b = 0) {
  if (!ok) Fail(what, a, b);
}

// The window side of the engine: every cell and pointer it names must lie in
// the area real moves may use.
class CheckingHooks : public Hooks {
 public:
  void DrawBox(int col, int h, int player) override {
    Require(col >= kLeftmostCol && col <= kRightmostCol && h >= 0 && h <= kTopRow, "DrawBox outside the board", col, h);
    Require(player == 1 || player == 2, "DrawBox with a bad player", player);
  }
  void MarkMove(int col, int h) override {
    Require(col >= kLeftmostCol && col <= kRightmostCol && h >= 0 && h <= kTopRow, "MarkMove outside the board", col, h);
  }
  void CreatePointer(int col) override {
    Require(col >= kLeftmostCol && col <= kRightmostCol, "CreatePointer outside the board", col);
  }
  void DestroyPointer(int col) override {
    Require(col >= kLeftmostCol && col <= kRightmostCol, "DestroyPointer outside the board", col);
  }
};

// The rules as a player would state them.
class Model {
 public:
  explicit Model(bool gap) : gap_(gap ? 2 : 1) {}

  int left() const { return boxes_ == 0 ? 0 : minCol_ - gap_; }
  int right() const { return boxes_ == 0 ? 0 : maxCol_ + gap_; }
  int winner() const { return winner_; }
  int height(int col) const { return heights_[Index(col)]; }
  int cell(int col, int h) const { return cells_[Index(col)][h]; }

  // Whether the next box may go into col.
  bool Accepts(int col) const {
    if (winner_ != 0 || boxes_ >= kMaxMoves) return false;
    if (col < left() || col > right()) return false;
    if (height(col) > kTopRow) return false;
    const int lo = boxes_ == 0 ? col : std::min(minCol_, col);
    const int hi = boxes_ == 0 ? col : std::max(maxCol_, col);
    return lo - gap_ >= kLeftmostCol && hi + gap_ <= kRightmostCol;
  }

  void Play(int col) {
    const int p = boxes_ % 2 == 0 ? 1 : 2;
    const int h = heights_[Index(col)]++;
    cells_[Index(col)][h] = p;
    minCol_ = boxes_ == 0 ? col : std::min(minCol_, col);
    maxCol_ = boxes_ == 0 ? col : std::max(maxCol_, col);
    ++boxes_;
    if (Four(col, h, p)) winner_ = p;
  }

 private:
  static int Index(int col) { return col - kLeftmostCol; }

  int At(int col, int h) const {
    if (col < kLeftmostCol || col > kRightmostCol || h < 0 || h > kTopRow) return 0;
    return cell(col, h);
  }

  bool Four(int col, int h, int p) const {
    static constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& d : kDirections) {
      int run = 1;
      for (int s = 1; At(col + s * d[0], h + s * d[1]) == p; ++s) ++run;
      for (int s = 1; At(col - s * d[0], h - s * d[1]) == p; ++s) ++run;
      if (run >= 4) return true;
    }
    return false;
  }

  static constexpr int kCols = kRightmostCol - kLeftmostCol + 1;
  int gap_;
  int boxes_ = 0;
  int minCol_ = 0, maxCol_ = 0;
  int winner_ = 0;
  std::array<int, kCols> heights_ = {};
  std::array<std::array<int, kTopRow + 1>, kCols> cells_ = {};
};

// The game after `played` moves of columns, compared with the model after the
// same moves.
inline void Compare(const Game& game, const Model& model, const std::vector<int>& columns, int played) {
  Require(game.leftCol == model.left() && game.rightCol == model.right(), "range differs", game.leftCol, game.rightCol);
  Require(game.leftCol <= 0 && game.rightCol >= 0, "range leaves column 0", game.leftCol, game.rightCol);
  Require(game.Winner() == model.winner(), "winner differs", game.Winner(), model.winner());
  Require(game.inPlay == (model.winner() == 0 && played < kMaxMoves), "game in play differs", game.inPlay, played);
  const int expectedMoveNo = model.winner() != 0 || played == kMaxMoves ? played : played + 1;
  Require(game.moveNo == expectedMoveNo, "move number differs", game.moveNo, expectedMoveNo);
  for (int n = 1; n <= played; ++n)
    Require(game.moveCols[n] == columns[n - 1], "move record differs", n, game.moveCols[n]);
  // Gravity and the storage policy: the board holds exactly the model's boxes,
  // stacked from the ground, nothing above the top row and nothing beside the
  // playable area.
  for (int c = kLeftmostCol - 3; c <= kRightmostCol + 3; ++c) {
    const bool inside = c >= kLeftmostCol && c <= kRightmostCol;
    for (int h = 0; h <= kTopRow + 2; ++h) {
      const int expected = inside && h <= kTopRow ? model.cell(c, h) : 0;
      Require(game.board.at(c, h) == expected, "board cell differs", c, h);
    }
    if (inside) Require(game.StackHeight(c) == model.height(c), "stack height differs", c, game.StackHeight(c));
  }
}

// One game for all the inputs of a fuzz run: a fresh Game per input would
// allocate the search memo every time. Each user sets it up anew.
inline Game& ScratchGame(bool gap) {
  static CheckingHooks hooks;
  static Game game(&hooks);
  static bool started = false;
  if (!started) {
    game.StartUp();
    started = true;
  }
  game.splitable = gap;
  return game;
}

}  // namespace potoran::fuzz
