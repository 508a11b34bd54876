// SPDX-License-Identifier: GPL-3.0-or-later
// potoran-cli sets positions up from record files through the game's reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/cli_run.h"

namespace {

namespace fs = std::filesystem;

using potoran::testing::CliRun;
using potoran::testing::RunCli;

// Gives each test a directory of its own for record files and removes it afterwards. The tests run
// the command line program and look only at its status, output and error text.
class RecordCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running side by side apart. Tests within one process
    // share the name, which works because each removes the directory before the next begins.
    dir = fs::temp_directory_path() / ("potoran_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a command can read it.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir;
};

// The quoted number in the first line is the move to be made next: three moves follow it, so it is
// 4.
TEST_F(RecordCliTest, PositionFromARecordMatchesTheSameMoves) {
  const std::string file = File("game.pto", "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n");
  const CliRun fromRecord = RunCli("position --record " + file);
  const CliRun fromMoves = RunCli("position --moves 0,1,-1");
  ASSERT_EQ(fromRecord.status, 0) << fromRecord.err;
  EXPECT_EQ(fromRecord.out, fromMoves.out);
  EXPECT_NE(fromRecord.out.find("\"moveNo\":4"), std::string::npos);
}

TEST_F(RecordCliTest, AWholeFinishedGameAndTheOlderFormBeforeItsWinningMove) {
  // The game saved whole: the winning move's number plus one, every move.
  // It reads as the finished game, exactly as its moves give it.
  const CliRun fromMoves = RunCli("position --moves 0,1,0,1,2,2,0,1,0");
  // Player 1 drops moves 1, 3, 7 and 9 into column 0 and so fills heights 0 to 3, which the output
  // lists from the top down.
  ASSERT_EQ(fromMoves.status, 0) << fromMoves.err;
  EXPECT_NE(fromMoves.out.find("\"inPlay\":false,\"winner\":1"), std::string::npos) << fromMoves.out;
  EXPECT_NE(fromMoves.out.find("\"finished\":true,\"winningCells\":[[0,3],[0,2],[0,1],[0,0]]"), std::string::npos)
      << fromMoves.out;
  const std::string whole = File("whole.pto", "0,3,\"10\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n0\r\n");
  const CliRun run = RunCli("position --record " + whole);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, fromMoves.out);
  // Both commands need a side to move, so they refuse a game that is over, while position still
  // describes it.
  for (const char* command : {"check", "choose --level medium"}) {
    const CliRun refused = RunCli(std::string(command) + " --record " + whole);
    EXPECT_EQ(refused.status, 2) << command;
    EXPECT_NE(refused.err.find("already been won"), std::string::npos) << command << refused.err;
  }

  // As the game wrote a won game before: the winning move's number and the
  // moves before it. In play, the winner to move, the same answers as its
  // moves.
  const std::string older = File("older.pto", "0,3,\"9\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n");
  const CliRun position = RunCli("position --record " + older);
  ASSERT_EQ(position.status, 0) << position.err;
  EXPECT_EQ(position.out, RunCli("position --moves 0,1,0,1,2,2,0,1").out);
  EXPECT_NE(position.out.find("\"inPlay\":true"), std::string::npos) << position.out;
  EXPECT_EQ(position.out.find("finished"), std::string::npos) << position.out;
  // Naming the random value makes the strong player's choice repeatable, so the two runs can be
  // compared as text.
  for (const char* command : {"check", "choose --level strong --random 0.5"}) {
    const CliRun fromRecord = RunCli(std::string(command) + " --record " + older);
    EXPECT_EQ(fromRecord.status, 0) << command << fromRecord.err;
    EXPECT_EQ(fromRecord.out, RunCli(std::string(command) + " --moves 0,1,0,1,2,2,0,1").out) << command;
  }
}

TEST_F(RecordCliTest, ABadRecordIsOneLineOnStderrWithStatusTwo) {
  // After move 1 in column 0 the range is -2 to 2, so column 5 fails as move 2, and the message
  // names both the move and the range.
  const std::string file = File("bad.pto", "0,3,\"3\"\r\n0\r\n5\r\n");
  for (const char* command : {"position", "check", "choose --level strong"}) {
    const CliRun run = RunCli(std::string(command) + " --record " + file);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_TRUE(run.out.empty()) << command;
    EXPECT_NE(run.err.find("第2手の列 5 は打てる範囲（-2～2）の外です"), std::string::npos) << command << run.err;
    // The first line break found must also be the last character, which leaves room for one line
    // only.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST_F(RecordCliTest, AMissingRecordAndMovesWithARecordAreRefused) {
  EXPECT_EQ(RunCli("position --record " + (dir / "none.pto").string()).status, 2);
  // A valid record without moves, so the refusal below can only come from giving --moves as well.
  const std::string file = File("game.pto", "0,3,\"1\"\r\n");
  EXPECT_EQ(RunCli("position --record " + file + " --moves 0").status, 2);
}

TEST_F(RecordCliTest, FifosAndDevicesAreRefusedAtOnce) {
  const fs::path fifo = dir / "fifo.pto";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // /dev/zero opens at once but never ends, so a reader that went on to the end of the file would
  // not return.
  for (const std::string& file : {fifo.string(), std::string("/dev/zero")}) {
    // Without a writer, a FIFO opened for reading waits for ever.
    const CliRun run = RunCli("position --record " + file);
    EXPECT_EQ(run.status, 2) << file;
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("を開けません（通常のファイルではありません）"), std::string::npos) << run.err;
  }
}

TEST_F(RecordCliTest, AHugeItemIsQuotedShortAndEscaped) {
  // The first item holds terminal control characters and then 524288 digits, so both its length
  // and its raw bytes would harm an error message that quoted it whole.
  const std::string file = File("huge.pto", "\x1b]0;x\x07" + std::string(1 << 19, '7') + ",0,\"1\"\r\n");
  const CliRun run = RunCli("position --record " + file);
  EXPECT_EQ(run.status, 2);
  // Counted in bytes, which leaves room for the Japanese text at three bytes a character.
  EXPECT_LT(run.err.size(), 400u) << run.err.substr(0, 400);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no raw control character reaches the terminal";
  // 40 characters: six of the escape sequence, then 34 digits.
  EXPECT_NE(run.err.find("「\\x1B]0;x\\x07" + std::string(34, '7') + "…」が数ではありません"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

TEST_F(RecordCliTest, WithoutGapARecordIsReadInTheModeItsMovesFit) {
  // Column 5 on move 3 fits only gap mode; column 1 on move 2 fits both.
  const std::string gapOnly = File("gap.pto", "0,0,\"4\"\r\n0\r\n2\r\n4\r\n");
  // In gap mode column 0 opens the range up to 2 and column 2 opens it up to 4, so all three moves
  // fit. Without gaps the range after column 0 ends at 1, and move 2 is already outside.
  const CliRun run = RunCli("position --record " + gapOnly);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, RunCli("position --gap on --moves 0,2,4").out);
  const CliRun narrow = RunCli("position --gap off --record " + gapOnly);
  EXPECT_EQ(narrow.status, 2) << "--gap keeps the mode it names";
}

// The same record passes or fails by the setting alone, and the message gives the range of the
// narrow mode.
TEST_F(RecordCliTest, TheGapSettingAppliesToTheRecord) {
  const std::string file = File("gap.pto", "0,0,\"3\"\r\n0\r\n2\r\n");
  EXPECT_EQ(RunCli("position --gap on --record " + file).status, 0);
  const CliRun narrow = RunCli("position --gap off --record " + file);
  EXPECT_EQ(narrow.status, 2);
  EXPECT_NE(narrow.err.find("（-1～1）"), std::string::npos) << narrow.err;
}

}  // namespace
