// SPDX-License-Identifier: GPL-3.0-or-later
// The consecutive-threat search and its memo on small drawn positions.
#include <gtest/gtest.h>

#include "core/memo_table.h"
#include "search/forced_win_search.h"
#include "search/threat_probes.h"
#include "tests/core/board_fixture.h"

namespace potoran {
namespace {

using testing::SetPosition;

struct SearchCase {
  const char* name;
  int left, right;
  std::vector<std::string> rows;
  int winCol;  // the attacker's threat the defender must block
  int expected;
};

// Player 1 attacks in every case; its latest box is on the board.
TEST(SearchForcedWin, DecidesTheChainsOfThreats) {
  const SearchCase cases[] = {
      // p's vertical threat in column 5 is blocked and nothing follows.
      {"open chain", -2, 8, {".......1...", ".......1...", ".......1..."}, 5, 0},
      // After the block in column 5 p has an open two on the ground: a move
      // that makes two threats at once.
      {"attacker gets a double threat", -3, 8, {"........1...", "........1...", "...11...1..."}, 5, 1},
      // q's block in column 3 completes three on the ground (threat at 0) while
      // q's stack in column 6 already threatens on top.
      {"block gives the defender two threats", -2, 9,
       {"........2...", "........2...", "........2...", "...22.1112..."}, 3, -1},
      // q's block on top of p's stack in column 0 is itself a threat (the
      // diagonal down to (3, 0)); after p blocks it, q's open two far right
      // gives q a double threat.
      {"defender's counter-chain wins", -3, 14,
       {"...12.............", "...112............", "...112......22...."}, 0, -1},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    g.moveNo = 20;
    SetPosition(g, c.left, c.right, c.rows);
    g.winCol = static_cast<std::int16_t>(c.winCol);
    g.searchDepth = 0;
    const Board before = g.board;
    EXPECT_EQ(SearchForcedWin(g, 1), c.expected);
    EXPECT_TRUE(g.board == before);
    EXPECT_EQ(g.searchDepth, 0);
    EXPECT_LE(g.leftCol, c.left);
    EXPECT_GE(g.rightCol, c.right);
  }
}

TEST(SearchForcedWin, GivesUpBeyondTheDepthLimit) {
  Game g;
  SetPosition(g, -2, 8, {".......1...", ".......1...", ".......1..."});
  g.winCol = 5;
  g.searchDepth = 17;
  const Board before = g.board;
  EXPECT_EQ(SearchForcedWin(g, 1), 0);
  EXPECT_EQ(g.hooks().LastFaceId(), kFaceLongThinking);
  EXPECT_EQ(g.searchDepth, 17);
  EXPECT_TRUE(g.board == before);
  EXPECT_EQ(g.leftCol, -2);
  EXPECT_EQ(g.rightCol, 8);
  EXPECT_EQ(g.memo->memoCursor[(g.moveNo + 17) % 10], (g.moveNo + 17) % 10 * 100);
}

TEST(SearchForcedWin, AtTheLimitStillSearchesOneLevel) {
  Game g;
  SetPosition(g, -3, 8, {"........1...", "........1...", "...11...1..."});
  g.winCol = 5;
  g.searchDepth = 16;
  EXPECT_EQ(SearchForcedWin(g, 1), 1);
  EXPECT_NE(g.hooks().LastFaceId(), kFaceLongThinking);
}

// The memo answers a position it holds without searching: a stored result that
// the search itself would never give shows that it came from the memo.
TEST(SearchForcedWin, AnswersFromTheMemoAfterPlacingTheBlock) {
  Game g;
  g.moveNo = 20;
  SetPosition(g, -2, 8, {".......1...", ".......1...", ".......1..."});
  // The position the search looks up: q's block on top of column 5, the
  // range widened for it (column 5 is not at the edge), one box deeper.
  g.board.Set(5, 3, 2);
  g.searchDepth = 1;
  MemoStore(g, 1);
  g.board.Set(5, 3, 0);
  g.searchDepth = 0;
  g.winCol = 5;
  const std::uint64_t calls = g.stats.forcedWinCalls;
  EXPECT_EQ(SearchForcedWin(g, 1), 1);
  EXPECT_EQ(g.stats.forcedWinCalls, calls + 1);
  EXPECT_EQ(g.board.at(5, 3), 0);
  EXPECT_EQ(g.memo->memoCursor[1], 101);  // nothing stored on a hit
}

// A search stores what it found; the same position a game later, shifted
// sideways, is answered from the memo with a single call.
TEST(SearchForcedWin, RemembersPositionsAcrossGamesAndShifts) {
  Game g;
  g.moveNo = 20;
  SetPosition(g, -3, 8, {"........1...", "........1...", "...11...1..."});
  g.winCol = 5;
  EXPECT_EQ(SearchForcedWin(g, 1), 1);
  const std::uint64_t calls = g.stats.forcedWinCalls;

  SetPosition(g, 2, 13, {"........1...", "........1...", "...11...1..."});
  g.winCol = 10;
  EXPECT_EQ(SearchForcedWin(g, 1), 1);
  EXPECT_EQ(g.stats.forcedWinCalls, calls + 1);
}

// ---- The memo itself ----

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.moveNo = 12;
    g.searchDepth = 3;
    SetPosition(g, -2, 2, {"..1..", ".212."});
  }
  Game g;
};

TEST_F(MemoTest, StoresAndFindsAPositionByItsKey) {
  MemoStore(g, -1);
  EXPECT_EQ(MemoLookup(g), -1);
  const int b = (12 + 3) % 10;
  EXPECT_EQ(g.memo->memoCursor[b], 100 * b + 1);
  EXPECT_EQ(g.memo->memoKeys[100 * b], 15);

  // The same cells under another key (same bucket or not) are another entry.
  g.searchDepth = 13;
  EXPECT_EQ(MemoLookup(g), 2);
  g.searchDepth = 2;
  g.moveNo = 13;
  EXPECT_EQ(MemoLookup(g), -1);  // moveNo + searchDepth is all that counts
}

TEST_F(MemoTest, ComparesColumnsFromLeftCol) {
  MemoStore(g, 1);
  struct Case {
    const char* name;
    int left, right;
    std::vector<std::string> rows;
    int expected;
  };
  const Case cases[] = {
      {"same position", -2, 2, {"..1..", ".212."}, 1},
      {"shifted sideways", 5, 9, {"..1..", ".212."}, 1},
      {"the left part, the stored rest empty", -2, 1, {"..1.", ".212"}, 1},
      {"one box differs", -2, 2, {"..2..", ".212."}, 2},
      {"a column one box taller", -2, 2, {"..1..", "..1..", ".212."}, 2},
      {"shifted within the range", -2, 2, {"...1.", "..212"}, 2},
      {"wider, with a box beyond", -2, 3, {"..1...", ".212.1"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPosition(g, c.left, c.right, c.rows);
    EXPECT_EQ(MemoLookup(g), c.expected);
  }
}

TEST_F(MemoTest, EachBucketIsARingOfAHundred) {
  const int b = (12 + 3) % 10;
  MemoStore(g, 1);
  // 99 other positions of the same key fill the bucket without touching it...
  for (int n = 0; n < 99; ++n) {
    SetPosition(g, -2, 2, {"..1..", ".212."});
    g.board.Set(2, 0, static_cast<Cell>(1 + n % 2));
    g.board.Set(2, 1, static_cast<Cell>(1 + n / 2 % 2));
    g.board.Set(2, 2, static_cast<Cell>(1 + n / 4 % 2));
    for (int k = 0; k < n / 8; ++k) g.board.Set(2, 3 + k, 1);
    MemoStore(g, 0);
  }
  EXPECT_EQ(g.memo->memoCursor[b], 100 * b);
  SetPosition(g, -2, 2, {"..1..", ".212."});
  EXPECT_EQ(MemoLookup(g), 1);
  // ...and the next store overwrites the oldest entry.
  SetPosition(g, -2, 2, {".....", "....."});
  MemoStore(g, 0);
  SetPosition(g, -2, 2, {"..1..", ".212."});
  EXPECT_EQ(MemoLookup(g), 2);
  EXPECT_EQ(g.memo->memoCursor[b], 100 * b + 1);
  EXPECT_EQ(g.memo->memoKeys[kMemoSlots - 1], 0);  // slot 1000 is never written
}

TEST_F(MemoTest, FitsOnlyWhatItsSlotsCanHold) {
  struct Case {
    const char* name;
    int left, right;
    int tallCol, tallHeight;
    bool fits;
  };
  const Case cases[] = {
      {"61 columns", -30, 30, 0, 0, true},
      {"62 columns", -31, 30, 0, 0, false},
      {"a stack of 30 boxes", -2, 2, 1, 30, true},
      {"a stack of 31 boxes", -2, 2, 1, 31, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPosition(g, c.left, c.right, {});
    for (int h = 0; h < c.tallHeight; ++h) g.board.Set(c.tallCol, h, static_cast<Cell>(1 + (h / 3) % 2));
    EXPECT_EQ(MemoFits(g), c.fits);
    const int b = (g.moveNo + g.searchDepth) % 10;
    const int cursor = g.memo->memoCursor[b];
    MemoStore(g, 1);
    EXPECT_EQ(g.memo->memoCursor[b], c.fits ? cursor + 1 : cursor);
    EXPECT_EQ(MemoLookup(g), c.fits ? 1 : 2);
  }
}

}  // namespace
}  // namespace potoran
