// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/stats_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temp_files.h"

namespace potoran {
namespace {

namespace fs = std::filesystem;

using testing::ReadAll;
using testing::WriteAll;

// Pins down the text form of the counters, first against literal text, then by writing and reading
// real files in a temporary folder. A round trip shows that writer and reader agree, and a table
// of bad texts fixes what the reader turns down. ReadStatsFile reports a malformed file and leaves
// it in place; moving it aside is the work of ResultsFile. A failed write must keep what was there
// and leave no temporary file, which the count of entries in the folder reveals.
Results Example() {
  Results r;
  r.winNum1 = 3;
  r.lostNum3 = 1;
  r.rWin = 3;
  r.rLost = 1;
  r.NowWin = false;
  r.NowNum = 1;
  return r;
}

class StatsFileTest : public testing::TempDirTest {
 protected:
  StatsFileTest() : TempDirTest("potoran_stats_") {}
  void SetUp() override {
    TempDirTest::SetUp();
    file = dir / "potora.ini";
  }
  std::size_t FilesInDir() const {
    // A default-constructed iterator is the end, so the distance is the number of direct entries,
    // folders included.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path file;
};

TEST(FormatStats, ThreeLinesInTheOrderOfTheCounters) {
  EXPECT_EQ(FormatStats(Example()), "3,0,0\r\n0,0,1\r\n0,0,3,1,#FALSE#,1\r\n");
  Results r;
  // The values reach both ends of the signed sixteen-bit range, and sW and sL open the third line,
  // ahead of rWin and rLost.
  r.sW = -7;
  r.sL = 32767;
  r.NowWin = true;
  r.winNum2 = -32768;
  EXPECT_EQ(FormatStats(r), "0,-32768,0\r\n0,0,0\r\n-7,32767,0,0,#TRUE#,0\r\n");
}

TEST_F(StatsFileTest, WrittenThenReadBackByTheNextRun) {
  Results written = Example();
  written.sW = 12;
  written.sL = -3;
  written.NowWin = true;
  std::string problem;
  ASSERT_TRUE(WriteStatsFile(file.string(), written, &problem)) << problem;
  EXPECT_EQ(ReadAll(file), FormatStats(written));
  // One entry means that nothing used while writing has stayed beside the file.
  EXPECT_EQ(FilesInDir(), 1u) << "no temporary file left";

  Results read;
  EXPECT_EQ(ReadStatsFile(file.string(), read, &problem), StatsRead::kLoaded) << problem;
  EXPECT_EQ(read, written);

  // A second write replaces the first.
  read.winNum3 = 9;
  ASSERT_TRUE(WriteStatsFile(file.string(), read, &problem)) << problem;
  Results again;
  ASSERT_EQ(ReadStatsFile(file.string(), again), StatsRead::kLoaded);
  EXPECT_EQ(again.winNum3, 9);
  EXPECT_EQ(again.sW, 12);
}

TEST_F(StatsFileTest, NoFileKeepsTheCounters) {
  // Counters other than the initial ones, so a reader that reset them for a missing file would be
  // caught.
  Results r = Example();
  EXPECT_EQ(ReadStatsFile(file.string(), r), StatsRead::kMissing);
  EXPECT_EQ(r, Example());
}

TEST_F(StatsFileTest, AFileWithoutWritePermissionIsStillRead) {
  // The numbers run from 1 to 11 without a repeat, so two counters read in the wrong order cannot
  // go unnoticed.
  WriteAll(file, "1,2,3\r\n4,5,6\r\n7,8,9,10,#TRUE#,11\r\n");
  fs::permissions(file, fs::perms::owner_read);
  Results r;
  ASSERT_EQ(ReadStatsFile(file.string(), r), StatsRead::kLoaded);
  EXPECT_EQ(r.winNum3, 3);
  EXPECT_EQ(r.lostNum1, 4);
  EXPECT_EQ(r.sW, 7);
  EXPECT_EQ(r.sL, 8);
  EXPECT_EQ(r.rWin, 9);
  EXPECT_EQ(r.rLost, 10);
  EXPECT_TRUE(r.NowWin);
  EXPECT_EQ(r.NowNum, 11);
}

TEST_F(StatsFileTest, AcceptsLineFeeds) {
  WriteAll(file, "1,0,0\n0,0,0\n0,0,1,0,#TRUE#,1\n");
  Results r;
  ASSERT_EQ(ReadStatsFile(file.string(), r), StatsRead::kLoaded);
  EXPECT_EQ(r.winNum1, 1);
  EXPECT_TRUE(r.NowWin);
}

// A text editor saving the file as UTF-8 may put a byte-order mark in front;
// it cannot be seen, so the file reads as it would without it.
TEST_F(StatsFileTest, AByteOrderMarkInFrontIsAccepted) {
  // The mark is a literal of its own: the digit 1 right after \xBF would be read as part of the
  // escape.
  WriteAll(file, "\xEF\xBB\xBF" "1,2,3\r\n4,5,6\r\n7,8,9,10,#FALSE#,11\r\n");
  Results r;
  std::string problem;
  ASSERT_EQ(ReadStatsFile(file.string(), r, &problem), StatsRead::kLoaded) << problem;
  EXPECT_EQ(r.winNum1, 1);
  EXPECT_EQ(r.lostNum3, 6);
  EXPECT_FALSE(r.NowWin);
  EXPECT_EQ(r.NowNum, 11);
}

struct Malformed {
  const char* name;
  const char* text;
};

class MalformedStatsTest : public StatsFileTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedStatsTest, KeepsTheCountersAndTheFile) {
  WriteAll(file, GetParam().text);
  Results r;  // initial values
  std::string problem;
  EXPECT_EQ(ReadStatsFile(file.string(), r, &problem), StatsRead::kMalformed);
  EXPECT_FALSE(problem.empty());
  // Several texts are sound until their last line, ShortLastLine for one. Storing items while
  // reading would leave 1, 2 and 3 in the wins, so the whole text has to be checked before any
  // counter is set.
  EXPECT_EQ(r, Results{});
  EXPECT_EQ(ReadAll(file), GetParam().text);
}

// 32768 and -32769 lie one step outside the range on either side. A truth value needs its # signs,
// so neither TRUE nor -1 will do, and a byte-order mark is accepted at the very start but not
// before a later line.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedStatsTest,
    ::testing::Values(Malformed{"Empty", ""}, Malformed{"TwoLines", "1,2,3\r\n4,5,6\r\n"},
                      Malformed{"ShortFirstLine", "1,2\r\n4,5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"LongFirstLine", "1,2,3,4\r\n4,5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"ShortLastLine", "1,2,3\r\n4,5,6\r\n7,8,9,10,#TRUE#\r\n"},
                      Malformed{"NotANumber", "1,x,3\r\n4,5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"EmptyItem", "1,,3\r\n4,5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"Fraction", "1,2,3\r\n4,5.5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"NotATruthValue", "1,2,3\r\n4,5,6\r\n7,8,9,10,TRUE,11\r\n"},
                      Malformed{"NumberForTruthValue", "1,2,3\r\n4,5,6\r\n7,8,9,10,-1,11\r\n"},
                      Malformed{"TruthValueForNumber", "1,2,3\r\n4,5,6\r\n7,8,9,#FALSE#,#TRUE#,11\r\n"},
                      Malformed{"BeyondSixteenBits", "1,2,3\r\n4,5,32768\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"ByteOrderMarkOnly", "\xEF\xBB\xBF"},
                      Malformed{"ByteOrderMarkInSecondLine", "1,2,3\r\n\xEF\xBB\xBF" "4,5,6\r\n7,8,9,10,#TRUE#,11\r\n"},
                      Malformed{"BelowSixteenBits", "1,2,3\r\n4,5,6\r\n-32769,8,9,10,#TRUE#,11\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatsFileTest, AnUnwritableFolderKeepsTheOldFileAndLeavesNothingBehind) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  WriteAll(file, FormatStats(Example()));
  // The old file itself stays writable, so writing over it in place would succeed here. The
  // expected failure shows that the new text goes to a separate file first, which this folder
  // refuses to create.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  Results r;
  r.winNum1 = 100;
  std::string problem;
  EXPECT_FALSE(WriteStatsFile(file.string(), r, &problem));
  EXPECT_FALSE(problem.empty());
  // Given back before the checks, so the folder can be cleaned up even if one of them fails.
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(ReadAll(file), FormatStats(Example()));
  EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(StatsFileTest, AReplaceThatFailsLeavesNoTemporaryFile) {
  // The new file is written completely, then cannot take the place of a
  // folder of that name: everything beside it stays as it was.
  fs::create_directories(file / "inside");
  std::string problem;
  EXPECT_FALSE(WriteStatsFile(file.string(), Example(), &problem));
  EXPECT_NE(problem.find("フォルダーです"), std::string::npos) << problem;
  // The folder standing at the file's own name is the one entry left; the finished temporary file
  // has been removed again.
  EXPECT_EQ(FilesInDir(), 1u);
  EXPECT_TRUE(fs::is_directory(file / "inside"));
}

TEST(StatsFile, AFolderNobodyCanWriteIsReported) {
  std::string problem;
  // /proc takes no new files even from root, so this case needs no skip, unlike the one with a
  // folder's permissions.
  EXPECT_FALSE(WriteStatsFile("/proc/potora.ini", Example(), &problem));
  EXPECT_FALSE(problem.empty());
}

TEST_F(StatsFileTest, AMissingFolderIsReportedNotFatal) {
  std::string problem;
  // WriteStatsFile does not make the folder; ResultsFile::Save does so before it writes.
  EXPECT_FALSE(WriteStatsFile((dir / "gone" / "potora.ini").string(), Example(), &problem));
  EXPECT_NE(problem.find("フォルダーがありません"), std::string::npos) << problem;
}

}  // namespace
}  // namespace potoran
