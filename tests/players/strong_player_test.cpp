// SPDX-License-Identifier: GPL-3.0-or-later
// 強 and its evaluation on small drawn boards.
#include <gtest/gtest.h>

#include "players/choosers.h"
#include "players/strong_evaluation.h"
#include "tests/players/player_fixture.h"

namespace potoran {
namespace {

using testing::PlayerTable;

struct OpeningCase {
  float random;
  int expected;
};

// Before move 4 every column of the range is alike; Int rounds down, also
// below zero.
TEST(StrongPlayer, OpensWithAnyColumnOfTheRange) {
  const OpeningCase cases[] = {{0.0f, -2}, {0.1f, -2}, {0.3f, -1}, {0.5f, 0}, {0.999f, 2}};
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.random);
    PlayerTable t({c.random});
    t.Set(-2, 2, {"..1.."}, 3, true);
    EXPECT_EQ(ChooseStrong(t.game, 1), c.expected);
    EXPECT_TRUE(t.game.busy);
    EXPECT_TRUE(t.hooks.faces.empty());
    EXPECT_EQ(t.hooks.caption, "ぽとらん－強");
  }
}

TEST(StrongPlayer, TakesItsOwnWinThenBlocks) {
  PlayerTable t;
  t.Set(-2, 6, {".2.......", ".2.......", ".2..111.."});
  EXPECT_EQ(ChooseStrong(t.game, 1), 5);
  t.Set(-2, 6, {".2.......", ".2.......", ".2....11."});
  EXPECT_EQ(ChooseStrong(t.game, 1), -1);
}

// The first pass takes the leftmost move that makes two threats, before any
// column is scored, and leaves the lists of the searches' scans as they were.
TEST(StrongPlayer, TakesADoubleThreatInTheFirstPass) {
  PlayerTable t;
  t.Set(-3, 5, {"...11...."});
  t.game.replyCol = 7;
  t.game.doubleList.fill(3);
  t.game.doubleThreats.fill(4);
  EXPECT_EQ(ChooseStrong(t.game, 1), -1);
  EXPECT_EQ(t.hooks.pumps, 0);
  EXPECT_EQ(t.game.replyCol, 7);
  for (int k = 0; k < kDoubleListSize; ++k) {
    EXPECT_EQ(t.game.doubleList[k], 3);
    EXPECT_EQ(t.game.doubleThreats[k], 4);
  }
}

// The surprise face follows a random value above 0.8, compared as a float.
TEST(StrongPlayer, IsSurprisedByARandomValueAbove0_8) {
  const std::pair<float, bool> cases[] = {{0.8f, false}, {0.81f, true}, {0.2f, false}};
  for (const auto& [r, surprised] : cases) {
    PlayerTable t({r});
    t.Set(-3, 5, {"...11...."});
    ChooseStrong(t.game, 1);
    ASSERT_GE(t.hooks.faces.size(), 1u);
    EXPECT_EQ(t.hooks.faces.size() == 2 && t.hooks.faces[1] == kFaceSurprise, surprised) << r;
  }
}

// Columns 1 and 5 let q complete four on top of p's box: -300, never chosen
// while another column scores -200 or more.
TEST(StrongPlayer, NeverPlaysUnderTheOpponentsFour) {
  PlayerTable t({0.1f, 0.9f, 0.4f});
  t.Set(-1, 6, {"...222..", "...121.."});
  const int chosen = ChooseStrong(t.game, 1);
  EXPECT_NE(chosen, 1);
  EXPECT_NE(chosen, 5);
  EXPECT_EQ(t.hooks.widths.back(), 100);
}

// Clearing busy while the player lets events run ends the call after the
// current candidate, with board, threat map and range restored.
TEST(StrongPlayer, StopsWhenBusyIsCleared) {
  PlayerTable t;
  t.Set(-3, 3, {"..1....", "..12.2."});
  t.game.RebuildThreats();
  const Board board = t.game.board;
  const Grid<std::uint8_t> marks = t.game.threatMap;
  t.hooks.onPump = [&] {
    EXPECT_TRUE(t.game.board == board);
    EXPECT_TRUE(t.game.threatMap == marks);
    EXPECT_EQ(t.game.leftCol, -3);
    EXPECT_EQ(t.game.rightCol, 3);
    t.game.busy = false;
  };
  EXPECT_EQ(ChooseStrong(t.game, 1), 0);
  EXPECT_EQ(t.hooks.pumps, 1);
}

// ---- EvaluatePosition ----

struct EvalTable {
  EvalTable() : game(&hooks) {}
  // A mark written into the map of the real position: column, height, mark.
  struct Mark {
    int col, h, mark;
  };
  float Evaluate(int left, int right, int savedLeft, int savedRight, const std::vector<std::string>& rows, int i,
                 const std::vector<Mark>& drawn = {}) {
    // The real position on the saved range, the candidate on the range in
    // force, which adds empty columns only.
    testing::SetPosition(game, left, right, rows);
    for (const Mark& m : drawn) game.threatMap.at(m.col, m.h) = static_cast<std::uint8_t>(m.mark);
    game.leftCol = static_cast<std::int16_t>(savedLeft);
    game.rightCol = static_cast<std::int16_t>(savedRight);
    const int h = game.StackHeight(i);
    const CandidateMarks marks(game.threatMap, i, h);
    const RealPosition real(game, 1);
    game.leftCol = static_cast<std::int16_t>(left);
    game.rightCol = static_cast<std::int16_t>(right);
    const Board before = game.board;
    float score = 0.0f;
    EvaluatePosition(game, Candidate{1, i, h, savedLeft, savedRight, &marks, &real}, score);
    EXPECT_TRUE(game.board == before) << "the trial boxes are judged, never written";
    return score;
  }
  Hooks hooks;
  Game game;
};

// A candidate's threat scores, worked out from the real position's columns
// and only those around the candidate afresh, are those of the whole range:
// for either player's box in every column, the tallest stack (whose box makes
// the top higher) included, on a range widened past the real one, also into
// columns that carry marks of their own, with marks at the tallest stack's
// height, which count once a box makes it taller.
TEST(RealPosition, ThreatScoresAgreeWithTheWholeRange) {
  struct Mark {
    int col, h, mark;
  };
  struct Case {
    std::vector<std::string> rows;  // from column -5
    int left, right;                // the widened range
    std::vector<Mark> marks;        // besides those of the boxes
  };
  const Case cases[] = {
      {{"......2....", ".....21.1..", "....1122.2.", "...2121121."}, -7, 6, {{-4, 4, 1}, {5, 4, 2}}},
      {{"..1........", ".22........", ".111..2.22."}, -7, 7, {{-7, 0, 1}, {-6, 1, 2}, {-6, 0, 4}, {6, 0, 5}, {7, 2, 1}, {7, 3, kMarkDead}, {2, 3, 2}, {4, 3, 4}}},
      {{"........2..", "........12.", "........21.", ".11.1..212."}, -6, 7, {{-6, 3, 1}, {-6, 4, 2}, {6, 1, 2}, {7, 0, 4}, {-2, 4, 1}, {-4, 4, 5}}},
  };
  for (const Case& c : cases) {
    Game game;
    testing::SetPosition(game, -5, 5, c.rows);
    game.RebuildThreats();
    for (const Mark& m : c.marks) game.threatMap.at(m.col, m.h) = static_cast<std::uint8_t>(m.mark);
    ASSERT_NE(game.ThreatScore(1), 0);
    ASSERT_NE(game.ThreatScore(2), 0);
    const RealPosition real(game, 1);
    for (int i = -5; i <= 5; ++i)
      for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(::testing::Message() << c.rows[0] << ": column " << i << ", player " << p);
        const Grid<std::uint8_t> marks = game.threatMap;
        const int h = game.StackHeight(i);
        game.board.Set(i, h, static_cast<Cell>(p));
        game.markedColumns.fill(0);
        game.UpdateThreats(i, h, p);
        game.leftCol = static_cast<std::int16_t>(c.left);
        game.rightCol = static_cast<std::int16_t>(c.right);
        const int whole[2] = {game.ThreatScore(1), game.ThreatScore(2)};
        EXPECT_EQ(real.ThreatScore(game, 1, i, h + 1), whole[0]);
        EXPECT_EQ(real.ThreatScore(game, 2, i, h + 1), whole[1]);
        // The same with the box only judged, not standing.
        game.board.Set(i, h, 0);
        EXPECT_EQ(real.ThreatScore(game, 1, i, h + 1), whole[0]);
        EXPECT_EQ(real.ThreatScore(game, 2, i, h + 1), whole[1]);
        game.threatMap = marks;
        game.leftCol = -5;
        game.rightCol = 5;
      }
  }
}

// On an empty board a ground cell scores the six lines that stay above the
// ground (0.5 each) and the ground bonus; the lines reaching below add nothing.
TEST(EvaluatePosition, EmptyGroundCell) {
  EvalTable t;
  EXPECT_FLOAT_EQ(t.Evaluate(-2, 2, -2, 2, {"....."}, 0), 4.0f);
}

// Each line of three cells beside the landing cell (across, and diagonal
// above the ground) scores by what it holds: 0.5 empty, 2 with one of p's
// boxes, 1 with one of q's; a mark of p's on it ends it for 1. On an empty
// ground the candidate at column 0 scores 4; each case adds one thing far
// enough away to change no other term.
TEST(EvaluatePosition, LinesThroughTheCell) {
  struct Case {
    const char* name;
    const char* row;  // height 0, columns -5..5
    std::vector<EvalTable::Mark> marks;
    float delta;
  };
  const Case cases[] = {
      {"p's box three to the right: one line", "........1..", {}, 1.5f},
      {"p's box two to the right: two lines", ".......1...", {}, 3.0f},
      {"q's box three to the right", "........2..", {}, 0.5f},
      {"p's mark ends the rising line", "...........", {{3, 3, 1}}, 0.5f},
      {"p's stacked mark ends the falling line", "...........", {{-3, 3, 4}}, 0.5f},
      {"q's mark leaves the line whole", "...........", {{3, 3, 2}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EvalTable empty, changed;
    const float base = empty.Evaluate(-5, 5, -5, 5, {"..........."}, 0);
    ASSERT_FLOAT_EQ(base, 4.0f);
    EXPECT_FLOAT_EQ(changed.Evaluate(-5, 5, -5, 5, {c.row}, 0, c.marks) - base, c.delta);
  }
}

// Around the landing cell: each of p's boxes and dead cells among the eight
// neighbours scores 1 and -1.5; within three columns and two rows (none
// below the ground), p's marks score 0.2, dead cells -1, p's stacked marks
// 0.5. On an empty ground the candidate at column 0 scores 4; a box beside
// it also fills lines (2 in place of 0.5 each).
TEST(EvaluatePosition, Neighbourhoods) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // columns -5..5
    std::vector<EvalTable::Mark> marks;
    float delta;
  };
  const Case cases[] = {
      {"p's box beside it", {"....1......"}, {}, 1 + 3 * 1.5f},
      {"p's boxes beside it, the third above the neighbours", {"......1....", "......1....", "......1...."}, {}, 2 + 4 * 1.5f},
      {"a mark in the summary row below the ground", {"..........."}, {{1, -1, 4}}, 0.0f},
      {"a dead cell beside and above it", {"..........."}, {{1, 1, kMarkDead}}, -1.5f - 1},
      {"a dead cell beside it", {"..........."}, {{-1, 0, kMarkDead}}, -1.5f - 1},
      {"p's mark off the lines", {"..........."}, {{-2, 1, 1}}, 0.2f},
      {"p's stacked mark off the lines", {"..........."}, {{3, 1, 4}}, 0.5f},
      {"a dead cell off the lines", {"..........."}, {{-3, 2, kMarkDead}}, -1.0f},
      {"marks beyond the wide neighbourhood", {"..........."}, {{4, 2, 1}, {0, 3, kMarkDead}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EvalTable empty, changed;
    const float base = empty.Evaluate(-5, 5, -5, 5, {"..........."}, 0);
    ASSERT_FLOAT_EQ(base, 4.0f);
    EXPECT_NEAR(changed.Evaluate(-5, 5, -5, 5, c.rows, 0, c.marks) - base, c.delta, 1e-5);
  }
}

// q's boxes on the three lowest rows of the columns strictly inside the saved
// range: a balance of -3 costs (-3 + 1)^3 = -8, -2 costs nothing. The same
// board with a saved range that leaves those columns outside shows the term.
TEST(EvaluatePosition, OpponentDominatingTheLowRows) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float delta;
  };
  const Case cases[] = {
      {"balance -3", {"..2....", "..2.2.."}, -8.0f},
      {"balance -2", {".......", "..2.2.."}, 0.0f},
      {"balance -4", {"..2.2..", "..2.2.."}, -27.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EvalTable inside, outside;
    const float a = inside.Evaluate(-3, 3, -3, 3, c.rows, 0);
    const float b = outside.Evaluate(-3, 3, -1, 1, c.rows, 0);
    EXPECT_FLOAT_EQ(a - b, c.delta);
  }
}

}  // namespace
}  // namespace potoran
