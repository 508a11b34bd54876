// SPDX-License-Identifier: GPL-3.0-or-later
// Board rules: gravity, four in a row, immediate wins, widening, heights and
// the storage policy.
#include <gtest/gtest.h>

#include <random>

#include "tests/core/board_fixture.h"
#include "tests/support/hook_call_log.h"

namespace potoran {
namespace {

using testing::HookCallLog;
using testing::SetPosition;

TEST(StackHeight, CountsBoxesFromTheGround) {
  Game g;
  SetPosition(g, -2, 2, {"..1..", ".12..", "212.."});
  EXPECT_EQ(g.StackHeight(-2), 1);
  EXPECT_EQ(g.StackHeight(-1), 2);
  EXPECT_EQ(g.StackHeight(0), 3);
  EXPECT_EQ(g.StackHeight(1), 0);
}

struct FourCase {
  const char* name;
  std::vector<std::string> rows;  // columns 0.., bottom row last
  int col, h;
  bool expected;
};

class MakesFourTable : public ::testing::TestWithParam<FourCase> {};

TEST_P(MakesFourTable, FindsTheLines) {
  const FourCase& c = GetParam();
  Game g;
  SetPosition(g, 0, 8, c.rows);
  EXPECT_EQ(g.MakesFour(c.col, c.h), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MakesFourTable,
    ::testing::Values(
        FourCase{"horizontal, tested cell leftmost", {"1111...."}, 0, 0, true},
        FourCase{"horizontal, tested cell second", {"1111...."}, 1, 0, true},
        FourCase{"horizontal, tested cell rightmost", {"1111...."}, 3, 0, true},
        FourCase{"three only", {"111.2..."}, 2, 0, false},
        FourCase{"broken by the opponent", {"1121...."}, 0, 0, false},
        FourCase{"vertical, top of four", {"1.......", "1.......", "1.......", "1......."}, 0, 3, true},
        FourCase{"vertical is found only from the top", {"1.......", "1.......", "1.......", "1......."}, 0, 0,
                 false},
        FourCase{"rising to the right, from the bottom",
                 {"...1....", "..12....", ".122....", "1222...."}, 0, 0, true},
        FourCase{"rising to the right, from the top",
                 {"...1....", "..12....", ".122....", "1222...."}, 3, 3, true},
        FourCase{"rising to the left, from the second cell",
                 {"1.......", "21......", "221.....", "2221...."}, 2, 1, true},
        FourCase{"three of a diagonal", {"........", "..1.....", ".12.....", "122....."}, 2, 2, false},
        // An empty cell with empty lines beside it counts: callers always put
        // a box there first.
        FourCase{"empty ground cell far from all boxes", {"........"}, 6, 0, true}));

TEST(MakesFour, AtTheGroundOnlyLinesAboveTheGroundAreTested) {
  // An empty ground cell hemmed in on every line that rises from the ground:
  // the lines reaching below the ground (all empty there) are never asked.
  Game g;
  SetPosition(g, -2, 2, {".2.2.", ".2.2."});
  EXPECT_FALSE(g.MakesFour(0, 0));
  // The same hemmed-in cell at height 3 does see the empty cells below it.
  SetPosition(g, -2, 2, {".2.2.", ".2.2.", ".....", ".....", "....."});
  EXPECT_TRUE(g.MakesFour(0, 3));
}

// The four-in-a-row test as the line table states it, row by row: the
// reference the fast test must agree with on every cell of any board.
bool MakesFourByTable(const Game& g, int col, int h) {
  const Cell v = g.board.at(col, h);
  const int last = h < 3 ? 2 * h + 5 : 12;
  for (int r = 0; r <= last; ++r) {
    const std::int16_t* d = g.lineTable[r];
    if (g.board.at(col + d[0], h + d[1]) == v && g.board.at(col + d[2], h + d[3]) == v &&
        g.board.at(col + d[4], h + d[5]) == v)
      return true;
  }
  return false;
}

TEST(MakesFour, AgreesWithTheLineTableOnRandomBoards) {
  // Dense and sparse boards of 0, 1 and 2 without gravity (the test does not
  // care), every cell of a 13 x 9 area tested, empty cells included.
  std::mt19937 random(20261222);
  Game g;
  g.FillLineTable();
  int lines = 0, cells = 0;
  for (int board = 0; board < 400; ++board) {
    const int emptyShare = board % 4;  // out of 4: from no empty cells to mostly empty
    g.board.Clear();
    for (int h = 0; h < 12; ++h)
      for (int c = -9; c <= 9; ++c) {
        const int roll = static_cast<int>(random() % 8);
        g.board.Set(c, h, static_cast<Cell>(roll < 2 * emptyShare ? 0 : 1 + roll % 2));
      }
    for (int h = 0; h < 9; ++h)
      for (int c = -6; c <= 6; ++c) {
        const bool expected = MakesFourByTable(g, c, h);
        ASSERT_EQ(g.MakesFour(c, h), expected) << "board " << board << ", cell (" << c << ", " << h << ")";
        lines += expected;
        ++cells;
      }
  }
  // Both answers occur often enough for the comparison to mean something.
  EXPECT_GT(lines, cells / 10);
  EXPECT_LT(lines, cells - cells / 10);
}

TEST(CountReach, CountsWinningLandingCellsAndTheCellAbove) {
  struct Case {
    const char* name;
    int p;
    std::vector<std::string> rows;  // columns -1..9
    int expected;
    int winCol;  // -99: unchanged
  } cases[] = {
      {"none", 1, {"..11.2....."}, 0, -99},
      {"one column", 1, {"..2111....."}, 1, 5},
      {"two columns", 1, {"...111....."}, 2, 5},
      {"three columns still give 2, winCol the rightmost", 1,
       {".........1.", ".........1.", "1.111....1."}, 2, 8},
      {"landing cell and the cell above both win", 2, {"..1222.....", "..1222....."}, 2, 5},
  };
  for (const Case& c : cases) {
    Game g;
    SetPosition(g, -1, 9, c.rows);
    g.winCol = -99;
    const Board before = g.board;
    EXPECT_EQ(g.CountReach(c.p), c.expected) << c.name;
    EXPECT_EQ(g.winCol, c.winCol) << c.name;
    EXPECT_TRUE(g.board == before) << c.name << ": the board was changed";
  }
}

// After one trial box (and its widening) on a board where the side has no
// immediate win, looking only near the box and in the columns the scan gained
// gives CountReach's count, winCol and tests: on random boards, in both modes,
// for every column and either side's box.
TEST(CountReach, NearABoxAgreesWithTheWholeScan) {
  std::mt19937 random(7);
  int compared = 0, found = 0;
  for (int n = 0; n < 300; ++n) {
    Game g;
    g.splitable = n % 2 == 0;
    g.leftCol = -6;
    g.rightCol = 6;
    for (int c = -5; c <= 5; ++c)
      for (int h = 0, top = static_cast<int>(random() % 5); h < top; ++h)
        g.board.Set(c, h, static_cast<Cell>(1 + random() % 2));
    for (int x = 1; x <= 2; ++x) {
      if (g.CountReach(x) != 0) continue;
      for (int i = g.leftCol; i <= g.rightCol; ++i) {
        const Bounds before{g.leftCol, g.rightCol};
        const int h = g.StackHeight(i);
        g.board.Set(i, h, static_cast<Cell>(x));
        g.TrialWiden(i);
        g.winCol = -99;
        const std::uint64_t tests = g.stats.makesFourCalls;
        const int whole = g.CountReach(x);
        const int wholeCol = g.winCol;
        const std::uint64_t wholeTests = g.stats.makesFourCalls - tests;
        g.winCol = -99;
        EXPECT_EQ(g.CountReachNear(x, i, before), whole) << "board " << n << ", column " << i;
        EXPECT_EQ(g.winCol, wholeCol) << "board " << n << ", column " << i;
        EXPECT_EQ(g.stats.makesFourCalls - tests - wholeTests, wholeTests) << "board " << n << ", column " << i;
        ++compared;
        found += whole != 0;
        g.board.Set(i, h, 0);
        g.leftCol = static_cast<std::int16_t>(before.left);
        g.rightCol = static_cast<std::int16_t>(before.right);
      }
    }
  }
  EXPECT_GT(found, compared / 20);
}

// Widening: WidenBounds for real moves, TrialWiden for searches.
void SetRange(Game& g, bool gap, int left, int right) {
  g.splitable = gap;
  g.leftCol = static_cast<std::int16_t>(left);
  g.rightCol = static_cast<std::int16_t>(right);
}

struct WidenCase {
  bool gap;
  int left, right, col;
  int newLeft, newRight;
  int pointers;  // created by WidenBounds
};

class WideningTable : public ::testing::TestWithParam<WidenCase> {};

TEST_P(WideningTable, RealAndTrialWideningAgree) {
  const WidenCase& c = GetParam();
  HookCallLog hooks;
  Game g(&hooks);
  SetRange(g, c.gap, c.left, c.right);
  g.WidenBounds(c.col);
  EXPECT_EQ(g.leftCol, c.newLeft);
  EXPECT_EQ(g.rightCol, c.newRight);
  EXPECT_EQ(g.pickedCol, c.col);
  EXPECT_EQ(hooks.Count("CreatePointer"), c.pointers);
  const Bounds predicted = [&] {
    Game h;
    SetRange(h, c.gap, c.left, c.right);
    return h.WidenedBounds(c.col);
  }();
  EXPECT_EQ(predicted.left, c.newLeft);
  EXPECT_EQ(predicted.right, c.newRight);

  Game t;
  SetRange(t, c.gap, c.left, c.right);
  t.TrialWiden(c.col);
  EXPECT_EQ(t.leftCol, c.newLeft);
  EXPECT_EQ(t.rightCol, c.newRight);
}

INSTANTIATE_TEST_SUITE_P(
    BothModes, WideningTable,
    ::testing::Values(
        // Normal mode: one empty column beyond the outermost box.
        WidenCase{false, 0, 0, 0, -1, 1, 2}, WidenCase{false, -1, 1, 1, -1, 2, 1},
        WidenCase{false, -1, 1, -1, -2, 1, 1}, WidenCase{false, -1, 1, 0, -1, 1, 0},
        WidenCase{false, -3, 4, 3, -3, 4, 0},
        // Gap mode: two empty columns.
        WidenCase{true, 0, 0, 0, -2, 2, 4}, WidenCase{true, -2, 2, 1, -2, 3, 1},
        WidenCase{true, -2, 2, 2, -2, 4, 2}, WidenCase{true, -2, 2, -1, -3, 2, 1},
        WidenCase{true, -2, 2, -2, -4, 2, 2}, WidenCase{true, -2, 2, 0, -2, 2, 0},
        // Outermost right box in column 5, range up to 7.
        WidenCase{true, -2, 7, 6, -2, 8, 1}, WidenCase{true, -2, 7, 7, -2, 9, 2}));

TEST(Widening, GapSwitchedOnOverTheNarrowRangeWidensOneSideForRealMoves) {
  // The one position where the two rules differ: gap mode switched on while
  // the range is -1..1, a box in the middle column.
  Game real;
  SetRange(real, true, -1, 1);
  real.WidenBounds(0);
  EXPECT_EQ(real.leftCol, -1);
  EXPECT_EQ(real.rightCol, 2);

  Game trial;
  SetRange(trial, true, -1, 1);
  trial.TrialWiden(0);
  EXPECT_EQ(trial.leftCol, -2);
  EXPECT_EQ(trial.rightCol, 2);
}

TEST(MaxHeight, RunnerUpLagsTwoRecordsBehind) {
  Game g;
  SetPosition(g, 0, 3, {"...1", "...1", ".1.1", ".1.1", "11.1", "1211", "2121"});  // heights 3, 5, 2, 7
  ASSERT_EQ(g.StackHeight(0), 3);
  ASSERT_EQ(g.StackHeight(1), 5);
  EXPECT_EQ(g.MaxHeight(), 7);
  EXPECT_EQ(g.TallestStacks().top, 7);
  EXPECT_EQ(g.TallestStacks().runnerUp, 3);

  SetPosition(g, 0, 1, {"11", "22", "11", "22"});  // heights 4, 4
  EXPECT_EQ(g.MaxHeight(), 4);
  EXPECT_EQ(g.TallestStacks().top, 4);
  EXPECT_EQ(g.TallestStacks().runnerUp, 0);

  SetPosition(g, -1, 1, {"..."});
  EXPECT_EQ(g.MaxHeight(), 0);
  EXPECT_EQ(g.TallestStacks().top, 0);
  EXPECT_EQ(g.TallestStacks().runnerUp, 0) << "an empty board has no records";
}

TEST(AverageHeight, DividesByOneLessThanTheColumns) {
  Game g;
  SetPosition(g, -1, 1, {"1.."});
  EXPECT_DOUBLE_EQ(g.AverageHeight(), 0.5);
  SetPosition(g, 0, 0, {"."});
  EXPECT_DOUBLE_EQ(g.AverageHeight(), 0.0) << "column 0 alone divides by nothing";
}

TEST(StoragePolicy, RefusesColumnsThatWouldLeaveTheBoard) {
  Game g;
  g.splitable = false;
  g.leftCol = -30;
  g.rightCol = 29;
  EXPECT_TRUE(g.IsPlayable(28));
  EXPECT_FALSE(g.IsPlayable(-30)) << "the range would reach column -31";
  EXPECT_TRUE(g.IsPlayable(29)) << "widens to 30 exactly";
  EXPECT_FALSE(g.IsPlayable(30)) << "outside the range";
  g.splitable = true;
  EXPECT_FALSE(g.IsPlayable(29)) << "gap mode would widen to 31";
  EXPECT_FALSE(g.IsPlayable(-29)) << "gap mode would widen to -31";
  EXPECT_TRUE(g.IsPlayable(0));
  for (int h = 0; h <= kTopRow; ++h) g.board.Set(0, h, static_cast<Cell>(1 + (h / 2) % 2));
  EXPECT_FALSE(g.IsPlayable(0)) << "column full up to the top row";
  g.board.Set(0, kTopRow, 0);
  EXPECT_TRUE(g.IsPlayable(0)) << "the top row itself takes a box";
}

}  // namespace
}  // namespace potoran

#ifndef NDEBUG
namespace potoran {
namespace {
// In the checked builds (the sanitizer build among them) a table access
// outside the storage stops the program, so the long games above would
// catch any rule that reads past the margin.
TEST(StorageDeathTest, AccessOutsideTheStorageIsCaught) {
  Game g;
  EXPECT_DEATH(static_cast<void>(g.board.at(kStoreMaxCol + 1, 0)), "");
  EXPECT_DEATH(static_cast<void>(g.threatMap.at(0, kStoreMinRow - 1)), "");
}
}  // namespace
}  // namespace potoran
#endif
