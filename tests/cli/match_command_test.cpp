// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli match: the same seed gives the same games, the slowest
// choices it lists can be replayed with choose, and independent games give the
// same report on any number of threads.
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

// A report with its measured times taken out: what must not depend on the
// threads. The slowest choices depend on the times, so they are left out too.
std::string WithoutTimes(const std::string& out) {
  std::string kept;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line == "slowest moves:") break;
    if (line.rfind("moves per second: ", 0) == 0) continue;
    if (const std::size_t at = line.find(" move time: "); at != std::string::npos) line.erase(at);
    kept += line + '\n';
  }
  return kept;
}

TEST(MatchCommand, IndependentGamesReportTheSameOnAnyNumberOfThreads) {
  const std::string args = "match --first medium --second strong --games 12 --seed 7 --slowest 3 --jobs ";
  const auto one = RunCli(args + "1");
  ASSERT_EQ(one.status, 0) << one.err;
  const std::vector<std::string> games = Lines(one.out, "game ");
  ASSERT_EQ(games.size(), 12u);
  for (std::size_t n = 0; n < games.size(); ++n)
    EXPECT_EQ(games[n].rfind("game " + std::to_string(n + 1) + ": ", 0), 0u) << games[n];
  EXPECT_NE(one.out.find("\n中 move time: median "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("\n強 move time: median "), std::string::npos) << one.out;

  for (const char* jobs : {"2", "3", "0"}) {
    const auto other = RunCli(args + jobs);
    ASSERT_EQ(other.status, 0) << jobs << "\n" << other.err;
    EXPECT_EQ(WithoutTimes(other.out), WithoutTimes(one.out)) << "--jobs " << jobs;
    // Each slowest choice names the moves that its game played before it.
    const std::vector<std::string> slow = Lines(other.out, "  game ");
    ASSERT_EQ(slow.size(), 3u) << other.out;
    for (const std::string& line : slow) {
      const int game = std::stoi(line.substr(7));
      const std::size_t from = line.find(" --moves ") + 9;
      const std::string before = line.substr(from, line.find(" --gap ") - from);
      const std::string& played = games[static_cast<std::size_t>(game - 1)];
      EXPECT_NE(played.find(" moves: " + before + ","), std::string::npos) << line << "\n" << played;
    }
  }

  // Without --jobs the games follow one another in one game state, as before:
  // the same seed plays other games than the independent ones.
  const auto chained = RunCli("match --first medium --second strong --games 12 --seed 7");
  ASSERT_EQ(chained.status, 0) << chained.err;
  EXPECT_NE(Lines(chained.out, "game "), games);

  const struct {
    const char* jobs;
    const char* message;
  } refused[] = {{"-1", "potoran-cli: --jobs: must be at least 0 (at most 1024), not '-1'\n"},
                 {"1025", "potoran-cli: --jobs: must be at most 1024 (at least 0), not '1025'\n"},
                 {"x", "potoran-cli: --jobs: must be a whole number from 0 to 1024, not 'x'\n"}};
  for (const auto& r : refused) {
    const auto run = RunCli(std::string("match --first weak --second weak --jobs ") + r.jobs);
    EXPECT_EQ(run.status, 2) << r.jobs;
    EXPECT_EQ(run.err, r.message);
    EXPECT_EQ(run.out, "") << r.jobs;
  }
}

}  // namespace
