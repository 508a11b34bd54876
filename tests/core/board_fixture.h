// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small boards drawn in a test: rows of digits, the top row first, the bottom
// row (height 0) last; the first character of each row is column `left`.
// '.' or '0' is empty, '1' and '2' are boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"

namespace potoran::testing {

inline void DrawBoard(Game& g, int left, const std::vector<std::string>& rows) {
  const int n = static_cast<int>(rows.size());
  for (int r = 0; r < n; ++r) {
    const int h = n - 1 - r;
    for (int i = 0; i < static_cast<int>(rows[r].size()); ++i) {
      const char ch = rows[r][i];
      g.board.Set(left + i, h, static_cast<Cell>(ch == '1' ? 1 : ch == '2' ? 2 : 0));
    }
  }
}

// A game whose range is [left, right], with the given boxes and nothing else.
inline void SetPosition(Game& g, int left, int right, const std::vector<std::string>& rows) {
  g.board.Clear();
  g.threatMap.Fill(0);
  g.leftCol = static_cast<std::int16_t>(left);
  g.rightCol = static_cast<std::int16_t>(right);
  DrawBoard(g, left, rows);
}

// The columns the side to move may play without winning at once.
inline std::vector<int> QuietMoves(Game& g) {
  std::vector<int> moves;
  for (int c = g.leftCol; c <= g.rightCol; ++c) {
    if (!g.IsPlayable(c)) continue;
    const int h = g.StackHeight(c);
    g.board.Set(c, h, static_cast<Cell>(g.SideToMove()));
    const bool wins = g.MakesFour(c, h);
    g.board.Set(c, h, 0);
    if (!wins) moves.push_back(c);
  }
  return moves;
}

// The board as every real move must leave it: the range inside the storage
// and around column 0, both outer columns empty, every stack without gaps and
// no box outside the range.
inline void CheckInvariants(const Game& g) {
  ASSERT_GE(g.leftCol, kLeftmostCol);
  ASSERT_LE(g.rightCol, kRightmostCol);
  ASSERT_LE(g.leftCol, 0);
  ASSERT_GE(g.rightCol, 0);
  ASSERT_EQ(g.StackHeight(g.leftCol), 0);
  ASSERT_EQ(g.StackHeight(g.rightCol), 0);
  for (int c = kStoreMinCol; c <= kStoreMaxCol; ++c) {
    const int k = g.StackHeight(c);
    ASSERT_LE(k, kTopRow + 1);
    for (int h = k; h <= kStoreMaxRow; ++h) {
      ASSERT_EQ(g.board.at(c, h), 0) << "gravity in column " << c;
    }
    if (c < g.leftCol || c > g.rightCol) {
      ASSERT_EQ(k, 0) << "a box outside the range in column " << c;
    }
  }
}

}  // namespace potoran::testing
