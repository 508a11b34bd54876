// SPDX-License-Identifier: GPL-3.0-or-later
// Advice and the immediate-win check.
#include <gtest/gtest.h>

#include "players/advice.h"
#include "tests/players/player_fixture.h"

namespace potoran {
namespace {

using testing::PlayerTable;

struct CheckCase {
  const char* name;
  int left, right;
  std::vector<std::string> rows;
  const char* message;
  bool scans;  // the scan ran (busy cursor, busy cleared)
};

TEST(ImmediateWinCheck, ReportsTheFirstFinding) {
  const CheckCase cases[] = {
      // Both sides have an immediate win: the side to move's comes first.
      {"own win", -2, 6, {".2.......", ".2.......", ".2..111.."}, "勝てます", false},
      {"opponent's reach", -2, 6, {".2.......", ".2.......", ".2....11."}, "敵リーチ", false},
      // An open two: a move makes two threats at once.
      {"forced win", -3, 5, {"...11...."}, "詰みます", true},
      // q's open two lets q make a double threat after any quiet move of p;
      // the first column says so, although p's own open two comes later.
      {"opponent's forced win first", -3, 9, {"...22...11..."}, "敵の即詰みあり", true},
      {"nothing", -2, 2, {"..1..", "..2.."}, "ありません", true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTable t;
    t.Set(-2, 2, {}, 21);
    testing::SetPosition(t.game, c.left, c.right, c.rows);
    const Board before = t.game.board;
    EXPECT_EQ(ImmediateWinCheck(t.game), c.message);
    ASSERT_EQ(t.hooks.messages.size(), 1u);
    EXPECT_EQ(t.hooks.messages[0], c.message);
    EXPECT_EQ(t.hooks.titles[0], "即詰みチェック結果");
    EXPECT_EQ(t.hooks.cursor, c.scans ? (std::vector<bool>{true, false}) : std::vector<bool>{});
    EXPECT_FALSE(t.game.busy);
    EXPECT_TRUE(t.game.board == before);
    EXPECT_EQ(t.game.leftCol, c.left);
    EXPECT_EQ(t.game.rightCol, c.right);
    EXPECT_EQ(t.game.moveNo, 21);
    EXPECT_EQ(t.hooks.pumps, 0);
  }
}

// The side to move is player 2 on even move numbers.
TEST(ImmediateWinCheck, ChecksForTheSideToMove) {
  PlayerTable t;
  t.Set(-2, 6, {".2.......", ".2.......", ".2....11."}, 22);
  EXPECT_EQ(ImmediateWinCheck(t.game), "勝てます");
}

// An early message leaves busy as it was.
TEST(ImmediateWinCheck, EarlyMessagesLeaveBusyAlone) {
  PlayerTable t;
  t.Set(-2, 6, {".2.......", ".2.......", ".2..111.."});
  t.game.busy = true;
  ImmediateWinCheck(t.game);
  EXPECT_TRUE(t.game.busy);
}

// Advice at the first move: the range is column 0 alone.
TEST(AdviseMove, ShowsOnlyTheAdvisedPointer) {
  PlayerTable t({0.7f});
  t.Set(0, 0, {}, 1);
  EXPECT_EQ(AdviseMove(t.game), 0);
  EXPECT_EQ(t.hooks.pointers, (std::vector<int>{-1000, 0}));
  EXPECT_EQ(t.hooks.cursor, (std::vector<bool>{true, false}));
  EXPECT_FALSE(t.game.busy);
}

// Advice during a running choice ends that choice: busy is clear afterwards.
TEST(AdviseMove, ClearsBusyForAnInterruptedChooser) {
  PlayerTable t;
  t.Set(-3, 5, {"...11...."});
  t.game.busy = true;
  EXPECT_EQ(AdviseMove(t.game), -1);  // the double threat
  EXPECT_FALSE(t.game.busy);
}

}  // namespace
}  // namespace potoran
