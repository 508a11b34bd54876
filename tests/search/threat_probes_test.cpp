// SPDX-License-Identifier: GPL-3.0-or-later
// Threat probes: CountWinsNear and ScanReplies on small drawn boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "search/threat_probes.h"
#include "tests/core/board_fixture.h"
#include "tests/search/random_boards.h"

namespace potoran {
namespace {

using testing::FillRandomly;
using testing::SetPosition;

struct NearCase {
  const char* name;
  int left, right;
  std::vector<std::string> rows;
  int col;
  int expected;
  int winCol;  // 99: unchanged
};

TEST(CountWinsNear, CountsThreatsInTheWindowAndRange) {
  const NearCase cases[] = {
      // Three in a row on the ground, the left end blocked: one threat at 3.
      {"plain threat", -1, 5, {"2111..."}, 0, 1, 3},
      // The threat at leftCol - 1 lies outside the range and is not counted.
      {"window clipped by the range", 0, 6, {"111...."}, 0, 1, 3},
      // A threat four columns away is outside the window.
      {"threat beyond the window", -1, 8, {"2111......"}, 7, 0, 99},
      // Both the landing cell and the cell above it win: a stacked threat.
      {"stacked threat", -1, 5, {"2111..", "2111.."}, 0, 2, 3},
      // Vertical threats in columns 0, 2 and 4: the count passes 1 at column 2
      // and column 4 is never looked at.
      {"two threats stop the scan", -2, 6, {"..1.1.1..", "..1.1.1..", "..1.1.1.."}, 2, 2, 2},
      {"no threat", -2, 2, {"..1.."}, 0, 0, 99},
  };
  for (const NearCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    SetPosition(g, c.left, c.right, c.rows);
    g.winCol = 99;
    const Board before = g.board;
    EXPECT_EQ(CountWinsNear(g, 1, c.col), c.expected);
    EXPECT_EQ(g.winCol, c.winCol);
    EXPECT_TRUE(g.board == before);
    EXPECT_EQ(g.leftCol, c.left);
    EXPECT_EQ(g.rightCol, c.right);
  }
}

TEST(CountWinsNear, CountsOnlyThePlayersOwnLines) {
  Game g;
  SetPosition(g, -1, 5, {"2111.."});
  EXPECT_EQ(CountWinsNear(g, 2, 1), 0);
}

// Judged without writing it, a trial box in a position without an immediate
// win of its side gives the count, winCol and tests that CountReachNear gives
// with the box written: on random boards, in both modes, for every column
// and either side's box, the range widened for the box. Mostly only the
// box's own column or a standing threat can win; boxes making three of a
// four across or diagonally and the columns the range gained are met too.
TEST(CountReachAfterBox, CountsAsTheWrittenBoxWould) {
  std::mt19937 random(13);
  int compared = 0, found = 0, stacked = 0;
  for (int n = 0; n < 400; ++n) {
    Game g;
    g.splitable = n % 2 == 0;
    FillRandomly(g, random, 3, 5);
    for (int x = 1; x <= 2; ++x) {
      if (g.CountReach(x) != 0) continue;
      for (int i = g.leftCol; i <= g.rightCol; ++i) {
        const Bounds before{g.leftCol, g.rightCol};
        const int h = g.StackHeight(i);
        g.TrialWiden(i);
        g.board.Set(i, h, static_cast<Cell>(x));
        g.winCol = -99;
        const std::uint64_t tests = g.stats.makesFourCalls;
        const int written = g.CountReachNear(x, i, before);
        const int writtenCol = g.winCol;
        const std::uint64_t writtenTests = g.stats.makesFourCalls - tests;
        g.board.Set(i, h, 0);
        const Board empty = g.board;
        g.winCol = -99;
        EXPECT_EQ(CountReachAfterBox(g, x, i, h, before), written) << "board " << n << ", column " << i;
        EXPECT_EQ(g.winCol, writtenCol) << "board " << n << ", column " << i;
        EXPECT_EQ(g.stats.makesFourCalls - tests - writtenTests, writtenTests) << "board " << n << ", column " << i;
        EXPECT_TRUE(g.board == empty) << "board " << n << ", column " << i;
        ++compared;
        found += written != 0;
        stacked += written == 2;
        g.leftCol = static_cast<std::int16_t>(before.left);
        g.rightCol = static_cast<std::int16_t>(before.right);
      }
    }
  }
  EXPECT_GT(found, compared / 20);
  EXPECT_GT(stacked, 0);
}

struct ScanCase {
  const char* name;
  int left, right;
  std::vector<std::string> rows;
  int expected;
  int replyCol;  // 99: unchanged
  std::vector<int> list;
  int winCol;    // 99: unchanged
};

TEST(ScanReplies, FindsThreatMakingMoves) {
  const ScanCase cases[] = {
      {"nothing", -2, 2, {".....", "..2.."}, 0, 99, {}, 99},
      // Two of p's boxes stacked in column 0: a third makes a vertical threat.
      {"one move", -2, 2, {"..1..", "..1.."}, 1, 0, {0}, 0},
      // Two such stacks: both moves listed, replyCol the first, winCol the
      // threat of the last listed move.
      {"several moves", -4, 4, {"..1...1..", "..1...1.."}, 3, -2, {-2, 2}, 2},
      // Columns -4 and -2 give one threat each; -1 makes three in a row with
      // both ends open and ends the scan.
      {"double threat", -5, 5, {".1.........", ".1...11...."}, 2, -4, {-4, -2}, 2},
      // Column 0 would make the vertical threat, but q completes the diagonal
      // (3,0)-(0,3) on top of it.
      {"opponent wins on top", -2, 4, {"...2...", "..122..", "..1222."}, 0, 99, {}, 99},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    SetPosition(g, c.left, c.right, c.rows);
    g.replyCol = 99;
    g.winCol = 99;
    const Board before = g.board;
    EXPECT_EQ(ScanReplies(g, 1), c.expected);
    EXPECT_EQ(g.replyCol, c.replyCol);
    EXPECT_EQ(g.winCol, c.winCol);
    for (std::size_t n = 0; n < c.list.size(); ++n) EXPECT_EQ(g.doubleList[n], c.list[n]) << n;
    EXPECT_EQ(g.doubleList[c.list.size()], kListEnd);
    EXPECT_TRUE(g.board == before);
    EXPECT_EQ(g.leftCol, c.left);
    EXPECT_EQ(g.rightCol, c.right);
  }
}

// More single-threat moves than the list can hold: it keeps the first 20 and
// its last entry stays the end mark.
TEST(ScanReplies, CapsTheListAtTwentyColumns) {
  Game g;
  // Vertical pairs of p in the even columns from -24 to 24, pairs of q between
  // them: 25 single-threat moves.
  std::string pair;
  for (int c = -26; c <= 26; ++c) pair += c < -24 || c > 24 ? '.' : c % 2 == 0 ? '1' : '2';
  SetPosition(g, -26, 26, {pair, pair});
  EXPECT_EQ(ScanReplies(g, 1), 3);
  for (int n = 0; n < kDoubleListColumns; ++n) EXPECT_EQ(g.doubleList[n], -24 + 2 * n);
  EXPECT_EQ(g.doubleList[kDoubleListColumns], kListEnd);
}

// ScanReplies move by move as the rule says: the trial box written, the
// threats around it counted, the box taken out again. It counts its
// four-in-a-row tests as the rule makes them.
struct Scan {
  int result = 0;
  std::int16_t replyCol = 99, winCol = 99;
  std::array<std::int16_t, kDoubleListSize> list{};
  std::array<std::int16_t, kDoubleListSize> threats{};  // of the listed moves
  std::uint64_t tests = 0;
  bool operator==(const Scan&) const = default;
};

Scan ScanByTrialBoxes(Game& g, int p) {
  Scan s;
  s.list.fill(kListEnd);
  const std::uint64_t tests = g.stats.makesFourCalls;
  int n = 0;
  for (int i = g.leftCol; i <= g.rightCol && s.result != 2; ++i) {
    const int h = g.StackHeight(i);
    if (g.WouldMakeFour(i, h + 1, 3 - p)) continue;
    g.board.Set(i, h, static_cast<Cell>(p));
    const int d = CountWinsNear(g, p, i);
    g.board.Set(i, h, 0);
    if (d == 2) s.result = 2;
    if (d == 1) {
      if (s.result == 0) s.replyCol = static_cast<std::int16_t>(i);
      s.result = s.result == 0 ? 1 : 3;
      if (n < kDoubleListColumns) {
        s.threats[static_cast<std::size_t>(n)] = g.winCol;
        s.list[static_cast<std::size_t>(n++)] = static_cast<std::int16_t>(i);
      }
    }
  }
  s.winCol = g.winCol;
  s.tests = g.stats.makesFourCalls - tests;
  return s;
}

// What a scan left in the registers, the threats of the listed moves alone.
void ReadScan(const Game& g, Scan& s) {
  s.replyCol = g.replyCol;
  s.winCol = g.winCol;
  s.list = g.doubleList;
  for (std::size_t n = 0; n < s.list.size() && s.list[n] != kListEnd; ++n) s.threats[n] = g.doubleThreats[n];
}

Scan ScanOf(Game& g, int p) {
  Scan s;
  const std::uint64_t tests = g.stats.makesFourCalls;
  s.result = ScanReplies(g, p);
  ReadScan(g, s);
  s.tests = g.stats.makesFourCalls - tests;
  return s;
}

// The scan judges its trial boxes without writing them and passes over the
// moves that cannot make a threat; on crowded random boards, with boxes
// stacked and taken out between the scans as a search does, it answers as
// the trial boxes would, down to the registers and the tests it stands for.
TEST(ScanReplies, AnswersAsTrialBoxesWould) {
  std::mt19937 random(5);
  for (int board = 0; board < 300; ++board) {
    Game g;
    FillRandomly(g, random, 3, 7);
    const int left = g.leftCol, right = g.rightCol;
    std::vector<std::pair<int, int>> trial;
    for (int step = 0; step < 12; ++step) {
      const int p = 1 + static_cast<int>(random() % 2);
      const Board before = g.board;
      g.replyCol = 99;
      g.winCol = 99;
      const Scan expected = ScanByTrialBoxes(g, p);
      g.replyCol = 99;
      g.winCol = 99;
      ASSERT_EQ(ScanOf(g, p), expected) << "board " << board << ", step " << step << ", player " << p;
      ASSERT_TRUE(g.board == before);
      if (trial.empty() || random() % 3 != 0) {
        const int c = left + static_cast<int>(random() % static_cast<unsigned>(right - left + 1));
        trial.push_back({c, g.StackHeight(c)});
        g.board.Set(c, trial.back().second, static_cast<Cell>(1 + random() % 2));
      } else {
        g.board.Set(trial.back().first, trial.back().second, 0);
        trial.pop_back();
      }
    }
  }
}

// A scan may take what an earlier scan found of the moves that two new boxes
// cannot reach: those more than three columns from either box and from every
// column where the scanner's wins in the landing cell or above it changed,
// the range widened since. On random boards it answers as a whole scan does,
// down to the registers and the tests, and what it leaves for the next scan
// is as good.
TEST(ScanReplies, TakesAnEarlierScanOfMovesOutOfReach) {
  std::mt19937 random(11);
  int compared = 0;
  for (int board = 0; board < 1000; ++board) {
    Game g;
    FillRandomly(g, random, 4, 5);
    const int p = 1 + static_cast<int>(random() % 2);
    ScanMemory earlier;
    int result = ScanReplies(g, p, earlier);
    // The later position of each step: a box of p, one of the opponent at
    // most three columns from it, and perhaps a wider range. A scan that
    // found a move making two threats stopped there and is of no use later.
    for (int step = 0; step < 3 && result != 2; ++step) {
      const ScanMemory kept = earlier;
      const int width = g.rightCol - g.leftCol + 1;
      const int t = g.leftCol + static_cast<int>(random() % static_cast<unsigned>(width));
      const int c = std::clamp(t + static_cast<int>(random() % 7) - 3, static_cast<int>(g.leftCol),
                               static_cast<int>(g.rightCol));
      g.board.Set(t, g.StackHeight(t), static_cast<Cell>(p));
      g.board.Set(c, g.StackHeight(c), static_cast<Cell>(3 - p));
      if (random() % 3 == 0) g.leftCol = static_cast<std::int16_t>(g.leftCol - 1 - random() % 2);
      if (random() % 3 == 0) g.rightCol = static_cast<std::int16_t>(g.rightCol + 1 + random() % 2);
      g.winCol = 99;
      const Scan whole = ScanOf(g, p);
      g.winCol = 99;
      Scan taken;
      const std::uint64_t tests = g.stats.makesFourCalls;
      taken.result = ScanReplies(g, p, &earlier, &kept, t, c);
      ReadScan(g, taken);
      taken.tests = g.stats.makesFourCalls - tests;
      ASSERT_EQ(taken, whole) << "board " << board << ", step " << step;
      result = taken.result;
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);  // enough boards get past their first scan
}

}  // namespace
}  // namespace potoran
