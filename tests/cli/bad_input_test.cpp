// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli on input it cannot answer: exit status 2, nothing on stdout and
// one line of its own on stderr; and --version.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/version.h"
#include "tests/support/cli_run.h"

namespace {

using potoran::testing::CliRun;
using potoran::testing::RunCli;

struct BadInput {
  const char* name;
  const char* args;
  const char* says;  // part of the line on stderr
};

void PrintTo(const BadInput& input, std::ostream* os) { *os << input.args; }

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, IsOneLineOfItsOwnWithStatusTwo) {
  const CliRun run = RunCli(GetParam().args);
  EXPECT_EQ(run.status, 2) << run.out << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_EQ(run.err.find("potoran-cli: "), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  EXPECT_LT(run.err.size(), 200u) << run.err;
}

// The won position: the first player's four along the ground.
#define WON "--moves 0,0,1,1,2,2,3"

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(BadInput{"ChooseOnAWonGame", "choose --level weak " WON, "already been won"},
                      BadInput{"CheckOnAWonGame", "check " WON, "already been won"},
                      BadInput{"EmptyRecordName", "position --record ''", "--record: the file name is empty"},
                      BadInput{"NoGames", "match --first weak --second weak --games 0", "--games: must be at least 1"},
                      BadInput{"NegativeGames", "match --first weak --second weak --games -3",
                               "--games: must be at least 1"},
                      BadInput{"UnknownSubcommand", "positoin --moves 0", "unknown subcommand 'positoin'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Version, PrintsTheProjectVersionAsTheGameDoes) {
  const CliRun run = RunCli("--version");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string("potoran-cli ") + POTORAN_VERSION_TEXT + "\n");
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(FinishedGame, APositionStillInPlayIsAnsweredAsBefore) {
  // The check of a finished game leaves every playable position alone.
  EXPECT_EQ(RunCli("choose --level weak --moves 0,0,1,1,2,2").status, 0);
  EXPECT_EQ(RunCli("check --moves 0,0,1,1,2,2").status, 0);
  EXPECT_EQ(RunCli("position " WON).status, 0) << "a won position is still printed";
}

}  // namespace
