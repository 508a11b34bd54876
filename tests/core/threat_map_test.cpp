// SPDX-License-Identifier: GPL-3.0-or-later
// The threat map: marks made by UpdateThreats, the spread of dead cells, the
// score and the rebuild after undo.
#include <gtest/gtest.h>

#include "tests/core/board_fixture.h"
#include "tests/support/hook_call_log.h"

namespace potoran {
namespace {

using testing::SetPosition;

// The marks of one column from height `from` to `to`, as digits.
std::string Marks(const Game& g, int col, int from, int to) {
  std::string s;
  for (int h = from; h <= to; ++h) s += static_cast<char>('0' + g.threatMap.at(col, h));
  return s;
}

int MarkedCells(const Game& g) {
  int n = 0;
  for (int c = kLeftmostCol; c <= kRightmostCol; ++c)
    for (int h = -3; h <= kTopRow; ++h) n += g.threatMap.at(c, h) != 0;
  return n;
}

void MarkColumnDead(Game& g, int col) {
  for (int h = 0; h <= kTopRow; ++h) g.threatMap.at(col, h) = kMarkDead;
}

Game& Fresh(Game& g) {
  g.StartUp();
  g.sente = g.gote = kHuman;
  g.StartGame({.openingBox = false, .exchangeSeats = false});
  return g;
}

TEST(UpdateThreats, FirstBoxMarksOnlyItsOwnCell) {
  Game g;
  Fresh(g);
  ASSERT_TRUE(g.PlayMove(0));
  EXPECT_EQ(g.threatMap.at(0, 0), kMarkOccupied);
  EXPECT_EQ(MarkedCells(g), 1);
  EXPECT_EQ(g.UpdateThreats(0, 0, 1), 0);
  EXPECT_EQ(MarkedCells(g), 1);
}

TEST(UpdateThreats, ThreeInARowMarksBothEnds) {
  // On the ground: both ends are landing cells.
  Game g;
  SetPosition(g, -3, 6, {"...111...."});
  g.UpdateThreats(2, 0, 1);
  EXPECT_EQ(g.threatMap.at(-1, 0), 1);
  EXPECT_EQ(g.threatMap.at(3, 0), 1);
  EXPECT_EQ(g.board.at(-1, 0), 0) << "the trial boxes are taken out";
  EXPECT_EQ(g.board.at(3, 0), 0);

  // At height 2 the ends float above empty columns and are marked all the same.
  SetPosition(g, -3, 6, {"...111....", "...121....", "...212...."});
  g.UpdateThreats(2, 2, 1);
  EXPECT_EQ(g.threatMap.at(-1, 2), 1);
  EXPECT_EQ(g.threatMap.at(3, 2), 1);
  EXPECT_EQ(Marks(g, -1, 0, 1), "00");
}

TEST(UpdateThreats, OwnColumnIsNotVisited) {
  Game g;
  SetPosition(g, -2, 6, {"..1......", "..1......", "..1......"});
  g.UpdateThreats(0, 2, 1);
  EXPECT_EQ(g.threatMap.at(0, 3), 0) << "the cell on top of three stacked boxes is not marked by its own column";
  // A later box three columns away visits it along the diagonal.
  g.board.Set(3, 0, 1);
  g.UpdateThreats(3, 0, 1);
  EXPECT_EQ(g.threatMap.at(0, 3), 1);
}

TEST(UpdateThreats, WinningCellAboveOwnMarkMakesAStackedPair) {
  // (5,0) wins along the ground, (5,1) along height 1; the box at (4,0) visits
  // (5,0) first, then (5,1) directly above it.
  Game g;
  SetPosition(g, 0, 10, {"......111..", "..111.221.."});
  g.UpdateThreats(4, 0, 1);
  EXPECT_EQ(g.threatMap.at(5, 0), 4) << "the lower cell becomes the stacked mark";
  EXPECT_EQ(g.threatMap.at(5, -1), 4) << "the column summary";
  EXPECT_EQ(Marks(g, 5, 1, 30), std::string(30, '8')) << "the upper cell and everything above is dead";
  EXPECT_EQ(g.threatMap.at(1, 0), 1) << "the other end of the ground line";
}

TEST(UpdateThreats, OpponentMarkBecomesSharedAndKillsTheCellsAbove) {
  Game g;
  SetPosition(g, 0, 10, {"..111.222.."});
  g.UpdateThreats(6, 0, 2);
  ASSERT_EQ(g.threatMap.at(5, 0), 2);
  g.UpdateThreats(4, 0, 1);
  EXPECT_EQ(g.threatMap.at(5, 0), kMarkShared);
  EXPECT_EQ(g.threatMap.at(5, -1), 0);
  EXPECT_EQ(Marks(g, 5, 1, 30), std::string(30, '8'));
}

TEST(UpdateThreats, TakingOverAStackedOpponentMarkScoresThreeMore) {
  // (5,0) is the last cell the box at (4,0) examines: every later cell of the
  // visiting order is dead, so the result is that of (5,0).
  Game g;
  SetPosition(g, 0, 10, {"..111......"});
  g.threatMap.at(5, 0) = 5;
  for (auto [c, h] : {std::pair{5, 1}, {6, 0}, {6, 2}, {7, 0}, {7, 3}}) g.threatMap.at(c, h) = kMarkDead;
  EXPECT_EQ(g.UpdateThreats(4, 0, 1), 4) << "base 0, +1 for the win, +3 for the stacked mark taken over";
  EXPECT_EQ(g.threatMap.at(5, 0), kMarkShared);

  // With p's own mark above the box the base is -1.
  SetPosition(g, 0, 10, {"..111......"});
  g.threatMap.at(5, 0) = 5;
  for (auto [c, h] : {std::pair{5, 1}, {6, 0}, {6, 2}, {7, 0}, {7, 3}}) g.threatMap.at(c, h) = kMarkDead;
  g.threatMap.at(4, 1) = 1;
  EXPECT_EQ(g.UpdateThreats(4, 0, 1), 3);
}

TEST(UpdateThreats, ResultIsThatOfTheLastExaminedCell) {
  // The last examined cell (7,3) wins nothing, so the result is the base
  // although an earlier cell won.
  Game g;
  SetPosition(g, 0, 10, {"..111......"});
  EXPECT_EQ(g.UpdateThreats(4, 0, 1), 0);
  EXPECT_EQ(g.threatMap.at(5, 0), 1);
}

// Without a winning cell the result is the base once any cell is examined,
// and 0 when every visited cell is dead.
TEST(UpdateThreats, ResultWithoutAWinningCell) {
  struct Case {
    const char* name;
    bool allDead;
    int expected;
  };
  const Case cases[] = {{"cells examined", false, -1}, {"every cell dead", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    SetPosition(g, 0, 10, {"....1......"});
    g.threatMap.at(4, 1) = 1;  // p's mark above the box: the base is -1
    if (c.allDead)
      for (int x = 1; x <= 7; ++x)
        if (x != 4) MarkColumnDead(g, x);
    const Grid<std::uint8_t> before = g.threatMap;
    EXPECT_EQ(g.UpdateThreats(4, 0, 1), c.expected);
    EXPECT_TRUE(g.threatMap == before) << "nothing wins, nothing is marked";
  }
}

// Each examined cell is one four-in-a-row test: of the 18 visited cells those
// at or above the ground, empty, and without a mark of the box's own side or
// a dead mark. A box at (0, h) on an empty board sees 12 cells at h = 0, two
// more for every row up to 18; boxes and marks take theirs away.
TEST(UpdateThreats, CountsTheCellsItExamines) {
  struct Mark {
    int col, h, mark;
  };
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int h, p;
    std::vector<Mark> marks;
    std::uint64_t tests;
  };
  const Case cases[] = {
      {"on the ground", {"..........."}, 0, 1, {}, 12},
      {"one row up", {"..........."}, 1, 1, {}, 14},
      {"two rows up", {"..........."}, 2, 2, {}, 16},
      {"three rows up", {"..........."}, 3, 1, {}, 18},
      {"boxes beside it, one cell winning", {"....2.1.1.."}, 0, 1, {}, 9},
      {"boxes on its lines", {"....2......", "...11......", "...22...2.."}, 1, 2, {}, 10},
      // Player 1 examines none, 2 and 5; player 2 none, 1 and 4.
      {"marks, player 1", {"..........."}, 0, 1, {{1, 1, 1}, {-1, 1, 4}, {3, 0, 8}, {2, 0, 2}, {-2, 0, 5}, {2, 2, 3}}, 8},
      {"marks, player 2", {"..........."}, 0, 2, {{1, 1, 1}, {-1, 1, 4}, {3, 0, 8}, {2, 0, 2}, {-2, 0, 5}, {2, 2, 3}}, 8},
      {"own and shared marks, player 2", {"..........."}, 3, 2, {{-3, 6, 2}, {-3, 0, 5}, {3, 6, 2}, {3, 0, 3}}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    SetPosition(g, -5, 5, c.rows);
    for (const Mark& m : c.marks) g.threatMap.at(m.col, m.h) = static_cast<std::uint8_t>(m.mark);
    const std::uint64_t before = g.stats.makesFourCalls;
    g.UpdateThreats(0, c.h, c.p);
    EXPECT_EQ(g.stats.makesFourCalls - before, c.tests);
  }
}

// A box judged without being written marks what the same box standing on the
// board marks, with the same result and tests: for both players' boxes on
// every landing cell and on top of it, over boards whose lines the boxes
// extend in every direction, some cells already carrying marks.
TEST(UpdateThreats, BoxNeedNotStand) {
  const std::vector<std::vector<std::string>> boards = {
      {"..........", "...1.2....", "..12.21...", ".2112121..", ".1221112.."},
      {"...2......", "..21..1...", ".211.2212.", ".1221.121.", "21121.2121"},
      {"..........", "..........", ".111.222..", ".212.121..", ".121.212.."},
  };
  for (std::size_t b = 0; b < boards.size(); ++b)
    for (int col = -4; col <= 5; ++col)
      for (int up = 0; up <= 1; ++up)
        for (int p = 1; p <= 2; ++p) {
          SCOPED_TRACE(::testing::Message() << "board " << b << ", column " << col << ", " << up << " up, player " << p);
          Game standing, judged;
          for (Game* g : {&standing, &judged}) {
            SetPosition(*g, -5, 6, boards[b]);
            g->RebuildThreats();
          }
          const int h = standing.StackHeight(col) + up;
          if (up == 1) standing.board.Set(col, h - 1, static_cast<Cell>(3 - p));
          standing.board.Set(col, h, static_cast<Cell>(p));
          const int r = standing.UpdateThreats(col, h, p);
          EXPECT_EQ(judged.UpdateThreats(col, h, p), r);
          EXPECT_TRUE(judged.threatMap == standing.threatMap);
          EXPECT_EQ(judged.markedColumns, standing.markedColumns);
          EXPECT_EQ(judged.stats.makesFourCalls, standing.stats.makesFourCalls);
        }
}

TEST(SpreadDeadCells, FillsBetweenTwoDeadColumns) {
  Game g;
  SetPosition(g, -2, 4, {"......."});
  for (int h = 5; h <= 30; ++h) g.threatMap.at(0, h) = kMarkDead;
  for (int h = 7; h <= 30; ++h) g.threatMap.at(2, h) = kMarkDead;
  g.SpreadDeadCells();
  EXPECT_EQ(Marks(g, 1, 0, 7), "00000000");
  EXPECT_EQ(Marks(g, 1, 8, 30), std::string(23, '8'));
  EXPECT_EQ(Marks(g, 2, 0, 6), "0000000") << "column 2 below its own dead zone is untouched";
}

TEST(SpreadDeadCells, LeavesBoxesAndFarColumnsAlone) {
  Game g;
  SetPosition(g, -2, 8, {"..........."});
  for (int h = 0; h <= 30; ++h) g.threatMap.at(0, h) = h >= 3 ? kMarkDead : 0;
  for (int h = 0; h <= 30; ++h) g.threatMap.at(5, h) = h >= 3 ? kMarkDead : 0;  // five apart
  g.SpreadDeadCells();
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(Marks(g, c, 0, 30), std::string(31, '0')) << c;

  for (int h = 0; h <= 30; ++h) g.threatMap.at(5, h) = 0;
  for (int h = 3; h <= 30; ++h) g.threatMap.at(3, h) = kMarkDead;
  for (int h = 0; h <= 10; ++h) g.board.Set(1, h, static_cast<Cell>(1 + h % 2));
  g.SpreadDeadCells();
  EXPECT_EQ(g.threatMap.at(1, 10), 0) << "an occupied cell never turns dead";
  EXPECT_EQ(g.threatMap.at(1, 11), kMarkDead);
}

TEST(ThreatScore, WeighsOwnMarksUpToTheFirstOpponentMark) {
  Game g;
  SetPosition(g, -1, 2, {"..1.", "..2.", "..1.", "..2.", "..1."});
  EXPECT_EQ(g.ThreatScore(1), 0) << "no marks";
  for (int c = -1; c <= 2; ++c)
    for (int h = 0; h < 5; ++h)
      if (g.board.at(c, h) == 0) g.threatMap.at(c, h) = (c + h) % 2 ? kMarkShared : 0;
  EXPECT_EQ(g.ThreatScore(1), 0) << "shared and empty marks score nothing";

  SetPosition(g, -1, 2, {"..1.", "..2.", "..1.", "..2.", "..1."});
  g.threatMap.at(0, 0) = 1;
  g.threatMap.at(0, 1) = 0;
  g.threatMap.at(0, 2) = 2;
  g.threatMap.at(0, 3) = 1;
  EXPECT_EQ(g.ThreatScore(1), 3 + 0 - 2 + 1);
  EXPECT_EQ(g.ThreatScore(2), -2 + 0 + 1 - 1) << "after the first opponent mark own marks weigh lightly";
  g.threatMap.at(0, 1) = kMarkDead;
  EXPECT_EQ(g.ThreatScore(1), 3) << "a dead cell ends the column";
  g.threatMap.at(0, 1) = 4;
  EXPECT_EQ(g.ThreatScore(1), 3 + 9 - 2 + 1);
}

// One column's share for both players, up to the top and one height higher,
// from one pass: the first opponent mark switches each player to the light
// weights on its own, and a dead cell ends both.
TEST(ThreatScore, OneColumnForBothPlayersAndTwoTops) {
  struct Case {
    const char* marks;  // from height 0 up; the last is the cell at the top
    int height;
    int scores[2][2];  // by player, then top and one higher
  };
  const Case cases[] = {
      {"1024", 0, {{3 + 0 - 2, 3 + 0 - 2 + 4}, {-2 + 0 + 1, -2 + 0 + 1 - 3}}},
      {"108", 0, {{3, 3}, {-2, -2}}},
      {"45", 0, {{9, 9 - 8}, {-8, -8 + 4}}},
      {"2", 0, {{0, -2}, {0, 3}}},
      {"8", 0, {{0, 0}, {0, 0}}},
      {"8812", 2, {{3, 3 - 2}, {-2, -2 + 1}}},
      {"0530", 1, {{-8 + 0, -8 + 0 + 0}, {9 + 0, 9 + 0 + 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    Game g;
    SetPosition(g, -1, 1, {"..."});
    const int top = static_cast<int>(std::string(c.marks).size()) - 1;
    for (int h = 0; h <= top; ++h) g.threatMap.at(0, h) = static_cast<std::uint8_t>(c.marks[h] - '0');
    const auto both = g.ColumnThreatScores(0, top, c.height);
    for (int x = 1; x <= 2; ++x)
      for (int t = 0; t <= 1; ++t) {
        EXPECT_EQ(g.ColumnThreatScore(0, x, top + t, c.height), c.scores[x - 1][t]) << "player " << x << ", top +" << t;
        EXPECT_EQ(both[x - 1][t], c.scores[x - 1][t]) << "player " << x << ", top +" << t;
      }
  }
}

TEST(RebuildThreats, MatchesAColumnByColumnReplay) {
  // Play a game, take its last two boxes off, rebuild: the marks must equal
  // those of a fresh map built by the same replay of the remaining boxes.
  testing::HookCallLog hooks;
  Game g(&hooks);
  Fresh(g);
  for (int col : {0, 1, -1, 1, 2, 0, -2, 3, 2, -1, 1}) ASSERT_TRUE(g.PlayMove(col));
  for (int n : {11, 10}) {
    const int c = g.moveCols[n];
    g.board.Set(c, g.StackHeight(c) - 1, 0);
  }
  hooks.calls.clear();
  g.RebuildThreats();

  Game fresh;
  fresh.board = g.board;
  fresh.leftCol = g.leftCol;
  fresh.rightCol = g.rightCol;
  for (int c = g.leftCol + 1; c <= g.rightCol - 1; ++c)
    for (int h = 0; h < g.StackHeight(c); ++h) fresh.UpdateThreats(c, h, fresh.board.at(c, h));
  fresh.SpreadDeadCells();
  for (int c = g.leftCol; c <= g.rightCol; ++c)
    EXPECT_EQ(Marks(g, c, 0, 30), Marks(fresh, c, 0, 30)) << "column " << c;
  EXPECT_EQ(g.threatMap.at(0, 0), 0) << "occupied cells carry no mark after a rebuild";
  EXPECT_GT(hooks.Count("EraseCell"), 0);
  EXPECT_EQ(hooks.Count("EraseCell " + std::to_string(g.moveCols[11]) + " " +
                        std::to_string(g.StackHeight(g.moveCols[11]))),
            1)
      << "the cell of a removed box is erased on screen";
}

TEST(RebuildThreats, ForgetsMarksOfBoxesTakenBack) {
  Game g;
  Fresh(g);
  for (int col : {0, -1, 1, -1, 2}) ASSERT_TRUE(g.PlayMove(col));
  ASSERT_EQ(g.threatMap.at(3, 0), 1) << "three in a row: 0, 1, 2";
  g.board.Set(2, 0, 0);
  g.RebuildThreats();
  EXPECT_EQ(g.threatMap.at(3, 0), 0);
  EXPECT_EQ(g.threatMap.at(-2, 0), 0);
}

}  // namespace
}  // namespace potoran
