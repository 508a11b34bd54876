// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli position: its JSON, and the errors other tools rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/cli_run.h"

namespace {

using potoran::testing::CliRun;

CliRun Cli(const std::string& args) { return potoran::testing::RunCli(args); }

// Compares the whole output, so the order of the members and the spacing count too. Gap mode is on
// by default: one box in column 0 widens the range to -2..2. moveNo is the move to come, hence 2.
TEST(PositionCommand, PrintsTheFirstBoxExactly) {
  const CliRun r = Cli("position --moves 0");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "{\"moveNo\":2,\"leftCol\":-2,\"rightCol\":2,\"inPlay\":true,\"winner\":0,"
            "\"columns\":{\"-2\":\"\",\"-1\":\"\",\"0\":\"1\",\"1\":\"\",\"2\":\"\"},"
            "\"threats\":{\"0\":\"06000000000000000000000000000000\"},\"reach\":[0,0]}\n");
}

TEST(PositionCommand, EmptyPositionAndNormalMode) {
  CliRun r = Cli("position");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"columns\":{\"0\":\"\"}"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"threats\":{}"), std::string::npos) << r.out;
  // With the gap off, one empty column stays beyond the outermost box: the range goes from -1..1
  // after column 0 to -1..2 and then -2..2.
  r = Cli("position --gap off --moves 0,1,-1");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"leftCol\":-2,\"rightCol\":2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"-1\":\"1\",\"0\":\"1\",\"1\":\"2\""), std::string::npos) << r.out;
}

// After six moves the first player holds columns 0 to 2 on the ground and wins at -1 or 3, hence a
// reach of 2. The second player's three lie at height 1, where no box can land yet at either end,
// hence 0.
TEST(PositionCommand, AWonGameAndItsReach) {
  const CliRun r = Cli("position --moves 0,0,1,1,2,2");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"reach\":[2,0]"), std::string::npos) << r.out;
  const CliRun won = Cli("position --moves 0,0,1,1,2,2,3");
  EXPECT_NE(won.out.find("\"inPlay\":false,\"winner\":1"), std::string::npos) << won.out;
}

// In the first case the reach ends as [2,1]: the winning box in column 3 lets the second player
// land on top of it, beside three of their own at height 1.
TEST(PositionCommand, AFinishedGameSaysSoWithItsWinningCellsAfterTheOtherMembers) {
  struct Case {
    const char* moves;
    const char* end;  // what follows "reach"
  } cases[] = {
      {"0,0,1,1,2,2,3", "\"reach\":[2,1],\"finished\":true,\"winningCells\":[[3,0],[0,0],[1,0],[2,0]]}\n"},
      // The second player's four upright in column 1, the winning box first.
      {"0,1,0,1,0,1,-1,1", "\"finished\":true,\"winningCells\":[[1,3],[1,2],[1,1],[1,0]]}\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(std::string("position --moves ") + c.moves);
    EXPECT_EQ(r.status, 0) << c.moves << ": " << r.err;
    // Stops the test before the subtraction below can wrap around, which would make substr throw.
    ASSERT_GE(r.out.size(), std::string(c.end).size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - std::string(c.end).size()), c.end) << r.out;
  }
  // A game in play has neither member.
  const CliRun inPlay = Cli("position --moves 0,0,1,1,2,2");
  EXPECT_EQ(inPlay.out.find("finished"), std::string::npos) << inPlay.out;
  EXPECT_EQ(inPlay.out.find("winningCells"), std::string::npos) << inPlay.out;
}

// Moves are counted from 1. Column 5 fails as move 2 because the range is only -2..2 by then; in
// the list of eight, the seventh move has already won, so the eighth is refused.
TEST(PositionCommand, BadInputGivesStatusTwoAndOneLine) {
  struct Case {
    const char* args;
    const char* mentions;
  } cases[] = {
      {"position --moves 0,x", "move 2"},
      {"position --moves 0,,1", "move 2"},
      {"position --moves 0,1.5", "move 2"},
      {"position --moves 0,5", "move 2"},
      {"position --moves 0,0,1,1,2,2,3,4", "move 8"},
      {"position --gap maybe", "gap"},
      {"position --colour red", "colour"},
      {"position --moves 0,99999999999", "move 2"},
  };
  for (const Case& c : cases) {
    const CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
  }
}

TEST(PositionCommand, TheStorageLimitRefusesAMove) {
  // Normal mode, every box at the right edge, alternating players: the range
  // walks right one column per move until it would pass column 30.
  std::string moves = "0";
  // Column c is move c + 1. Move 30, in column 29, widens the range to exactly 30 and is accepted;
  // move 31, in column 30, would need column 31.
  for (int c = 1; c <= 30; ++c) moves += "," + std::to_string(c);
  const CliRun r = Cli("position --gap off --moves " + moves);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("move 31"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("storage"), std::string::npos) << r.err;
}

}  // namespace
