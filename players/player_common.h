// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the three computer players share: how scores are added and
// rounded, the opening move, and the thinking-progress bar.
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/game.h"

namespace potoran::detail {

// Scores are 32-bit floats: each term is worked out in double and the running
// score is rounded to float after every addition.
inline void AddTerm(float& score, double term) { score = static_cast<float>(static_cast<double>(score) + term); }

// Int of the game's arithmetic: rounds down, also for negative values.
inline int Int(double v) { return static_cast<int>(std::floor(v)); }

// A score rounded to the nearest whole number, halves to the even neighbour,
// as the weak and medium players keep their best.
inline std::int16_t RoundHalfEven(float v) {
  return static_cast<std::int16_t>(std::nearbyint(static_cast<double>(v)));
}

// The weak and medium players' opening: any column of the range but the
// rightmost (every column while the range is column 0 alone).
inline int OpeningColumn(Game& game) {
  const float r = game.random().Next();
  return Int(static_cast<double>(r) * (game.rightCol - game.leftCol)) + game.leftCol;
}

// The forcing start of every computer player: its own immediate win, else,
// after the neutral face, the block of the opponent's. nullopt when neither.
inline std::optional<int> WinOrBlock(Game& game, int p) {
  if (game.CountReach(p) != 0) return game.winCol;
  game.hooks().FaceCtrl(kFaceNeutral);
  if (game.CountReach(3 - p) != 0) return game.winCol;
  return std::nullopt;
}

// The progress bar after the scan's candidate i: grows from empty to full
// across the range.
inline void ShowProgress(Game& game, int i) {
  const int span = game.rightCol - game.leftCol;
  if (span == 0) return;  // column 0 alone: only before the first move
  const double full = game.hooks().FullProgressWidth();
  game.hooks().SetProgressWidth(Int(full * (i - game.leftCol) / span));
}

// The seven cells around a landing cell whose own boxes the weak and medium
// players reward, as (column, height) offsets: beside and beside-above, then
// the three below.
inline constexpr int kNeighbours[7][2] = {{+1, 0}, {-1, 0}, {-1, +1}, {+1, +1}, {-1, -1}, {0, -1}, {+1, -1}};

// The cell (col, h) holds p's box.
inline bool Holds(const Game& game, int col, int h, int p) { return game.board.at(col, h) == p; }

}  // namespace potoran::detail
