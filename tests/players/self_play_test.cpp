// SPDX-License-Identifier: GPL-3.0-or-later
// Over many positions from games of the computer players, in both modes: every
// choice and check leaves the position as it was and answers inside the range.
#include <gtest/gtest.h>

#include "core/game.h"
#include "players/advice.h"
#include "players/choosers.h"
#include "search/forced_win_search.h"

namespace potoran {
namespace {

// Copies what a choice or check must leave alone: board, threat map, range and move number. The
// defaulted comparison covers each field; busy is left out because a chooser sets it.
struct Snapshot {
  explicit Snapshot(const Game& g)
      : board(g.board), marks(g.threatMap), left(g.leftCol), right(g.rightCol), moveNo(g.moveNo) {}
  bool operator==(const Snapshot&) const = default;
  Board board;
  Grid<std::uint8_t> marks;
  int left, right, moveNo;
};

void ExpectUnchanged(const Game& g, const Snapshot& before, const char* what) {
  EXPECT_TRUE(Snapshot(g) == before) << what << " at move " << g.moveNo;
}

// The players let events run between their candidates: each time the
// position must be the real one, as any command run then expects.
struct PauseCheck : Hooks {
  void PumpEvents() override {
    ++pauses;
    if (game != nullptr && before != nullptr) ExpectUnchanged(*game, *before, "pause");
  }
  const Game* game = nullptr;
  const Snapshot* before = nullptr;
  int pauses = 0;
};

TEST(SelfPlay, ChoicesAndChecksLeaveThePositionAsItWas) {
  int positions = 0;
  PauseCheck pauses;
  for (bool gap : {true, false}) {
    TwisterRandom random(gap ? 11u : 29u);
    Game g(&pauses, &random);
    pauses.game = &g;
    g.StartUp();
    g.splitable = gap;
    for (int n = 0; n < 12; ++n) {
      g.sente = static_cast<std::int16_t>(1 + n % 3);
      g.gote = static_cast<std::int16_t>(1 + n / 3 % 3);
      g.StartGame({.openingBox = true, .exchangeSeats = false});
      while (g.inPlay) {
        ++positions;
        const int p = g.SideToMove();
        const Snapshot before(g);
        pauses.before = &before;
        for (int kind = kWeak; kind <= kStrong; ++kind) {
          const int col = ChooseForSeat(g, kind, p);
          EXPECT_TRUE(g.busy);
          g.busy = false;
          EXPECT_GE(col, g.leftCol);
          EXPECT_LE(col, g.rightCol);
          ExpectUnchanged(g, before, levelNames[kind]);
          if (kind == kStrong) {
            EXPECT_GE(g.searchDepth, 0);
            EXPECT_LE(g.searchDepth, 1);
          }
        }
        ImmediateWinCheck(g);
        EXPECT_FALSE(g.busy);
        ExpectUnchanged(g, before, "check");
        pauses.before = nullptr;
        if (::testing::Test::HasFailure()) return;

        const int kind = p == 1 ? g.sente : g.gote;
        const int col = ChooseForSeat(g, kind, p);
        g.busy = false;
        if (!g.IsPlayable(col)) break;  // the storage edge: the turn driver's concern
        g.PlayMove(col);
      }
    }
  }
  EXPECT_GT(positions, 300);
  EXPECT_GT(pauses.pauses, positions);
}

}  // namespace
}  // namespace potoran
