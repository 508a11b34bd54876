// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli on input it cannot answer: exit status 2, nothing on stdout and
// one line of its own on stderr; and --version.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "core/version.h"
#include "tests/support/cli_run.h"

namespace {

using potoran::testing::CliRun;
using potoran::testing::RunCli;

// Runs potoran-cli with command lines it must refuse and checks the exit status and both output
// streams. The table rows all go through one parameterized test body, which differs between them
// only in the arguments it passes and the text it looks for on stderr; a new case therefore needs
// just a new row. The fixture keeps no state between rows. The plain tests at the end cover the
// other side: commands that must still succeed, so that the refusals do not spread to valid input.
struct BadInput {
  const char* name;
  std::string args;  // as a POSIX shell reads them
  const char* says;  // part of the line on stderr
};

// A failure names the arguments, the long ones cut short.
void PrintTo(const BadInput& input, std::ostream* os) {
  // GoogleTest finds this function by its name and parameter type and uses it to print the
  // parameter. Some rows hold 100000 characters, which would otherwise flood the test log.
  constexpr std::size_t kShown = 120;
  *os << input.args.substr(0, kShown) << (input.args.size() > kShown ? "..." : "");
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, IsOneLineOfItsOwnWithStatusTwo) {
  const CliRun run = RunCli(GetParam().args);
  // The streams are added to the failure messages because a wrong status alone does not tell what
  // the program did.
  EXPECT_EQ(run.status, 2) << run.out << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  // Position 0 means the line starts with the program's own name, which a message from the shell
  // would not.
  EXPECT_EQ(run.err.find("potoran-cli: "), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  // The first line end must also be the last character, so there is one line and it is ended. An
  // empty err would pass here, since npos equals size() - 1 wrapped round, but the prefix check
  // above already fails on it.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  // Counts bytes, not characters: the "…" of a shortened item takes three in UTF-8. The bound
  // catches a long argument that is echoed whole.
  EXPECT_LT(run.err.size(), 200u) << run.err;
}

// The won position: the first player's four along the ground.
#define WON "--moves 0,0,1,1,2,2,3"
// The space at the end matters: the rows join their options directly to this literal.
#define MATCH "match --first weak --second weak "

// An item of the command line of n copies of ch.
std::string Long(std::size_t n, char ch) { return std::string(n, ch); }

// The shell's printf produces the real control characters, while the expected text holds their
// escaped form: '0,\n1' reaches the program with a line end in its second move, and the message
// must show a backslash and an n. The line ends sit inside the items because $(...) strips those
// at the end. The raw strings use the delimiter - since their text contains )" itself. For
// numbers, -1 is whole but out of range and gets the "at least" message, while 1e3 gets the "whole
// number" one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputTest,
    ::testing::Values(BadInput{"ChooseOnAWonGame", "choose --level weak " WON, "already been won"},
                      BadInput{"CheckOnAWonGame", "check " WON, "already been won"},
                      BadInput{"EmptyRecordName", "position --record ''", "--record: the file name is empty"},
                      BadInput{"NoGames", "match --first weak --second weak --games 0", "--games: must be at least 1"},
                      BadInput{"NegativeGames", "match --first weak --second weak --games -3",
                               "--games: must be at least 1"},
                      BadInput{"UnknownSubcommand", "positoin --moves 0", "unknown subcommand 'positoin'"},
                      // Every item is quoted short, on one line, whatever it holds.
                      BadInput{"MoveWithLineEnd", R"-(position --moves "$(printf '0,\n1')")-",
                               R"-(move 2: '\n1' is not a whole number)-"},
                      BadInput{"RandomWithLineEnd", R"-(choose --level weak --random "$(printf '0.5\nX')")-",
                               R"-(--random: item 1: '0.5\nX' is not a number in [0, 1))-"},
                      BadInput{"GapWithLineEnd", R"-(position --gap "$(printf 'o\nn')")-",
                               R"-(--gap: must be on or off, not 'o\nn')-"},
                      BadInput{"UnknownOptionWithLineEnd", R"-(position "$(printf '%s\n%s' --fo o)")-",
                               R"-(not expected: '--fo\no')-"},
                      BadInput{"LongMove", "position --moves 0," + Long(100000, '7'),
                               "move 2: '7777777777777777777777777777777777777777…' is not a whole number"},
                      BadInput{"MoveNotUtf8", R"-(position --moves "$(printf '0,\377\376')")-",
                               R"-(move 2: '\xFF\xFE' is not a whole number)-"},
                      BadInput{"LongUnknownOption", "position --" + Long(100000, 'f'),
                               "not expected: '--ffffffffffffffffffffffffffffffffffffff…'"},
                      BadInput{"SubcommandWithLineEnd", R"-("$(printf 'posi\ntion')")-",
                               R"-(unknown subcommand 'posi\ntion')-"},
                      BadInput{"LongRecordName", "position --record " + Long(100000, 'r'),
                               "「rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr…」を開けません"},
                      BadInput{"LevelWithTab", R"-(choose --level "$(printf 'we\tak')")-",
                               R"-(--level: must be weak, medium or strong, not 'we\tak')-"},
                      BadInput{"ParserWordsWithLineEnd", R"-(--version="$(printf 'a\nb')")-", R"-('a\nb')-"},
                      BadInput{"ManyUnexpected", "position a b c d e",
                               "arguments were not expected: 'a', 'b', 'c' and 2 more"},
                      // Each numeric option names itself and its range.
                      BadInput{"NegativeSlowest", MATCH "--slowest -1",
                               "--slowest: must be at least 0 (at most 2147483647), not '-1'"},
                      BadInput{"SlowestNotWhole", MATCH "--slowest 1e3",
                               "--slowest: must be a whole number from 0 to 2147483647, not '1e3'"},
                      BadInput{"TooManyGames", MATCH "--games 99999999999999999999",
                               "--games: must be at most 2147483647 (at least 1), not '99999999999999999999'"},
                      BadInput{"GamesNotANumber", MATCH "--games abc",
                               "--games: must be a whole number from 1 to 2147483647, not 'abc'"},
                      BadInput{"NegativeSeed", MATCH "--seed -1",
                               "--seed: must be at least 0 (at most 4294967295), not '-1'"},
                      BadInput{"SeedBeyond32Bits", MATCH "--seed 4294967296",
                               "--seed: must be at most 4294967295 (at least 0), not '4294967296'"},
                      // An unknown option is named, also where something is missing.
                      BadInput{"UnknownOptionWithoutSubcommand", "--frob",
                               "The following argument was not expected: '--frob'"},
                      BadInput{"MistypedRequiredOption", "choose --levle weak",
                               "The following arguments were not expected: '--levle', 'weak'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Version, PrintsTheProjectVersionAsTheGameDoes) {
  const CliRun run = RunCli("--version");
  EXPECT_EQ(run.status, 0) << run.err;
  // The whole output is compared, so an extra line or a missing line end fails as well.
  EXPECT_EQ(run.out, std::string("potoran-cli ") + POTORAN_VERSION_TEXT + "\n");
  EXPECT_TRUE(run.err.empty()) << run.err;
}

// Moves 0,0,1,1,2,2 put the first player on the ground in columns 0, 1 and 2 with the second
// player's boxes on top. That is one move short of WON, which adds column 3, so a check that fires
// too early shows up here.
TEST(FinishedGame, APositionStillInPlayIsAnsweredAsBefore) {
  // The check of a finished game leaves every playable position alone.
  EXPECT_EQ(RunCli("choose --level weak --moves 0,0,1,1,2,2").status, 0);
  // Just the status counts here; the message and line that check prints are not compared.
  EXPECT_EQ(RunCli("check --moves 0,0,1,1,2,2").status, 0);
  // The same moves make choose and check fail with status 2 in the table above; position only has
  // to print them.
  EXPECT_EQ(RunCli("position " WON).status, 0) << "a won position is still printed";
}

}  // namespace
