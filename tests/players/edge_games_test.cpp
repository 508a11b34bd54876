// SPDX-License-Identifier: GPL-3.0-or-later
// Long games at the limits of the board: the computers and the human click
// path are driven to the outermost columns, the top row and the move limit, in
// both modes. The board must refuse what the storage cannot take, every real
// move must leave the board's invariants intact, and in the sanitizer build
// every table access is checked against the storage.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/turn_driver.h"
#include "players/choosers.h"
#include "tests/core/board_fixture.h"

namespace potoran {
namespace {

using testing::CheckInvariants;

// Counts the messages of finished games; everything else does nothing.
class EdgeHooks : public Hooks {
 public:
  int messages = 0;
  int pointerShows = 0;
  void ShowMessage(const std::string&, const std::string&) override { ++messages; }
  void ShowPointers() override { ++pointerShows; }
};

enum class Target { Right, Left, Top, MoveLimit };

const char* Name(Target t) {
  switch (t) {
    case Target::Right: return "right edge";
    case Target::Left: return "left edge";
    case Target::Top: return "top row";
    case Target::MoveLimit: return "move limit";
  }
  return "";
}

bool Wins(Game& g, int col) {
  const int h = g.StackHeight(col);
  g.board.Set(col, h, static_cast<Cell>(g.SideToMove()));
  const bool wins = g.MakesFour(col, h);
  g.board.Set(col, h, 0);
  return wins;
}

// Human moves (two human seats) that push the position towards the target
// without winning, until the target is reached or no such move is left.
bool Reached(const Game& g, Target target) {
  switch (target) {
    case Target::Right: return g.rightCol >= kRightmostCol - 1;
    case Target::Left: return g.leftCol <= kLeftmostCol + 1;
    case Target::Top: return g.StackHeight(0) >= kTopRow;
    case Target::MoveLimit: return g.moveNo >= kMaxMoves - 12;
  }
  return true;
}

void PushTowards(Game& g, Target target, std::mt19937& rng) {
  auto reached = [&] { return Reached(g, target); };
  while (g.inPlay && !reached()) {
    const std::vector<int> options = testing::QuietMoves(g);
    if (options.empty()) return;
    int col = options[rng() % options.size()];
    if (target == Target::Right) col = options.back();
    if (target == Target::Left) col = options.front();
    if (target == Target::Top && g.IsPlayable(0) && !Wins(g, 0)) col = 0;
    ASSERT_TRUE(g.PlayMove(col));
    CheckInvariants(g);
  }
}

struct EdgeCase {
  int level;
  bool gap;
  Target target;
};

class EdgeGames : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeGames, ComputersPlayOnAtTheLimits) {
  const EdgeCase& c = GetParam();
  EdgeHooks hooks;
  std::mt19937 rng(static_cast<unsigned>(c.level * 31 + c.gap * 7 + static_cast<int>(c.target)));
  TwisterRandom random(rng());
  Game g(&hooks, &random);
  UseComputerPlayers(g);
  g.StartUp();
  g.splitable = c.gap;
  g.randomFirst = false;
  g.sente = g.gote = kHuman;
  g.StartGame();
  PushTowards(g, c.target, rng);
  ASSERT_TRUE(g.inPlay) << Name(c.target) << ": the pushing moves never win";
  ASSERT_TRUE(Reached(g, c.target)) << Name(c.target) << " not reached";

  // Both seats become computers of the level and play the game out.
  g.sente = g.gote = static_cast<std::int16_t>(c.level);
  const int startMove = g.moveNo;
  ClickPlayImage(g);
  EXPECT_FALSE(g.inPlay) << Name(c.target) << ": auto-play stops only at the end of the game";
  EXPECT_FALSE(g.busy);
  EXPECT_GT(g.moveNo, startMove - 1);
  EXPECT_LE(g.moveNo, kMaxMoves);
  EXPECT_EQ(hooks.messages, 1) << "one message at the end of the game";
  CheckInvariants(g);
  if (g.Winner() == 0) {
    EXPECT_EQ(g.moveNo, kMaxMoves) << "without a winner only at the move limit";
  }
}

std::vector<EdgeCase> AllEdgeCases() {
  std::vector<EdgeCase> cases;
  for (int level : {kWeak, kMedium, kStrong})
    for (bool gap : {false, true})
      for (Target t : {Target::Right, Target::Left, Target::Top, Target::MoveLimit}) cases.push_back({level, gap, t});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<EdgeCase>& info) {
  static const char* const kLevels[] = {"", "Weak", "Medium", "Strong"};
  static const char* const kTargets[] = {"Right", "Left", "Top", "MoveLimit"};
  return std::string(kLevels[info.param.level]) + (info.param.gap ? "Gap" : "Normal") +
         kTargets[static_cast<int>(info.param.target)];
}

INSTANTIATE_TEST_SUITE_P(EveryLevelBothModes, EdgeGames, ::testing::ValuesIn(AllEdgeCases()), CaseName);

TEST(EdgeGames, ClicksOnRefusedColumnsPlaceNothing) {
  for (bool gap : {false, true}) {
    EdgeHooks hooks;
    Game g(&hooks);
    g.StartUp();
    g.splitable = gap;
    g.randomFirst = false;
    g.sente = g.gote = kHuman;
    g.StartGame();
    std::mt19937 rng(gap ? 3 : 4);
    PushTowards(g, Target::Right, rng);
    ASSERT_TRUE(g.inPlay);
    // Walk the right end of the range until the board refuses it.
    while (g.IsPlayable(g.rightCol) || g.IsPlayable(g.rightCol - 1)) {
      const int col = g.IsPlayable(g.rightCol) ? g.rightCol : g.rightCol - 1;
      if (Wins(g, col)) break;
      ClickPointer(g, PointerElement(col));
      ASSERT_TRUE(g.inPlay);
      CheckInvariants(g);
    }
    for (int col : {static_cast<int>(g.rightCol), g.rightCol - 1}) {
      if (g.IsPlayable(col)) continue;
      const int before = g.moveNo;
      ClickPointer(g, PointerElement(col));
      EXPECT_EQ(g.moveNo, before) << "column " << col << " is refused";
      EXPECT_FALSE(g.busy);
      CheckInvariants(g);
    }
    EXPECT_LE(g.rightCol, kRightmostCol);
  }
}

TEST(EdgeGames, AFullColumnIsNeverPlayedByAComputer) {
  // Column 0 filled to the top row; every level must play elsewhere.
  for (int level : {kWeak, kMedium, kStrong})
    for (bool gap : {false, true}) {
      EdgeHooks hooks;
      ListRandom random({0.1f, 0.5f, 0.9f, 0.3f});
      Game g(&hooks, &random);
      UseComputerPlayers(g);
      g.StartUp();
      g.splitable = gap;
      g.randomFirst = false;
      g.sente = g.gote = kHuman;
      g.StartGame();
      for (int i = 0; i <= kTopRow; ++i) ASSERT_TRUE(g.PlayMove(0));
      ASSERT_FALSE(g.IsPlayable(0));
      g.gote = g.sente = static_cast<std::int16_t>(level);
      for (int n = 0; n < 6 && g.inPlay; ++n) {
        const int before = g.StackHeight(0);
        ClickPlayImage(g);
        ClickStopImage(g);
        EXPECT_EQ(g.StackHeight(0), before) << levelNames[level];
        CheckInvariants(g);
      }
    }
}

}  // namespace
}  // namespace potoran
