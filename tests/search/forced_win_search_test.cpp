// SPDX-License-Identifier: GPL-3.0-or-later
// The consecutive-threat search and its memo on small drawn positions.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "core/memo_table.h"
#include "search/forced_win_search.h"
#include "search/threat_probes.h"
#include "tests/core/board_fixture.h"
#include "tests/search/random_boards.h"

namespace potoran {
namespace {

using testing::FillRandomly;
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

// A player scans its moves, then searches from each that makes one threat,
// the one box in and the range widened for it, as the strong player does
// for its own moves and the opponent's replies. Handed that scan, the search
// answers on random boards as one that scans afresh does: the same result,
// the same counters, the same memo, the board and range alike.
TEST(SearchForcedWin, SearchesOnFromTheScanBeforeTheThreat) {
  std::mt19937 random(7);
  int deeper = 0;  // searches that went past the first block
  for (int board = 0; board < 400; ++board) {
    Game fresh, handed;
    const std::mt19937 drawn = random;
    for (Game* g : {&fresh, &handed}) {
      std::mt19937 same = drawn;
      FillRandomly(*g, same, 4, 5);
      g->moveNo = static_cast<std::int16_t>(20 + board % 7);
    }
    random.discard(1000);
    const int p = 1 + static_cast<int>(random() % 2);
    ScanMemory earlier;
    const int found = ScanReplies(handed, p, earlier);
    ASSERT_EQ(ScanReplies(fresh, p), found);
    if (found != 1 && found != 3) continue;
    const std::array<std::int16_t, kDoubleListSize> moves = handed.doubleList;
    const int depth = static_cast<int>(random() % 2);
    for (int k = 0; k < kDoubleListSize && moves[k] != kListEnd; ++k) {
      SCOPED_TRACE(::testing::Message() << "board " << board << ", move " << moves[k]);
      const int t = moves[k], h = fresh.StackHeight(t);
      for (Game* g : {&fresh, &handed}) {
        g->board.Set(t, h, static_cast<Cell>(p));
        // The searches of the moves before may have widened the range: the
        // player then searches from winCol as CountWinsNear leaves it.
        CountWinsNear(*g, p, t);
        g->TrialWiden(t);
        g->searchDepth = static_cast<std::int16_t>(depth);
      }
      const std::uint64_t calls = fresh.stats.forcedWinCalls;
      const int expected = SearchForcedWin(fresh, p);
      ASSERT_EQ(SearchForcedWin(handed, p, earlier, t), expected);
      deeper += fresh.stats.forcedWinCalls - calls > 1;
      ASSERT_EQ(handed.stats.forcedWinCalls, fresh.stats.forcedWinCalls);
      ASSERT_EQ(handed.stats.makesFourCalls, fresh.stats.makesFourCalls);
      ASSERT_EQ(handed.winCol, fresh.winCol);
      ASSERT_EQ(handed.leftCol, fresh.leftCol);
      ASSERT_EQ(handed.rightCol, fresh.rightCol);
      ASSERT_EQ(handed.searchDepth, depth);
      ASSERT_TRUE(handed.board == fresh.board);
      ASSERT_TRUE(*handed.memo == *fresh.memo);
      for (Game* g : {&fresh, &handed}) g->board.Set(t, h, 0);
    }
  }
  EXPECT_GT(deeper, 100);  // many searches scanned on below the block
}

// ---- The memo itself ----

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.moveNo = 12;
    g.searchDepth = 3;
    SetPosition(g, -2, 2, {"..1..", ".212."});
  }
  // Stores 99 other positions of the same key, the position of SetUp with
  // other boxes in column 2: the ring comes round to where it was.
  void StoreTheRestOfTheRing() {
    for (int n = 0; n < 99; ++n) {
      SetPosition(g, -2, 2, {"..1..", ".212."});
      g.board.Set(2, 0, static_cast<Cell>(1 + n % 2));
      g.board.Set(2, 1, static_cast<Cell>(1 + n / 2 % 2));
      g.board.Set(2, 2, static_cast<Cell>(1 + n / 4 % 2));
      for (int k = 0; k < n / 8; ++k) g.board.Set(2, 3 + k, 1);
      MemoStore(g, 0);
    }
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
  StoreTheRestOfTheRing();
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

// The search hands the view of its lookup to its store: the entry must be
// the one a store working the position out afresh writes, the range widened
// in between too.
TEST(MemoView, AStoreAfterALookupWritesWhatAFreshStoreWrites) {
  struct Case {
    const char* name;
    int moveNo;
    int widenTo;  // the range's right edge at the store
  };
  const Case cases[] = {
      {"same range", 12, 2},
      {"widened in between", 12, 4},
      {"a key the lookup does not view", 300, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game viewed, fresh;
    for (Game* g : {&viewed, &fresh}) {
      g->moveNo = static_cast<std::int16_t>(c.moveNo);
      g->searchDepth = 3;
      SetPosition(*g, -2, 2, {"..1..", ".212."});
    }
    MemoView view;
    EXPECT_EQ(MemoLookup(viewed, 0, view), 2);
    viewed.rightCol = static_cast<std::int16_t>(c.widenTo);
    fresh.rightCol = static_cast<std::int16_t>(c.widenTo);
    MemoStore(viewed, -1, view);
    MemoStore(fresh, -1);
    EXPECT_TRUE(*viewed.memo == *fresh.memo);
    EXPECT_EQ(MemoLookup(viewed), c.moveNo < 256 ? -1 : 2);
  }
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

// The memo as the game's rule states it, one cell a byte: a lookup walks the
// key's bucket from its first slot and compares every column of the range
// from the ground up to its landing cell.
// A narrower entry stored over a wider one keeps the older entry's further
// columns, and a wider range whose columns beyond the narrower entry are
// those finds it.
TEST_F(MemoTest, FindsANarrowerEntryThroughTheColumnsAnOlderOneLeftBeyondIt) {
  const int b = (12 + 3) % 10;
  MemoStore(g, 1);  // columns -2..2: empty, 2, 1 under 1, 2, empty
  StoreTheRestOfTheRing();
  ASSERT_EQ(g.memo->memoCursor[b], 100 * b);
  SetPosition(g, -2, 0, {".21"});
  MemoStore(g, -1);
  struct Case {
    const char* name;
    int right;
    std::vector<std::string> rows;
    int expected;
  };
  const Case cases[] = {
      {"the narrower entry itself", 0, {".21"}, -1},
      {"wider, the older entry's columns beyond it", 2, {".212."}, -1},
      {"wider, one column beyond it unlike the older entry's", 2, {".21.."}, 2},
      {"wider, the older entry's column beyond it one box taller", 2, {"...2.", ".212."}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPosition(g, -2, c.right, c.rows);
    EXPECT_EQ(MemoLookup(g), c.expected);
  }
}

class CellMemo {
 public:
  explicit CellMemo(const Game& g) : g_(g) {
    for (int b = 0; b < kMemoBuckets; ++b) cursor_[b] = kMemoBucketSize * b;
  }
  void Store(int r) {
    if (!Fits()) return;
    const int k = g_.moveNo + g_.searchDepth, b = k % kMemoBuckets, s = cursor_[b];
    for (int j = 0; j <= g_.rightCol - g_.leftCol; ++j)
      for (int y = 0; y <= Height(g_.leftCol + j); ++y) cell(y, j, s) = static_cast<std::uint8_t>(g_.board.at(g_.leftCol + j, y));
    keys_[s] = static_cast<std::uint8_t>(k);
    results_[s] = r;
    cursor_[b] = s + 1 == kMemoBucketSize * (b + 1) ? kMemoBucketSize * b : s + 1;
  }
  int Lookup() const {
    if (!Fits()) return 2;
    const int k = g_.moveNo + g_.searchDepth, b = k % kMemoBuckets;
    for (int s = kMemoBucketSize * b; s < kMemoBucketSize * (b + 1); ++s) {
      bool same = keys_[s] == k;
      for (int j = 0; same && j <= g_.rightCol - g_.leftCol; ++j)
        for (int y = 0; same && y <= Height(g_.leftCol + j); ++y) same = cell(y, j, s) == g_.board.at(g_.leftCol + j, y);
      if (same) return results_[s];
    }
    return 2;
  }
  std::uint8_t Cell(int s, int j, int y) const { return cells_[(s * kMemoOffsets + j) * kMemoHeights + y]; }
  int Key(int s) const { return keys_[s]; }

 private:
  int Height(int col) const {
    int h = 0;
    while (g_.board.at(col, h) != 0) ++h;
    return h;
  }
  bool Fits() const {
    if (g_.rightCol - g_.leftCol + 1 > kMemoOffsets) return false;
    for (int x = g_.leftCol; x <= g_.rightCol; ++x)
      if (Height(x) >= kMemoHeights) return false;
    return true;
  }
  std::uint8_t& cell(int y, int j, int s) { return cells_[(s * kMemoOffsets + j) * kMemoHeights + y]; }
  std::uint8_t cell(int y, int j, int s) const { return Cell(s, j, y); }

  const Game& g_;
  std::vector<std::uint8_t> cells_ = std::vector<std::uint8_t>(std::size_t{kMemoSlots} * kMemoOffsets * kMemoHeights);
  std::array<std::uint8_t, kMemoSlots> keys_{};
  std::array<int, kMemoSlots> results_{};
  std::array<int, kMemoBuckets> cursor_{};
};

// Stores and lookups of a few positions, shifted, cut short and widened, under
// a few keys, with now and then a box outside the range, a stack too tall for
// the memo, or a box above a gap: the memo finds what a walk of the cells
// finds, the first match of the bucket, and holds the same cells.
TEST(MemoIndex, FindsWhatAWalkOfTheCellsFinds) {
  Game g;
  CellMemo cells(g);
  std::mt19937 random(11);
  const auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1)); };
  // Columns as stacks of boxes from the ground, the last ones often empty so
  // that a narrower range holds the same position.
  std::vector<std::vector<std::vector<Cell>>> patterns(14);
  for (auto& pattern : patterns) {
    pattern.resize(pick(1, 12));
    for (auto& column : pattern) {
      column.resize(random() % 3 == 0 ? 0 : pick(0, 5));
      for (Cell& v : column) v = static_cast<Cell>(pick(1, 2));
    }
  }
  const int keys[][2] = {{12, 3}, {22, 3}, {24, 1}, {15, 0}, {40, 5}, {30, 2}};
  int hits = 0;
  for (int step = 0; step < 20000; ++step) {
    const auto& pattern = patterns[random() % patterns.size()];
    const int width = random() % 20 == 0 ? pick(58, 62) : std::max(1, static_cast<int>(pattern.size()) + pick(-3, 4));
    const int left = pick(kStoreMinCol + 1, kStoreMaxCol - width);
    g.board.Clear();
    g.leftCol = static_cast<std::int16_t>(left);
    g.rightCol = static_cast<std::int16_t>(left + width - 1);
    // A wide range holds the pattern over and over, up to its last column.
    const int n = static_cast<int>(pattern.size());
    for (int j = 0; j < (width > 50 ? width : n) && left + j <= kStoreMaxCol; ++j)
      for (int y = 0; y < static_cast<int>(pattern[j % n].size()); ++y) g.board.Set(left + j, y, pattern[j % n][y]);
    switch (random() % 16) {
      case 0:  // a box just outside the range
        g.board.Set(random() % 2 ? left - 1 : left + width, 0, 1);
        break;
      case 1:  // a stack past the memo's top row, in the range or not
        for (int y = 0; y <= kTopRow + 1; ++y) g.board.Set(random() % 2 ? left : left - 1, y, static_cast<Cell>(1 + y % 2));
        break;
      case 2:  // a box above its column's landing cell
        g.board.Set(left, static_cast<int>(pattern[0].size()) + 1, 2);
        break;
      default:
        break;
    }
    const auto& key = keys[random() % std::size(keys)];
    g.moveNo = static_cast<std::int16_t>(key[0]);
    g.searchDepth = static_cast<std::int16_t>(key[1]);
    if (random() % 2) {
      const int r = pick(-1, 1);
      MemoStore(g, r);
      cells.Store(r);
    } else {
      const int expected = cells.Lookup();
      hits += expected != 2;
      ASSERT_EQ(MemoLookup(g, left + pick(0, width - 1)), expected) << "step " << step;
    }
  }
  EXPECT_GT(hits, 1000);  // the walk found many entries, so the comparison says something
  for (int b = 0; b < kMemoBuckets; ++b)
    for (int width = 1; width <= kMemoOffsets; ++width)
      ASSERT_EQ(g.memo->SlotsOfWidth(b, width), g.memo->SlotsOfWidthOneByOne(b, width)) << "bucket " << b << ", width " << width;
  for (int s = 0; s < kMemoSlots; ++s) {
    ASSERT_EQ(g.memo->memoKeys[s], cells.Key(s)) << "slot " << s;
    for (int j = 0; j < kMemoOffsets; ++j)
      for (int y = 0; y < kMemoHeights; ++y)
        ASSERT_EQ(g.memo->StoredCell(s, j, y), cells.Cell(s, j, y)) << "slot " << s << ", offset " << j << ", height " << y;
  }
}

}  // namespace
}  // namespace potoran
