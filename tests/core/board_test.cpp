// SPDX-License-Identifier: GPL-3.0-or-later
// The board's derived data: every write through Set leaves the stack heights,
// the column codes, each player's box bits, winning cells and three-of-four
// cells, the stacks and their hash exactly what the cells say, whatever the
// order of the writes (trial boxes above empty landing cells, out-of-order
// clears, cells below the ground and above the top row, trial boxes taken out
// in the opposite order).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"

namespace potoran {
namespace {

// The first empty height, or one past the storage's top row when the column
// is full.
int HeightFromCells(const Board& b, int col) {
  int h = 0;
  while (h <= kStoreMaxRow && b.at(col, h) != 0) ++h;
  return h;
}

ColumnCode CodeFromCells(const Board& b, int col) {
  ColumnCode code = 0;
  for (int y = 0; y < kColumnCodeHeights; ++y)
    code |= static_cast<ColumnCode>(b.at(col, y)) << (kColumnCodeBits * y);
  return code;
}

// The code up to and including the landing cell, heights above kTopRow left out.
ColumnCode StackFromCells(const Board& b, int col) {
  ColumnCode stack = 0;
  for (int y = 0; y < std::min(HeightFromCells(b, col), kTopRow) + 1; ++y)
    stack |= static_cast<ColumnCode>(b.at(col, y)) << (kColumnCodeBits * y);
  return stack;
}

ColumnBits BoxesFromCells(const Board& b, int p, int col) {
  ColumnBits bits = 0;
  for (int y = kStoreMinRow; y <= kStoreMaxRow; ++y)
    if (b.at(col, y) == p) bits |= ColumnBits{1} << (y - kStoreMinRow);
  return bits;
}

bool Holds(const Board& b, int p, int col, int y) {
  return Board::InStorage(col, y) && b.at(col, y) == p;
}

// The directions of a line of four other than upright, as column and height
// steps.
constexpr int kSlantsAndAcross[3][2] = {{1, 0}, {1, 1}, {1, -1}};

// The cells of col where p's box would complete four, or (three) would make
// three of a four across or diagonal, read off the cells one line at a time.
ColumnBits LinesFromCells(const Board& b, int p, int col, bool three) {
  ColumnBits bits = 0;
  for (int y = kStoreMinRow; y <= kStoreMaxRow; ++y) {
    bool hit = false;
    for (const auto& d : kSlantsAndAcross) {
      // The four windows of this line that hold (col, y), by the offset of
      // their first cell.
      for (int first = -3; first <= 0 && !hit; ++first) {
        int others = 0;
        for (int k = first; k < first + 4; ++k)
          if (k != 0 && Holds(b, p, col + k * d[0], y + k * d[1])) ++others;
        hit = three ? others >= 2 : others == 3;
      }
    }
    if (!three && Holds(b, p, col, y - 1) && Holds(b, p, col, y - 2) && Holds(b, p, col, y - 3)) hit = true;
    if (hit) bits |= ColumnBits{1} << (y - kStoreMinRow);
  }
  return bits;
}

void ExpectLinesOf(const Board& b, int col, const std::string& when) {
  for (int c = col - 4; c <= col + 4; ++c) {
    if (c - 3 < kStoreMinCol || c + 3 > kStoreMaxCol) continue;
    for (int p : {1, 2}) {
      ASSERT_EQ(b.WinningCells(p, c), LinesFromCells(b, p, c, false)) << when << ", player " << p << ", column " << c;
      ASSERT_EQ(b.ThreeOfFourCells(p, c), LinesFromCells(b, p, c, true)) << when << ", player " << p << ", column " << c;
    }
  }
}

TEST(Board, HeightsCodesAndBoxesFollowEveryWrite) {
  std::mt19937 random(7);
  Board b;
  const int cols[] = {kStoreMinCol, -3, 0, 1, kStoreMaxCol};
  for (int step = 0; step < 20000; ++step) {
    const int col = cols[random() % 5];
    // Mostly near the top of the stack, where the game writes; now and then
    // anywhere in the column, the storage's own rows included.
    const int h = random() % 4 == 0 ? kStoreMinRow + static_cast<int>(random() % kStoreRows)
                                    : HeightFromCells(b, col) - 1 + static_cast<int>(random() % 3);
    if (!Board::InStorage(col, h)) continue;
    b.Set(col, h, static_cast<Cell>(random() % 3));
    ASSERT_EQ(b.Height(col), HeightFromCells(b, col)) << "step " << step << ", column " << col;
    ASSERT_EQ(b.Code(col), CodeFromCells(b, col)) << "step " << step << ", column " << col;
    for (int p : {1, 2}) ASSERT_EQ(b.Boxes(p, col), BoxesFromCells(b, p, col)) << "step " << step << ", player " << p;
    ASSERT_EQ(b.Stack(col), StackFromCells(b, col)) << "step " << step << ", column " << col;
    ASSERT_TRUE(b.InStep(col)) << "step " << step << ", column " << col;
    if (step % 7 == 0) ExpectLinesOf(b, col, "step " + std::to_string(step));
  }
  // The stacks' hash over the whole storage, as seen from its left edge.
  std::uint64_t hash = 0;
  for (int col = kStoreMinCol; col <= kStoreMaxCol; ++col) hash += StackFromCells(b, col) * kStackWeights[col - kStoreMinCol];
  EXPECT_EQ(b.StacksHash(kStoreMinCol), hash);
  // The stacks' signatures from every column, across the set's words.
  for (int left = kStoreMinCol; left <= kStoreMaxCol; ++left) {
    std::uint64_t signatures = 0;
    for (int j = 0; j < 64 && left + j <= kStoreMaxCol; ++j)
      signatures |= StackSignature(StackFromCells(b, left + j)) << j;
    ASSERT_EQ(b.StackSignatures(left), signatures) << "left " << left;
  }
}

// The hash of a range's stacks: the same for the same stacks anywhere on the
// board, another when one stack differs in a box, its height or its column.
TEST(Board, StacksHashSeesTheStacksFromTheRangesLeftEdge) {
  const auto hashAt = [](int left, const std::vector<std::vector<Cell>>& columns) {
    Board b;
    for (int j = 0; j < static_cast<int>(columns.size()); ++j)
      for (int y = 0; y < static_cast<int>(columns[j].size()); ++y) b.Set(left + j, y, columns[j][y]);
    EXPECT_TRUE(b.StacksWithin(left, left + static_cast<int>(columns.size()) - 1));
    return b.StacksHash(left);
  };
  const std::vector<std::vector<Cell>> position = {{}, {1, 2}, {2}, {}, {1, 1, 2}};
  const std::uint64_t hash = hashAt(-2, position);
  for (int left : {kStoreMinCol, -30, 3, kStoreMaxCol - 4}) EXPECT_EQ(hashAt(left, position), hash) << "left " << left;
  const std::vector<std::vector<std::vector<Cell>>> others = {
      {{}, {1, 1}, {2}, {}, {1, 1, 2}},     // a box of the other side
      {{}, {1, 2}, {2, 1}, {}, {1, 1, 2}},  // one box more
      {{}, {1, 2}, {}, {}, {1, 1, 2}},      // one box less
      {{}, {}, {1, 2}, {2}, {}, {1, 1, 2}}, // shifted within the range
  };
  for (const auto& other : others) EXPECT_NE(hashAt(-2, other), hash);
}

TEST(Board, KnowsWhichColumnsHoldBoxesAndWhichStacksAreTall) {
  Board b;
  EXPECT_TRUE(b.StacksWithin(0, 0));
  b.Set(kStoreMaxCol, 0, 1);
  b.Set(-70, 0, 2);
  EXPECT_TRUE(b.StacksWithin(-70, kStoreMaxCol));
  EXPECT_FALSE(b.StacksWithin(-69, kStoreMaxCol));
  EXPECT_FALSE(b.StacksWithin(-70, kStoreMaxCol - 1));
  b.Set(-70, 0, 0);
  b.Set(-70, 1, 2);  // above a gap: no stack
  EXPECT_TRUE(b.StacksWithin(0, kStoreMaxCol));
  for (int y = 0; y < kTopRow; ++y) b.Set(5, y, 1);
  EXPECT_FALSE(b.AnyTallStack());  // its landing cell at the top row
  b.Set(5, kTopRow, 2);
  EXPECT_TRUE(b.AnyTallStack());
  b.Set(5, 3, 0);
  EXPECT_FALSE(b.AnyTallStack());
}

// A search's pattern: boxes stacked on landing cells and taken out again
// latest first, deeper than the board keeps, with boxes taken out of turn
// and copies in between; the lines are read at every depth.
TEST(Board, LinesFollowTrialBoxesTakenOutLatestFirst) {
  std::mt19937 random(11);
  Board b;
  struct Trial {
    int col, h;
  };
  std::vector<Trial> stack;
  Board earlier;
  for (int step = 0; step < 6000; ++step) {
    const int col = -6 + static_cast<int>(random() % 13);
    const unsigned roll = random() % 16;
    if (roll < 8 && stack.size() < 60) {
      const int h = b.Height(col);
      if (h > 20) continue;
      b.Set(col, h, static_cast<Cell>(1 + random() % 2));
      stack.push_back({col, h});
    } else if (roll < 14 && !stack.empty()) {
      b.Set(stack.back().col, stack.back().h, 0);
      stack.pop_back();
    } else if (roll == 14 && stack.size() > 1) {
      // Out of turn: the oldest trial box.
      b.Set(stack.front().col, stack.front().h, 0);
      stack.erase(stack.begin());
      // The boxes above it now stand over a gap; they stay until taken out.
    } else if (roll == 15) {
      // A copy given back: the same boxes, or those of an earlier step (the
      // trial boxes then no longer match the list, and taking them out is out
      // of turn too).
      b = random() % 2 == 0 ? Board(b) : earlier;
    }
    if (step % 50 == 0) earlier = b;
    ExpectLinesOf(b, col, "step " + std::to_string(step));
  }
}

// Columns full of one player's boxes from the storage's bottom row to its
// top: every cell of the middle ones wins, the word a column out of date
// holds too, and it must still be told apart from the lines as they change.
TEST(Board, ColumnsWhoseEveryCellWinsFollowTheirWrites) {
  Board b;
  for (int col = -6; col <= 6; ++col)
    for (int y = kStoreMinRow; y <= kStoreMaxRow; ++y) b.Set(col, y, 1);
  ExpectLinesOf(b, 0, "filled");
  EXPECT_EQ(b.WinningCells(1, 0), ~ColumnBits{0});
  EXPECT_EQ(b.WinningCells(1, 0), ~ColumnBits{0});  // asked again
  b.Set(1, 10, 0);  // out of turn: the box was never a trial box
  ExpectLinesOf(b, 0, "one box out");
  b.Set(1, 10, 2);
  ExpectLinesOf(b, 0, "the other player's box in its place");
  b.Set(1, 10, 0);
  b.Set(1, 10, 1);  // a trial box again, taken back next
  ExpectLinesOf(b, 0, "refilled");
  b.Set(1, 10, 0);
  ExpectLinesOf(b, 0, "the trial box taken back");
}

TEST(Board, ACopyAndAClearCarryTheDerivedData) {
  Board b;
  for (int h = 0; h < 5; ++h) b.Set(2, h, static_cast<Cell>(1 + h % 2));
  b.Set(2, 6, 1);  // above a gap: not part of the stack
  const Board copy = b;
  EXPECT_EQ(copy.Height(2), 5);
  EXPECT_EQ(copy.Code(2), CodeFromCells(b, 2));
  EXPECT_EQ(copy.Boxes(1, 2), BoxesFromCells(b, 1, 2));
  EXPECT_TRUE(copy == b);
  b.Set(2, 5, 2);  // fills the gap: the stack now reaches past the box above it
  EXPECT_EQ(b.Height(2), 7);
  EXPECT_FALSE(copy == b);
  b.Clear();
  EXPECT_EQ(b.Height(2), 0);
  EXPECT_EQ(b.Code(2), 0u);
  EXPECT_EQ(b.Boxes(1, 2) | b.Boxes(2, 2), 0u);
  EXPECT_TRUE(b == Board());
}

}  // namespace
}  // namespace potoran
