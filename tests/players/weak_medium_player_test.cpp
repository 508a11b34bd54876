// SPDX-License-Identifier: GPL-3.0-or-later
// 弱 and 中 on small drawn boards.
#include <gtest/gtest.h>

#include "players/choosers.h"
#include "tests/players/player_fixture.h"

namespace potoran {
namespace {

using testing::PlayerTable;

using Chooser = int (*)(Game&, int);

struct OpeningCase {
  float random;
  int expected;
};

// Before move 4 both take a random column of the range, never the rightmost.
TEST(WeakAndMedium, OpenWithARandomColumnShortOfTheRightEdge) {
  const OpeningCase cases[] = {{0.0f, -2}, {0.3f, -1}, {0.5f, 0}, {0.999f, 1}};
  for (Chooser choose : {&ChooseWeak, &ChooseMedium}) {
    for (const OpeningCase& c : cases) {
      SCOPED_TRACE(c.random);
      PlayerTable t({c.random});
      t.Set(-2, 2, {"..1.."}, 2, true);
      EXPECT_EQ(choose(t.game, 2), c.expected);
      EXPECT_TRUE(t.game.busy);
      EXPECT_FALSE(t.hooks.Shown(kFaceNeutral));
      EXPECT_EQ(t.random.draws(), 1u);
    }
  }
}

TEST(WeakAndMedium, TakeTheirOwnWinBeforeBlocking) {
  for (Chooser choose : {&ChooseWeak, &ChooseMedium}) {
    PlayerTable t;
    // p (1) wins in columns 1 and 5 (the rightmost is taken); q (2) would
    // win in column -1 by its stack.
    t.Set(-2, 6, {".2.......", ".2.......", ".2..111.."});
    EXPECT_EQ(choose(t.game, 1), 5);
    t.Set(-2, 6, {".2.......", ".2.......", ".2....11."});
    EXPECT_EQ(choose(t.game, 1), -1);
    EXPECT_EQ(t.random.draws(), 0u);
  }
}

// On an empty three-column board (normal mode) every column of the weak player
// is worth 1 + 2r and of the medium player 10 + Int(5r)/2, r being the column's
// random value. The best is kept rounded, halves to even, and compared strictly.
struct ValueCase {
  const char* name;
  std::vector<float> randoms;
  int expected;
  bool hesitates;
};

TEST(WeakPlayer, KeepsItsBestRoundedAndComparesStrictly) {
  const ValueCase cases[] = {
      // 1.4, 1.3, 1.2: each beats the rounded best of 1.
      {"a lower value beats the rounded best", {0.2f, 0.15f, 0.1f}, 1, false},
      // 1.5 rounds to 2; the equal values after it do not beat 2.
      {"equal values keep the first", {0.25f, 0.25f, 0.25f}, -1, false},
      // 2.5 rounds to 2 (halves to even), so every later 2.5 beats it.
      {"halves round to even", {0.75f, 0.75f, 0.75f}, 1, false},
      // 2.1 after a best of 2: about as good as a poor best (and better).
      {"hesitation", {0.55f, 0.55f, 0.55f}, 1, true},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTable t(c.randoms);
    t.Set(-1, 1, {"..."}, 5);
    EXPECT_EQ(ChooseWeak(t.game, 1), c.expected);
    EXPECT_EQ(t.hooks.Shown(kFaceHesitation), c.hesitates);
    EXPECT_EQ(t.hooks.caption, "ぽとらん－弱");
    EXPECT_EQ(t.hooks.widths, (std::vector<int>{0, 50, 100}));
    EXPECT_EQ(t.random.draws(), 3u);
  }
}

TEST(MediumPlayer, KeepsItsBestRoundedAndComparesStrictly) {
  const ValueCase cases[] = {
      // 10.5 (best 10), 10.5 beats it, 10 does not.
      {"a value beats the rounded best", {0.3f, 0.2f, 0.0f}, 0, false},
      {"equal values keep the first", {0.0f, 0.0f, 0.0f}, -1, false},
      // 11.5 rounds to 12: nothing later beats it.
      {"halves round to even, upwards", {0.7f, 0.7f, 0.7f}, -1, false},
      // 10.5 rounds to 10: every later 10.5 beats it.
      {"halves round to even, downwards", {0.3f, 0.3f, 0.3f}, 1, false},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerTable t(c.randoms);
    t.Set(-1, 1, {"..."}, 5);
    EXPECT_EQ(ChooseMedium(t.game, 1), c.expected);
    EXPECT_EQ(t.hooks.caption, "ぽとらん－中");
    EXPECT_EQ(t.hooks.widths, (std::vector<int>{0, 50, 100}));
    EXPECT_FALSE(t.hooks.Shown(kFaceSurprise));
    EXPECT_FALSE(t.hooks.Shown(kFaceConfidence));
  }
}

// A move that makes two threats at once is taken on the spot, before the later
// columns are scored and before the bar moves.
TEST(WeakAndMedium, TakeADoubleThreatAtOnce) {
  for (Chooser choose : {&ChooseWeak, &ChooseMedium}) {
    PlayerTable t;
    // An open two of p on the ground: column -1 makes three with both ends open.
    t.Set(-3, 4, {"...11..."});
    EXPECT_EQ(choose(t.game, 1), -1);
    EXPECT_EQ(t.hooks.pumps, 2);  // columns -3 and -2 only
    EXPECT_TRUE(t.hooks.widths.empty() || t.hooks.widths.back() < 100);
  }
}

// Columns 1 and 5 let q complete four on top of p's box (q's row at height
// 1): they never beat the starting best, although they would otherwise be
// worth the most (a box of p beside each). The weak player's rounded best of 1
// then goes to the last of the columns worth 1.2.
TEST(WeakAndMedium, NeverPlayUnderTheOpponentsFour) {
  PlayerTable weak({0.1f}), medium({0.1f});
  const std::vector<std::string> rows = {"...222..", "...121.."};
  weak.Set(-1, 6, rows);
  medium.Set(-1, 6, rows);
  EXPECT_EQ(ChooseWeak(weak.game, 1), 6);
  EXPECT_EQ(weak.random.draws(), 6u);  // no random term for columns 1 and 5
  const int chosen = ChooseMedium(medium.game, 1);
  EXPECT_NE(chosen, 1);
  EXPECT_NE(chosen, 5);
  EXPECT_EQ(medium.random.draws(), 6u);
}

// Another command clears busy while the player lets events run: it stops at
// once, with the position restored.
TEST(WeakAndMedium, StopWhenBusyIsCleared) {
  for (Chooser choose : {&ChooseWeak, &ChooseMedium}) {
    PlayerTable t;
    t.Set(-3, 3, {"..1....", "..12.2."});
    const Board before = t.game.board;
    t.hooks.onPump = [&t, &before] {
      EXPECT_TRUE(t.game.board == before);
      EXPECT_EQ(t.game.leftCol, -3);
      EXPECT_EQ(t.game.rightCol, 3);
      t.game.busy = false;
    };
    EXPECT_EQ(choose(t.game, 1), 0);
    EXPECT_EQ(t.hooks.pumps, 1);
    EXPECT_TRUE(t.hooks.widths.empty());
  }
}

}  // namespace
}  // namespace potoran
