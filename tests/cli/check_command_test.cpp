// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli check: the message, and the line of the forced win it found.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_run.h"

namespace {

using potoran::testing::CliRun;
using potoran::testing::RunCli;

TEST(CheckCommand, PrintsTheMessageAndTheLine) {
  struct Case {
    const char* args;
    const char* out;
  } cases[] = {
      // 先手's third box on the ground makes two threats; 後手 blocks the
      // left one, 先手 wins on the right.
      {"--moves 0,0,1,1",
       "{\"message\":\"詰みます\",\"line\":[{\"column\":-1,\"height\":0,\"player\":1},"
       "{\"column\":-2,\"height\":0,\"player\":2},{\"column\":2,\"height\":0,\"player\":1}]}"},
      // 先手's quiet move lets 後手 make two threats at once.
      {"--moves 0,0,1,-1,2,3,0,-1 --gap off",
       "{\"message\":\"敵の即詰みあり\",\"line\":[{\"column\":-2,\"height\":0,\"player\":1},"
       "{\"column\":1,\"height\":1,\"player\":2},{\"column\":-2,\"height\":1,\"player\":1},"
       "{\"column\":2,\"height\":1,\"player\":2}]}"},
      // The winning move itself, the leftmost of the two.
      {"--moves 0,0,1,1,2,2", "{\"message\":\"勝てます\",\"line\":[{\"column\":-1,\"height\":0,\"player\":1}]}"},
      {"--moves 0,0,1,1,2", "{\"message\":\"敵リーチ\",\"line\":[]}"},
      {"--moves 0", "{\"message\":\"ありません\",\"line\":[]}"},
      {"", "{\"message\":\"ありません\",\"line\":[]}"},
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(std::string("check ") + c.args);
    EXPECT_EQ(r.status, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, std::string(c.out) + "\n") << c.args;
    EXPECT_TRUE(r.err.empty()) << c.args << ": " << r.err;
  }
}

}  // namespace
