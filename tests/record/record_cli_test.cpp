// potoran-cli sets positions up from record files through the game's reader.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status = -1;
  std::string out, err;
};

CliRun RunCli(const std::string& args) {
  const fs::path errFile = fs::temp_directory_path() / ("potoran_cli_err_" + std::to_string(::getpid()));
  const std::string command = std::string(POTORAN_CLI_PATH) + " " + args + " 2>" + errFile.string();
  CliRun run;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return run;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) run.out.append(buf.data(), n);
  const int status = ::pclose(p);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::getline(in, run.err, '\0');
  fs::remove(errFile);
  return run;
}

class RecordCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("potoran_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string File(const std::string& name, const std::string& text) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  fs::path dir;
};

TEST_F(RecordCliTest, PositionFromARecordMatchesTheSameMoves) {
  const std::string file = File("game.pto", "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n");
  const CliRun fromRecord = RunCli("position --record " + file);
  const CliRun fromMoves = RunCli("position --moves 0,1,-1");
  ASSERT_EQ(fromRecord.status, 0) << fromRecord.err;
  EXPECT_EQ(fromRecord.out, fromMoves.out);
  EXPECT_NE(fromRecord.out.find("\"moveNo\":4"), std::string::npos);
}

TEST_F(RecordCliTest, ABadRecordIsOneLineOnStderrWithStatusTwo) {
  const std::string file = File("bad.pto", "0,3,\"3\"\r\n0\r\n5\r\n");
  for (const char* command : {"position", "check", "choose --level strong"}) {
    const CliRun run = RunCli(std::string(command) + " --record " + file);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_TRUE(run.out.empty()) << command;
    EXPECT_NE(run.err.find("第2手の列 5 は打てる範囲（-2～2）の外です"), std::string::npos) << command << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

TEST_F(RecordCliTest, AMissingRecordAndMovesWithARecordAreRefused) {
  EXPECT_EQ(RunCli("position --record " + (dir / "none.pto").string()).status, 2);
  const std::string file = File("game.pto", "0,3,\"1\"\r\n");
  EXPECT_EQ(RunCli("position --record " + file + " --moves 0").status, 2);
}

TEST_F(RecordCliTest, TheGapSettingAppliesToTheRecord) {
  const std::string file = File("gap.pto", "0,0,\"3\"\r\n0\r\n2\r\n");
  EXPECT_EQ(RunCli("position --gap on --record " + file).status, 0);
  const CliRun narrow = RunCli("position --gap off --record " + file);
  EXPECT_EQ(narrow.status, 2);
  EXPECT_NE(narrow.err.find("（-1～1）"), std::string::npos) << narrow.err;
}

}  // namespace
