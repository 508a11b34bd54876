// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the lines a winning box completes.
#include "core/winning_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/game.h"

namespace potoran {
namespace {

// A board drawn in rows of digits, the top row first; the first character of
// each row is column left, the bottom row is height bottom. In the marks,
// '*' is a cell the winning line must name. The rule only reads the cells,
// so boxes may float where a table is easier to read that way.
struct LineCase {
  const char* name;
  int left, bottom;
  std::vector<std::string> rows;
  std::vector<std::string> marks;
  int col, h, p;  // the winning box
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::vector<BoardCell> Marked(const LineCase& c) {
  std::vector<BoardCell> cells;
  const int n = static_cast<int>(c.marks.size());
  for (int r = 0; r < n; ++r)
    for (int i = 0; i < static_cast<int>(c.marks[r].size()); ++i)
      if (c.marks[r][i] == '*')
        cells.push_back({static_cast<std::int16_t>(c.left + i), static_cast<std::int16_t>(c.bottom + n - 1 - r)});
  return cells;
}

bool ByPlace(const BoardCell& a, const BoardCell& b) { return a.col != b.col ? a.col < b.col : a.h < b.h; }

class WinningLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(WinningLineTable, NamesEveryCellOfEveryLineOnce) {
  const LineCase& c = GetParam();
  Board board;
  const int n = static_cast<int>(c.rows.size());
  for (int r = 0; r < n; ++r)
    for (int i = 0; i < static_cast<int>(c.rows[r].size()); ++i)
      board.Set(c.left + i, c.bottom + n - 1 - r, static_cast<Cell>(c.rows[r][i] == '.' ? 0 : c.rows[r][i] - '0'));
  ASSERT_EQ(board.at(c.col, c.h), c.p) << "the winning box is on the board";

  const WinningCells found = FindWinningCells(board, c.col, c.h, c.p);
  std::vector<BoardCell> cells(found.begin(), found.end());
  std::vector<BoardCell> expected = Marked(c);
  if (!expected.empty()) {
    ASSERT_FALSE(cells.empty()) << "no line found";
    EXPECT_EQ(cells.front(), (BoardCell{static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.h)}))
        << "the winning box first";
  }
  std::sort(cells.begin(), cells.end(), ByPlace);
  std::sort(expected.begin(), expected.end(), ByPlace);
  EXPECT_EQ(cells, expected) << "each cell once, and only these";
  for (const BoardCell& cell : expected) EXPECT_TRUE(found.Contains(cell.col, cell.h));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WinningLineTable,
    ::testing::Values(
        LineCase{"across, the box second", 0, 0, {"2.2.", "1111"}, {"....", "****"}, 1, 0, 1},
        LineCase{"upright, the box on top", 0, 0, {"2.", "2.", "21", "21", "11"}, {"*.", "*.", "*.", "*.", ".."}, 0, 4,
                 2},
        LineCase{"rising to the right, the box third",
                 0,
                 0,
                 {"...1", "..12", ".122", "1212"},
                 {"...*", "..*.", ".*..", "*..."},
                 2,
                 2,
                 1},
        LineCase{"rising to the left, the box lowest",
                 0,
                 0,
                 {"2...", "12..", "112.", "1212"},
                 {"*...", ".*..", "..*.", "...*"},
                 3,
                 0,
                 2},
        LineCase{"two lines at once: across and upright",
                 0,
                 0,
                 {"1111", "2221", "2121", "1221"},
                 {"****", "...*", "...*", "...*"},
                 3,
                 3,
                 1},
        LineCase{"two diagonals crossing at the box",
                 0,
                 0,
                 {"1.....1", ".1...1.", "..1.1..", "...1...", "..2.2..", ".22.22.", "2212122"},
                 {"*.....*", ".*...*.", "..*.*..", "...*...", ".......", ".......", "......."},
                 3,
                 3,
                 1},
        // Two runs of three joined by the box: the line of seven is named
        // whole.
        LineCase{"a line longer than four, whole", 0, 0, {"1111111"}, {"*******"}, 3, 0, 1},
        LineCase{"every direction at once, the most there can be",
                 0,
                 0,
                 {"1.....1", ".1...1.", "..1.1..", "1111111", "..111..", ".1.1.1.", "1..1..1"},
                 {"*.....*", ".*...*.", "..*.*..", "*******", "..***..", ".*.*.*.", "*..*..*"},
                 3,
                 3,
                 1},
        // Upright only the three boxes below count: a box completes a column
        // only from above.
        LineCase{"upright, a longer column below", 0, 0, {"1", "1", "1", "1", "1"}, {"*", "*", "*", "*", "."}, 0, 4, 1},
        LineCase{"three only", 0, 0, {"111.2"}, {"....."}, 2, 0, 1},
        LineCase{"broken by the opponent", 0, 0, {"11211"}, {"....."}, 1, 0, 1},
        LineCase{"the opponent's four is not the box's", 0, 0, {"2222", "1..."}, {"....", "...."}, 0, 0, 1},
        // The edges of the area real moves may use: columns -30 and 30 and
        // height 30.
        LineCase{"across at the left edge", -30, 0, {"1111"}, {"****"}, -30, 0, 1},
        LineCase{"across at the right edge", 27, 0, {"2222"}, {"****"}, 30, 0, 2},
        LineCase{"upright to the top row", 30, 27, {"1", "1", "1", "1"}, {"*", "*", "*", "*"}, 30, 30, 1},
        LineCase{"rising into the top corner",
                 27,
                 27,
                 {"...2", "..2.", ".2..", "2..."},
                 {"...*", "..*.", ".*..", "*..."},
                 30,
                 30,
                 2},
        LineCase{"falling from the top at the left edge",
                 -30,
                 27,
                 {"1...", ".1..", "..1.", "...1"},
                 {"*...", ".*..", "..*.", "...*"},
                 -30,
                 30,
                 1}),
    [](const auto& info) {
      std::string name;
      for (const char* s = info.param.name; *s; ++s)
        if (std::isalnum(static_cast<unsigned char>(*s))) name += *s;
      return name;
    });

TEST(WinningLine, OnlyTheFinishedGameWithItsWholeBoardHasOne) {
  Game game;
  game.sente = kHuman;
  game.gote = kHuman;
  game.StartGame({.openingBox = false, .exchangeSeats = false});
  for (int col : {0, 0, 1, 1, 2, 2}) ASSERT_TRUE(game.PlayMove(col));
  EXPECT_TRUE(FinalWinningCells(game).empty()) << "in play";
  ASSERT_TRUE(game.PlayMove(3));
  const WinningCells line = FinalWinningCells(game);
  ASSERT_EQ(line.count, 4);
  for (int c = 0; c <= 3; ++c) EXPECT_TRUE(line.Contains(c, 0)) << c;
  // A step of the review before the winning move (which counts the moves
  // shown in moveNo) shows no line.
  game.moveNo = 6;
  EXPECT_TRUE(FinalWinningCells(game).empty());
}

}  // namespace
}  // namespace potoran
