// Board rules: gravity, four in a row, immediate wins, widening, heights.
#include <gtest/gtest.h>

#include "tests/core/board_fixture.h"

namespace potoran {
namespace {

TEST(MakesFour, EmptyCellFarFromBoxesCountsAsFour) {
  Game g;
  EXPECT_TRUE(g.MakesFour(10, 0));
}
}  // namespace
}  // namespace potoran
