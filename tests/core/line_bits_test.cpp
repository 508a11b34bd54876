// SPDX-License-Identifier: GPL-3.0-or-later
// The column words of four in a row, against counting the cells of each
// window: every arrangement of the six other cells of one line through a cell
// of the middle column, in each direction, and every arrangement of the three
// cells below it.
#include <gtest/gtest.h>

#include <array>

#include "core/line_bits.h"

namespace potoran {
namespace {

// The height of the tested cell as a bit, far from both ends of the word.
constexpr int kTested = 30;
// The other cells of a line through the tested cell, by their offset.
constexpr std::array<int, 6> kOffsets = {-3, -2, -1, 1, 2, 3};

// Whether some window of four holding offset 0 has at least need of its three
// other cells in the set (bit k + 3 for offset k).
bool SomeWindow(unsigned set, int need) {
  for (int first = -3; first <= 0; ++first) {
    int others = 0;
    for (int k = first; k < first + 4; ++k)
      if (k != 0 && (set >> (k + 3) & 1) != 0) ++others;
    if (others >= need) return true;
  }
  return false;
}

TEST(LineBits, EveryArrangementOfALineGivesItsWindows) {
  struct Direction {
    const char* name;
    int rise;  // height step per column
  };
  for (const Direction d : {Direction{"across", 0}, Direction{"rising", 1}, Direction{"falling", -1}}) {
    for (unsigned pattern = 0; pattern < 64; ++pattern) {
      std::array<ColumnBits, 7> columns{};
      unsigned set = 0;
      for (int n = 0; n < 6; ++n) {
        if ((pattern >> n & 1) == 0) continue;
        const int k = kOffsets[static_cast<std::size_t>(n)];
        columns[static_cast<std::size_t>(k + 3)] |= ColumnBits{1} << (kTested + d.rise * k);
        set |= 1u << (k + 3);
      }
      // One cell of the line in each other column: no other line holds two,
      // so only the tested cell can be a winning or a three-of-four cell.
      const ColumnBits tested = ColumnBits{1} << kTested;
      const ColumnBits four = SomeWindow(set, 3) ? tested : 0;
      const ColumnBits three = SomeWindow(set, 2) ? tested : 0;
      EXPECT_EQ(detail::FourCells(&columns[3]), four) << d.name << ", pattern " << pattern;
      EXPECT_EQ(detail::ThreeOfFourCells(&columns[3]), three) << d.name << ", pattern " << pattern;
      EXPECT_EQ(detail::FourThrough(&columns[3], kTested), four != 0) << d.name << ", pattern " << pattern;
    }
  }
}

TEST(LineBits, UprightTheTestedCellNeedsAllThreeBelow) {
  for (unsigned pattern = 0; pattern < 8; ++pattern) {
    std::array<ColumnBits, 7> columns{};
    columns[3] = static_cast<ColumnBits>(pattern) << (kTested - 3);
    const ColumnBits four = pattern == 7 ? ColumnBits{1} << kTested : 0;
    EXPECT_EQ(detail::FourCells(&columns[3]), four) << "pattern " << pattern;
    // Upright lines are no three-of-four cells: the box's own column is not read.
    EXPECT_EQ(detail::ThreeOfFourCells(&columns[3]), 0u) << "pattern " << pattern;
  }
}

}  // namespace
}  // namespace potoran
