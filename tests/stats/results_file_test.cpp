// SPDX-License-Identifier: GPL-3.0-or-later
// The results file over a run: what start-up does with every kind of file
// found there, and when the run writes it.
#include "stats/results_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "core/safe_file.h"
#include "stats/stats_file.h"
#include "tests/support/temp_files.h"

namespace potoran {
namespace {

namespace fs = std::filesystem;
using testing::ReadAll;
using testing::WriteAll;

// Puts a file, link, folder or device at the results path, drives one ResultsFile through Open and
// usually Save, then judges it by the notice returned, the saving() flag and what is on disk. Open
// comes first because its findings settle whether Save may write at all. An empty notice covers
// both a save that went through and one that was not attempted, so the tests also look at the
// disk.
const std::string kSaved = "3,0,0\r\n0,0,1\r\n0,0,3,1,#FALSE#,1\r\n";

// Formats as "0,7,0", "0,0,0" and "0,0,1,0,#TRUE#,1", so a file still holding kSaved cannot pass
// for a saved one. It also differs from Results{}, which lets a test see whether Open has reset
// the counters.
Results OneMoreWin() {
  Results r;
  r.winNum2 = 7;
  r.NowWin = true;
  r.NowNum = 1;
  r.rWin = 1;
  return r;
}

class ResultsFileTest : public testing::TempDirTest {
 protected:
  ResultsFileTest() : TempDirTest("potoran_results_") {}
  void SetUp() override {
    TempDirTest::SetUp();
    // The base SetUp has to run first, since the path is built from dir. Nothing is created here:
    // each test decides what lies at the path, if anything.
    file = dir / "potora.ini";
  }
  // Bare names of the direct entries, folders and links included, without looking inside folders.
  // Comparing the whole set also catches a stray backup or temporary file that a test did not
  // think to name.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }
  fs::path file;
};

TEST_F(ResultsFileTest, AGoodFileIsReadAndReplacedOnSave) {
  // In kSaved the first line holds the wins by level and the second the losses, so winNum1 is 3
  // and lostNum3 is 1.
  WriteAll(file, kSaved);
  ResultsFile results(file.string());
  Results r;
  EXPECT_EQ(results.Open(r), "");
  EXPECT_EQ(r.winNum1, 3);
  EXPECT_TRUE(results.saving());
  EXPECT_EQ(results.Save(OneMoreWin()), "");
  EXPECT_EQ(ReadAll(file), FormatStats(OneMoreWin()));
}

TEST_F(ResultsFileTest, AFileThatCannotBeReadIsLeftAloneAndNeverWritten) {
  // Reading the memory of a process at address 0 fails with an I/O error,
  // whoever runs the test.
  fs::create_symlink("/proc/self/mem", file);
  ResultsFile results(file.string());
  Results r;
  const std::string notice = results.Open(r);
  EXPECT_NE(notice.find("を読み込めません（読み書き中に装置のエラーが起きました）"), std::string::npos) << notice;
  EXPECT_NE(notice.find("今回の勝敗は保存しません"), std::string::npos) << notice;
  EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
  // A failed read must not leave the counters half filled.
  EXPECT_EQ(r, Results{});
  EXPECT_FALSE(results.saving());
  EXPECT_EQ(results.Save(OneMoreWin()), "") << "no attempt, so no failure to tell";
  // A save that renamed a new file over the path would turn the link into a regular file.
  EXPECT_TRUE(fs::is_symlink(file));
  // No "potora.ini.bak" either: a file that cannot be read is not treated as a broken one and
  // moved aside.
  EXPECT_EQ(Names(), std::set<std::string>{"potora.ini"});
}

TEST_F(ResultsFileTest, AFileWithoutReadPermissionIsLeftAloneAndNeverWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file (the I/O error above covers root)";
  WriteAll(file, kSaved);
  fs::permissions(file, fs::perms::none);
  ResultsFile results(file.string());
  Results r;
  EXPECT_NE(results.Open(r).find("を読み込めません（アクセスが許可されていません）"), std::string::npos);
  EXPECT_FALSE(results.saving());
  results.Save(OneMoreWin());
  // ReadAll needs the permission back. It is given after Save, so the file was still closed to the
  // game while Save ran.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(ReadAll(file), kSaved);
}

// The text is a std::string because one case contains zero bytes, where a C string would end
// early. The name becomes part of the test's name, so it has to be a plain word.
struct Broken {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument type and prints the name in its messages instead of the raw
// bytes, which run past five thousand in the Binary case.
void PrintTo(const Broken& broken, std::ostream* os) { *os << broken.name; }

class BrokenResultsFileTest : public ResultsFileTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenResultsFileTest, IsMovedAsideWithoutReplacingAnEarlierBackup) {
  const std::string& text = GetParam().text;
  WriteAll(file, text);
  // With ".bak" already taken, the broken file has to go to ".bak.2"; the earlier backup is
  // compared again below.
  WriteAll(dir / "potora.ini.bak", "an earlier backup");
  ResultsFile results(file.string());
  // Starts from counters that are not zero, so the comparison with Results{} shows that Open
  // itself clears them.
  Results r = OneMoreWin();
  const std::string notice = results.Open(r);
  const fs::path backup = dir / "potora.ini.bak.2";
  EXPECT_NE(notice.find("は壊れていました"), std::string::npos) << notice;
  EXPECT_NE(notice.find("「" + backup.string() + "」に移して、勝敗を0から数え直します。"), std::string::npos)
      << notice;
  // Counted in bytes, and a Japanese character takes three in UTF-8. Quoting the 5000 letters of
  // the Binary case in full would break the limit.
  EXPECT_LT(notice.size(), 600u) << "a short quote of the bad item";
  EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
  EXPECT_EQ(r, Results{}) << "the results start from zero";
  EXPECT_EQ(ReadAll(backup), text);
  EXPECT_EQ(ReadAll(dir / "potora.ini.bak"), "an earlier backup");
  // The move leaves the path empty until the next Save, and saving stays on because nothing is
  // left there to lose.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(results.saving());
  EXPECT_EQ(results.Save(OneMoreWin()), "");
  EXPECT_EQ(ReadAll(file), FormatStats(OneMoreWin()));
}

// CutShort has every item and lacks just the last line end. It must still count as broken: a final
// count of 12 cut after its first digit would otherwise read as 1. In Binary, "\x7f" is a literal
// of its own because the E after it is a hex digit and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenResultsFileTest,
    ::testing::Values(Broken{"MissingLine", "3,0,0\r\n0,0,1\r\n"},
                      Broken{"LowerCaseTruthValue", "3,0,0\r\n0,0,1\r\n0,0,3,1,#true#,1\r\n"},
                      Broken{"AboveTheLargestCounter", "40000,0,0\r\n0,0,1\r\n0,0,3,1,#FALSE#,1\r\n"},
                      Broken{"Junk", "3,0,0\r\n0,0,1\r\n0,0,3,1,#FALSE#,1\r\nand more\r\n"},
                      Broken{"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\r\n\x1b[2J", 16) + std::string(5000, 'x')},
                      Broken{"CutShort", "3,0,0\r\n0,0,1\r\n0,0,3,1,#FALSE#,1"},
                      Broken{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsFileTest, ABrokenReadOnlyFileStaysAndIsNeverWritten) {
  WriteAll(file, "junk");
  // On Linux a rename depends on the folder's permissions, not the file's, so the system would
  // allow the move here. Open has to respect the file's own read-only mark, which is why this test
  // also holds for root.
  fs::permissions(file, fs::perms::owner_read);
  ResultsFile results(file.string());
  Results r;
  const std::string notice = results.Open(r);
  EXPECT_NE(notice.find("別の名前に移せません（書き込みが禁止されています）"), std::string::npos) << notice;
  EXPECT_FALSE(results.saving());
  results.Save(OneMoreWin());
  EXPECT_EQ(ReadAll(file), "junk");
  EXPECT_EQ(Names(), std::set<std::string>{"potora.ini"});
}

TEST_F(ResultsFileTest, LeftoversOfAnInterruptedSaveAreRemovedAndNothingElse) {
  WriteAll(file, kSaved);
  // The game's own names, and those of earlier versions (without "tmp-").
  const std::set<std::string> leftovers = {"potora.ini.tmp-AbC123", "potora.ini.tmp-zzzzzz", "potora.ini.AbC123",
                                           "potora.ini.q0w9e8"};
  // A player's copies among them: a word in lower case is never one of ours.
  const std::set<std::string> kept = {"potora.ini",         "potora.ini.bak",    "potora.ini.bak.2",
                                      "potora.ini.backup",  "potora.ini.before", "potora.ini.AbC12",
                                      "potora.ini.AbC1234", "potora.ini.AbC-12", "potora.ini.tmp-AbC12",
                                      "other.ini.AbC123",   "potora.iniAbC1234", "game.pto.AbC123"};
  // After "tmp-" any six letters or digits make a leftover, even "zzzzzz". Without it, six
  // lower-case letters are kept ("backup", "before"), while a mix with capitals or digits, such as
  // "q0w9e8", is removed.
  for (const std::string& name : leftovers) WriteAll(dir / name, "3,0,0\r\n0,0");
  for (const std::string& name : kept) {
    // The results file keeps the good text written above; "kept" in it would make Open treat it as
    // broken and move it.
    if (name != "potora.ini") WriteAll(dir / name, "kept");
  }
  fs::create_directory(dir / "potora.ini.XyZ789");  // a folder is no leftover
  ResultsFile results(file.string());
  Results r;
  EXPECT_EQ(results.Open(r), "");
  std::set<std::string> expected = kept;
  expected.insert("potora.ini.XyZ789");
  EXPECT_EQ(Names(), expected);
  EXPECT_EQ(r.winNum1, 3);
}

TEST_F(ResultsFileTest, NotARegularFileIsRefusedAtOnceAndNeverReplaced) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*make)(const fs::path&);
    const char* what;
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "通常のファイルではありません"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "フォルダーです"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "通常のファイルではありません"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, a folder included. For a link it removes the link
    // itself, so /dev/null is not touched.
    fs::remove_all(file);
    c.make(file);
    ResultsFile results(file.string());
    Results r;
    // Opening a FIFO for reading without a writer would wait here for ever.
    const std::string notice = results.Open(r);
    EXPECT_NE(notice.find(std::string("は勝敗の記録のファイルではありません（") + c.what + "）"), std::string::npos)
        << c.name << ": " << notice;
    EXPECT_FALSE(results.saving()) << c.name;
    results.Save(OneMoreWin());
    EXPECT_FALSE(fs::is_regular_file(file)) << c.name << " was replaced";
  }
  // Run by root, a save that followed the link could have put a regular file in place of the
  // device itself.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(ResultsFileTest, AReadOnlyFileStaysUnchanged) {
  WriteAll(file, kSaved);
  // The contents are good here, so unlike the broken read-only file the counters are loaded and
  // just the saving is switched off.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  ResultsFile results(file.string());
  Results r;
  const std::string notice = results.Open(r);
  EXPECT_NE(notice.find("は書き込みが禁止されているため、今回の勝敗は保存しません。"), std::string::npos) << notice;
  EXPECT_EQ(r.winNum1, 3) << "the results are still read";
  EXPECT_FALSE(results.saving());
  EXPECT_EQ(results.Save(OneMoreWin()), "");
  EXPECT_EQ(ReadAll(file), kSaved);
}

TEST_F(ResultsFileTest, ALinkStaysAndTheFileItPointsToIsReplaced) {
  fs::create_directory(dir / "data");
  const fs::path target = dir / "data" / "results.ini";
  WriteAll(target, kSaved);
  // A relative target counts from the link's own folder, not from the working directory, so Save
  // has to resolve it that way too.
  fs::create_symlink("data/results.ini", file);
  ResultsFile results(file.string());
  Results r;
  EXPECT_EQ(results.Open(r), "");
  EXPECT_EQ(r.winNum1, 3);
  EXPECT_EQ(results.Save(OneMoreWin()), "");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(ReadAll(target), FormatStats(OneMoreWin()));
  EXPECT_EQ(Names(), (std::set<std::string>{"data", "potora.ini"}));
}

TEST_F(ResultsFileTest, ALoopOfLinksIsReportedInJapanese) {
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("potora.ini", file);
  ResultsFile results(file.string());
  Results r;
  const std::string notice = results.Open(r);
  EXPECT_NE(notice.find("シンボリックリンクが循環しています"), std::string::npos) << notice;
  // The reason has to be given in words, not as a bare error number.
  EXPECT_EQ(notice.find("エラー番号"), std::string::npos) << notice;
  EXPECT_FALSE(results.saving());
}

TEST_F(ResultsFileTest, AFailedSaveIsToldOnceAndLaterSavesStillTry) {
  fs::create_directory(dir / "data");
  const fs::path inside = dir / "data" / "potora.ini";
  ResultsFile results(inside.string());
  Results r;
  // A missing file is the normal first start: no notice, and saving stays on.
  EXPECT_EQ(results.Open(r), "");
  // This removes a folder only when it is empty, so it also relies on Open having created nothing
  // inside.
  fs::remove(dir / "data");
  WriteAll(dir / "data", "a file where the folder was");
  const std::string first = results.Save(OneMoreWin());
  EXPECT_NE(first.find("に保存できませんでした"), std::string::npos) << first;
  EXPECT_EQ(results.Save(OneMoreWin()), "") << "told once";
  fs::remove(dir / "data");
  // The earlier failure did not switch saving off. Save makes the missing folder itself and then
  // writes.
  EXPECT_EQ(results.Save(OneMoreWin()), "");
  EXPECT_EQ(ReadAll(inside), FormatStats(OneMoreWin())) << "the folder is made again and the save goes through";
}

TEST_F(ResultsFileTest, AFolderThatCannotBeMadeIsToldWithItsOwnReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root makes folders anywhere";
  fs::create_directory(dir / "home");
  const fs::path inside = dir / "home" / "data" / "potora.ini";
  ResultsFile results(inside.string());
  Results r;
  EXPECT_EQ(results.Open(r), "");
  // Without write permission on "home" the folder "data" cannot be made. The execute bit stays, so
  // paths below can still be looked up.
  fs::permissions(dir / "home", fs::perms::owner_read | fs::perms::owner_exec);
  const std::string notice = results.Save(OneMoreWin());
  fs::permissions(dir / "home", fs::perms::owner_all);
  EXPECT_NE(notice.find("に保存できませんでした"), std::string::npos) << notice;
  EXPECT_NE(notice.find(SystemErrorText(EACCES)), std::string::npos) << notice;
  // The folder is indeed missing, but that only follows from the refusal; the player needs the
  // cause, which is the permission.
  EXPECT_EQ(notice.find("フォルダーがありません"), std::string::npos) << notice;
  EXPECT_FALSE(fs::exists(inside));
}

}  // namespace
}  // namespace potoran
