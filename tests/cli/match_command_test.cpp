// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli match: the same seed gives the same games, and the slowest
// choices it lists can be replayed with choose.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using potoran::testing::RunCli;

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

TEST(MatchCommand, TheSlowestChoicesAreListedToReplayWithChoose) {
  const char* const args = "match --first medium --second strong --games 3 --seed 5 --gap off";
  const auto plain = RunCli(args);
  const auto listed = RunCli(std::string(args) + " --slowest 4");
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(listed.status, 0) << listed.err;
  // The listing changes nothing about the games.
  EXPECT_EQ(Lines(plain.out, "game "), Lines(listed.out, "game "));
  EXPECT_TRUE(Lines(plain.out, "slowest moves:").empty());
  ASSERT_EQ(Lines(listed.out, "slowest moves:").size(), 1u);

  const std::vector<std::string> slow = Lines(listed.out, "  game ");
  ASSERT_EQ(slow.size(), 4u);
  double previous = 1e300;
  for (const std::string& line : slow) {
    // "  game G, move M, 強, T ms: choose --level strong --moves LIST --gap off"
    const std::size_t ms = line.find(" ms: ");
    ASSERT_NE(ms, std::string::npos) << line;
    const double time = std::stod(line.substr(line.rfind(", ", ms) + 2));
    EXPECT_LE(time, previous) << "slowest first: " << line;
    previous = time;
    const std::string options = line.substr(line.find("choose ", ms) + 7);
    EXPECT_NE(options.find("--gap off"), std::string::npos) << line;
    // The position before that move: playable, and the computer of that level
    // has a choice there.
    const auto replay = RunCli("choose " + options + " --random 0.5");
    EXPECT_EQ(replay.status, 0) << line << "\n" << replay.err;
    EXPECT_NE(replay.out.find("\"column\":"), std::string::npos) << replay.out;
  }
}

}  // namespace
