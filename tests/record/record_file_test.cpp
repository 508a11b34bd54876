// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "record/move_history.h"
#include "tests/record/window_state_recorder.h"
#include "tests/support/temp_files.h"

namespace potoran {
namespace {

namespace fs = std::filesystem;
using testing::PlayMoves;
using testing::WindowStateRecorder;

using testing::ReadAll;
using testing::WriteAll;

// Supplies dir, a temporary folder, to the tests that touch files. The tests reuse plain names
// such as game.pto, and one counts the folder's entries, so nothing else may be left in it.
class RecordFileTest : public testing::TempDirTest {
 protected:
  RecordFileTest() : TempDirTest("potoran_record_") {}
};

// The quoted number is that of the next move, one more than the columns that follow: an empty
// board gives "1" and no column lines, three moves give "4" and three lines.
TEST(FormatRecord, WritesSeatsQuotedMoveNumberAndOneColumnPerLine) {
  Game fresh;
  PlayMoves(fresh, {}, kHuman, kStrong);
  EXPECT_EQ(FormatRecord(fresh), "0,3,\"1\"\r\n");

  Game game;
  PlayMoves(game, {0, 1, -1}, kHuman, kStrong);
  EXPECT_EQ(FormatRecord(game), "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n");
}

// moveNo stays at 9 when move 9 wins, yet the file must say "10". Number minus one is then again
// the count of columns, nine here, and the winning move is not lost.
TEST(FormatRecord, AWonGameIsWrittenWithItsWinningMove) {
  Game game;
  PlayMoves(game, testing::kWonOnMove9);
  ASSERT_FALSE(game.inPlay);
  ASSERT_EQ(game.moveNo, 9);
  EXPECT_EQ(FormatRecord(game), "0,0,\"10\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n0\r\n");
}

// Stepping through the move list changes what is written, because the record follows the shown
// position and not the whole game. One step back from move 9 gives number 8 with seven columns,
// and a full rewind gives number 0 with none.
TEST(FormatRecord, DuringTheReviewTheMovesBeforeTheShownOneAreWrittenAsEver) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  testing::FakeHistoryList list(hooks);
  PlayMoves(game, testing::kWonOnMove9);
  HistoryBack(game, list);  // moves 1 to 8 shown
  EXPECT_EQ(FormatRecord(game), "0,0,\"8\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n");
  HistoryRewind(game, list);
  EXPECT_EQ(FormatRecord(game), "0,0,\"0\"\r\n");
  // Back at the end, the whole game is on the board again.
  HistoryEnd(game, list);
  EXPECT_EQ(FormatRecord(game), "0,0,\"10\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n0\r\n");
}

// The game that opens the file starts with other seats and other moves, so whatever opening failed
// to replace would show up as a difference from the saved game.
TEST_F(RecordFileTest, SaveThenOpenGivesTheSamePosition) {
  WindowStateRecorder savedHooks;
  Game saved(&savedHooks);
  // Column 2 as the second move is playable only in gap mode, so this also takes the wider column
  // range through the file.
  PlayMoves(saved, {0, 2, -2, 1, 3, -1, 0}, kStrong, kHuman);
  const fs::path file = dir / "game.pto";
  std::string message;
  ASSERT_TRUE(SaveRecordFile(file.string(), saved, &message)) << message;
  EXPECT_EQ(ReadAll(file), FormatRecord(saved));

  WindowStateRecorder hooks;
  Game opened(&hooks);
  PlayMoves(opened, {0, 0, 0}, kMedium, kWeak);  // a game in progress, other seats
  ASSERT_TRUE(OpenRecordFile(file.string(), opened, &message)) << message;
  EXPECT_EQ(opened.sente, kStrong);
  EXPECT_EQ(opened.gote, kHuman);
  EXPECT_EQ(opened.moveNo, saved.moveNo);
  EXPECT_EQ(opened.moveCols, saved.moveCols);
  EXPECT_TRUE(opened.board == saved.board);
  // The file holds nothing but seats and columns. The threat map and the range limits must
  // therefore come out the same from replaying the moves.
  EXPECT_TRUE(opened.threatMap == saved.threatMap);
  EXPECT_EQ(opened.leftCol, saved.leftCol);
  EXPECT_EQ(opened.rightCol, saved.rightCol);
  EXPECT_TRUE(opened.inPlay);
  EXPECT_EQ(hooks.history, savedHooks.history);
  EXPECT_TRUE(hooks.undoEnabled);
  EXPECT_TRUE(hooks.pointersShown);
  // Seven moves were made, so move 8 is next, and even moves belong to the second player.
  EXPECT_EQ(hooks.turnLabel, 2);
  // The status line names the record's seats.
  EXPECT_EQ(hooks.status, "       先手: 強    後手: 人間");
}

TEST_F(RecordFileTest, AComputerFirstSeatGetsNoOpeningBoxOnOpening) {
  const fs::path file = dir / "first.pto";
  WriteAll(file, "3,0,\"3\"\r\n0\r\n1\r\n");
  WindowStateRecorder hooks;
  Game game(&hooks);
  // The game already has a computer in the first seat before opening, the situation in which a new
  // game could place an opening box by itself. Such a box would make column 0 two high and push
  // the record's moves off by one.
  game.sente = kStrong;
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_EQ(game.moveNo, 3);
  EXPECT_EQ(game.StackHeight(0), 1);  // the record's move 1, no extra box
  EXPECT_EQ(game.board.at(0, 0), 1);
  EXPECT_EQ(game.board.at(1, 0), 2);
  EXPECT_EQ(hooks.history.size(), 2u);
}

TEST_F(RecordFileTest, AnEmptyRecordGivesAnEmptyBoardAtMoveOne) {
  const fs::path file = dir / "empty.pto";
  WriteAll(file, "0,3,\"1\"\r\n");
  WindowStateRecorder hooks;
  Game game(&hooks);
  // Two moves are on the board first, so an opening that merely added the record's moves to the
  // position would leave column 0 occupied.
  PlayMoves(game, {0, 1});
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_EQ(game.moveNo, 1);
  EXPECT_EQ(game.StackHeight(0), 0);
  EXPECT_TRUE(hooks.history.empty());
  // Undo is offered even though there is no move to take back; it goes with the game being in
  // play.
  EXPECT_TRUE(hooks.undoEnabled);
}

TEST_F(RecordFileTest, ARecordEndingInAWinOpensAsTheFinishedGameWithoutCountingIt) {
  // The older writer's form: the move number of the winning move, with that
  // move itself in the file (hand-made or cut at the end, as it may be).
  const fs::path file = dir / "won.pto";
  WriteAll(file, "0,3,\"10\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n0\r\n");
  WindowStateRecorder hooks;
  Game game(&hooks);
  // A count that is not zero, so a reset of the results would be noticed as well as an extra win.
  game.results.winNum3 = 2;
  const Results before = game.results;
  std::string message;
  // The second round opens the file over the finished game left by the first, so neither a game in
  // progress nor a finished one may lead to a count.
  for (int open = 0; open < 2; ++open) {
    ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
    EXPECT_FALSE(game.inPlay);
    EXPECT_EQ(game.Winner(), 1);
    // Number 10 in the file means nine moves. The ninth ends the game, and moveNo stays on it
    // instead of going on to 10.
    EXPECT_EQ(game.moveNo, 9);
    EXPECT_EQ(game.results, before) << "opening " << open + 1 << " counted the game";
    EXPECT_EQ(hooks.resultsChanged, 0);
    EXPECT_TRUE(hooks.messages.empty());
    EXPECT_EQ(hooks.gameOver, 1);
    // The first player's moves 1, 3, 7 and 9 all went to column 0, which makes four upright.
    EXPECT_EQ(hooks.winningLine.count, 4);
    EXPECT_TRUE(hooks.historyEnabled) << "the review of the move list is there";
    // A finished game offers neither undo nor pointers.
    EXPECT_FALSE(hooks.undoEnabled);
    EXPECT_FALSE(hooks.pointersShown);
  }
}

TEST_F(RecordFileTest, AcceptsLineFeedsAndUnquotedNumbers) {
  const fs::path file = dir / "lf.pto";
  // Three liberties in one text: bare line feeds, a move number without quotes, and blanks around
  // a column.
  WriteAll(file, "0,0,3\n0\n 1 \n");
  Game game;
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_EQ(game.moveNo, 3);
  EXPECT_EQ(game.board.at(1, 0), 2);
}

std::string Repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

// Columns 0, 2, 4, ... in gap mode: each move widens the range by two.
std::string Outward(int moves) {
  std::string s;
  // The last column is 2 * (moves - 1): Outward(16) ends in column 30, the column that the
  // BeyondStorage case expects in its message.
  for (int i = 0; i < moves; ++i) s += std::to_string(2 * i) + "\r\n";
  return s;
}

// One refused file. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. The text is a std::string because some cases build a megabyte at run time.
struct BadRecord {
  const char* name;
  std::string text;
  const char* problem;  // part of the message
};

// Joins the temporary folder of the fixture with the parameter, so each bad file runs as a test of
// its own.
class BadRecordTest : public RecordFileTest, public ::testing::WithParamInterface<BadRecord> {};

// Takes a copy of the game's state, tries to open the bad file, then compares field by field. A
// record must be checked to its end before the game is touched, since a half-replayed one could
// not be taken back.
TEST_P(BadRecordTest, IsRefusedAndLeavesTheGameAsItWas) {
  const BadRecord& bad = GetParam();
  const fs::path file = dir / "bad.pto";
  WriteAll(file, bad.text);

  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, {0, 1, -1, 2}, kHuman, kMedium);
  game.results.winNum2 = 4;
  const Board board = game.board;
  const Grid<std::uint8_t> threats = game.threatMap;
  const auto moveCols = game.moveCols;
  const auto left = game.leftCol, right = game.rightCol;
  // The recorder counts the calls it receives. An unchanged count shows that the windows were not
  // told of a change and then told to change back, which comparing final states would miss.
  const int callsBefore = hooks.calls;

  std::string message;
  EXPECT_FALSE(OpenRecordFile(file.string(), game, &message));
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find("棋譜ではありません"), std::string::npos) << message;
  EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  // The size is in bytes and includes the path, and a Japanese character takes three bytes in
  // UTF-8. The megabyte cases would go far beyond this if the bad item were quoted whole.
  EXPECT_LT(message.size(), 400u) << "a short quote of the bad item";

  EXPECT_EQ(hooks.calls, callsBefore) << "nothing reached the windows";
  EXPECT_EQ(game.moveNo, 5);
  EXPECT_EQ(game.sente, kHuman);
  EXPECT_EQ(game.gote, kMedium);
  EXPECT_TRUE(game.inPlay);
  EXPECT_TRUE(game.board == board);
  EXPECT_TRUE(game.threatMap == threats);
  EXPECT_EQ(game.moveCols, moveCols);
  EXPECT_EQ(game.leftCol, left);
  EXPECT_EQ(game.rightCol, right);
  EXPECT_EQ(game.results.winNum2, 4);
  EXPECT_EQ(hooks.history.size(), 4u);
}

// The numbers sit right at the limits. "202" asks for 201 moves, one too many, and must fail on
// the number itself, before column 0 overflows. ColumnFull has 32 moves in one column, of which 31
// fit. BeyondStorage widens the range by two a move until move 16, in column 30, would reach the
// edge of the board's storage. MoveAfterTheWin has ten moves, the ninth of which wins. A new case
// needs a number one higher than its moves, or it fails for another reason than the one meant.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRecordTest,
    ::testing::Values(
        BadRecord{"Empty", "", "ファイルが空です"},
        BadRecord{"OnlyBlankLines", "\r\n\r\n", "ファイルが空です"},
        BadRecord{"FirstLineShort", "0,3\r\n", "手数がありません"},
        BadRecord{"EndsEarly", "0,3,\"4\"\r\n0\r\n1\r\n", "第3手がありません"},
        BadRecord{"SeatNotANumber", "a,3,\"1\"\r\n", "1行目の先手の種類「a」が数ではありません"},
        BadRecord{"SecondSeatEmpty", "0,,\"1\"\r\n", "後手の種類「」が数ではありません"},
        BadRecord{"MoveNumberNotANumber", "0,3,\"x\"\r\n", "手数「\"x\"」が数ではありません"},
        BadRecord{"ColumnNotANumber", "0,3,\"3\"\r\n0\r\nfoo\r\n", "3行目の第2手の列「foo」が数ではありません"},
        BadRecord{"ColumnWithFraction", "0,3,\"2\"\r\n0.5\r\n", "第1手の列「0.5」が数ではありません"},
        BadRecord{"FirstSeatTooHigh", "4,3,\"1\"\r\n", "先手の種類 4 は 0～3"},
        BadRecord{"SecondSeatNegative", "0,-1,\"1\"\r\n", "後手の種類 -1 は 0～3"},
        BadRecord{"HugeSeat", "99999999999999999999999,0,\"1\"\r\n", "先手の種類 99999999999999999999999 は 0～3"},
        BadRecord{"HugeColumn", "0,0,\"2\"\r\n-99999999999999999999\r\n",
                  "第1手の列 -99999999999999999999 は打てる範囲（0～0）の外です"},
        BadRecord{"MegabyteNumber", std::string(1000000, '9') + ",0,\"1\"\r\n",
                  "先手の種類 9999999999999999999999999999999999999999… は 0～3"},
        BadRecord{"MegabyteItem", std::string(1000000, 'x') + ",0,\"1\"\r\n",
                  "「xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…」が数ではありません"},
        BadRecord{"ControlCharacters", "0,\x1b[2J\x07\tz,\"1\"\r\n", "後手の種類「\\x1B[2J\\x07\\tz」が数ではありません"},
        BadRecord{"ByteOrderMarkOnly", "\xEF\xBB\xBF", "ファイルが空です"},
        BadRecord{"NegativeMoveNumber", "0,3,\"-2\"\r\n", "手数 -2 が負の数です"},
        BadRecord{"TooManyMoves", "0,0,\"202\"\r\n" + Repeat("0\r\n", 201), "記録できるのは200手まで"},
        BadRecord{"ColumnOutsideRange", "0,3,\"3\"\r\n0\r\n5\r\n", "第2手の列 5 は打てる範囲（-2～2）の外です"},
        BadRecord{"FirstMoveNotOnColumnZero", "0,3,\"2\"\r\n1\r\n", "第1手の列 1 は打てる範囲（0～0）の外です"},
        BadRecord{"ColumnFull", "0,0,\"33\"\r\n" + Repeat("0\r\n", 32), "第32手の列 0 はもう積めません"},
        BadRecord{"BeyondStorage", "0,0,\"17\"\r\n" + Outward(16), "第16手の列 30 では盤が端まで広がってしまいます"},
        // A megabyte of empty items is refused at its first item.
        BadRecord{"MegabyteOfLineEnds", "x" + std::string((1 << 20) - 2, '\n') + "y",
                  "1行目の先手の種類「x」が数ではありません"},
        BadRecord{"MegabyteOfCommas", "x" + std::string((1 << 20) - 1, ','), "1行目の先手の種類「x」が数ではありません"},
        // The first bad item is the one named, wherever the others are.
        BadRecord{"TwoBadColumns", "0,3,\"4\"\r\n0\r\nfoo\r\nbar\r\n", "3行目の第2手の列「foo」が数ではありません"},
        BadRecord{"BadColumnsOnOneLine", "0,3,\"4\"\r\n0,foo," + std::string(100000, ','),
                  "2行目の第2手の列「foo」が数ではありません"},
        BadRecord{"BlankLineAmongTheMoves", "0,3,\"3\"\r\n0\r\n\r\n1\r\n", "3行目の第2手の列「」が数ではありません"},
        BadRecord{"BlankLinesAtTheEndHoldNoMove", "0,3,\"3\"\n0\r \r\n\t\n\n", "第2手がありません"},
        BadRecord{"MoveAfterTheWin", "0,0,\"11\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n0\r\n3\r\n",
                  "第10手は勝負がついた後の手です"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file and a folder fail before there is any text to check, so the game must keep its
// two moves and the windows must hear nothing.
TEST_F(RecordFileTest, AFileThatCannotBeReadIsReportedAndChangesNothing) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, {0, 1});
  const int calls = hooks.calls;
  std::string message;
  const fs::path missing = dir / "missing.pto";
  EXPECT_FALSE(OpenRecordFile(missing.string(), game, &message));
  EXPECT_NE(message.find(missing.string()), std::string::npos);
  EXPECT_NE(message.find("ファイルがありません"), std::string::npos) << message;

  EXPECT_FALSE(OpenRecordFile(dir.string(), game, &message));  // a folder
  EXPECT_NE(message.find(dir.string()), std::string::npos);
  EXPECT_EQ(hooks.calls, calls);
  EXPECT_EQ(game.moveNo, 3);
}

// A name that is not UTF-8 is the system's bytes: the record is saved and
// read under exactly those bytes, and a message shows each stray byte as the
// replacement character (control characters still escaped).
TEST_F(RecordFileTest, ANameThatIsNotUtf8IsUsedAsItsBytesAndShownWithReplacements) {
  Game game;
  PlayMoves(game, {0, 1});
  std::string message;
  const std::string bad = (dir / "bad\xff.pto").string();
  ASSERT_TRUE(SaveRecordFile(bad, game, &message)) << message;
  EXPECT_TRUE(fs::exists(fs::path(bad)));
  // These three bytes are the replacement character in UTF-8. A file of this name would mean that
  // the text made for messages had been used as the path.
  EXPECT_FALSE(fs::exists(dir / "bad\xef\xbf\xbd.pto"));
  Game opened;
  ASSERT_TRUE(OpenRecordFile(bad, opened, &message)) << message;
  EXPECT_EQ(opened.moveNo, 3);

  // One stray byte and one control character in the same name, to keep the two treatments apart:
  // the first is replaced, the second is written out as an escape.
  WriteAll(dir / "worse\xfe\x01.pto", "x");
  EXPECT_FALSE(OpenRecordFile((dir / "worse\xfe\x01.pto").string(), opened, &message));
  EXPECT_NE(message.find("worse\uFFFD\\x01.pto」"), std::string::npos) << message;
  EXPECT_EQ(message.find("\\xFE"), std::string::npos) << message;
}

TEST_F(RecordFileTest, AFileThatCannotBeCreatedIsReported) {
  Game game;
  PlayMoves(game, {0, 1});
  std::string message;
  const fs::path nowhere = dir / "no_such_folder" / "game.pto";
  EXPECT_FALSE(SaveRecordFile(nowhere.string(), game, &message));
  EXPECT_NE(message.find("に保存できません（フォルダーがありません）"), std::string::npos) << message;
  EXPECT_NE(message.find(nowhere.string()), std::string::npos);
  // A device is not replaced by a record.
  EXPECT_FALSE(SaveRecordFile("/dev/null", game, &message));
  EXPECT_NE(message.find("通常のファイルではありません"), std::string::npos) << message;
  // Looks at the device itself, since a refusal in the message alone does not prove that the node
  // was left in place.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The largest file this process may write, for the duration of a test.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so it also hits other regular files written meanwhile,
  // such as redirected test output. Keep the object's scope as short as possible.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Set before the limit is lowered, because the default action of SIGXFSZ ends the process.
    // With the signal ignored, the write returns the error EFBIG.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write beyond it fails instead of ending the process
    rlimit limit = old_;
    // Lowers the soft limit alone. A process without privileges may raise that again up to the
    // hard limit, but could not raise a lowered hard limit, and the destructor would fail.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes back first, while the signal is still
  // ignored, so there is no moment with a low limit and a deadly signal.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  // Both limits as they were, soft and hard, for the destructor to put back.
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

// Saving must write the new text elsewhere and put it in place once it is complete. Writing
// straight into the old file would already have destroyed it when the limit strikes.
TEST_F(RecordFileTest, AFailedSaveLeavesTheOldFileWholeAndNoTemporaryFile) {
  const fs::path file = dir / "game.pto";
  const std::string old = "0,3,\"2\"\r\n0\r\n";
  WriteAll(file, old);
  Game game;
  PlayMoves(game, {0, 1, -1, 2, 0, 1}, kHuman, kStrong);
  std::string message;
  {
    // The new record takes 28 bytes, 9 of them for its first line, so even that line does not fit
    // into 8. The block ends the limit before the checks below.
    const FileSizeLimit limit(8);  // the new record does not fit: its write fails half-way
    EXPECT_FALSE(SaveRecordFile(file.string(), game, &message));
  }
  EXPECT_NE(message.find("に保存できません（ファイルが大きすぎます）"), std::string::npos) << message;
  EXPECT_EQ(ReadAll(file), old);
  // The one entry is game.pto itself; a temporary file left behind by the failed save would make
  // it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file left";
}

// Putting a new file in place by renaming it over the link would turn the link into a plain file
// and leave the real record old. The link has to be followed first.
TEST_F(RecordFileTest, SavingOverALinkReplacesTheFileItPointsTo) {
  fs::create_directories(dir / "records");
  const fs::path target = dir / "records" / "real.pto", link = dir / "game.pto";
  WriteAll(target, "0,0,\"1\"\r\n");
  // Permissions chosen on purpose, so that a replacement file which simply got the process's
  // default ones is likely to be noticed.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A relative link target counts from the link's own folder, so this leads to the target whatever
  // the working folder is.
  fs::create_symlink("records/real.pto", link);
  Game game;
  PlayMoves(game, {0, 1}, kHuman, kWeak);
  std::string message;
  ASSERT_TRUE(SaveRecordFile(link.string(), game, &message)) << message;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(target), FormatRecord(game));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(RecordFileTest, FoldersFifosDevicesAndLinkLoopsAreRefusedAtOnceInJapanese) {
  const fs::path fifo = dir / "fifo.pto", loop = dir / "loop.pto";
  // The owner may read and write the FIFO, so the refusal has to come from its kind and not from
  // missing rights.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("loop.pto", loop);
  struct Case {
    std::string path;
    const char* problem;
  };
  // /dev/null belongs here because it can be read and ends at once: without a check of the file's
  // kind it would be reported as an empty file.
  for (const Case& c : {Case{fifo.string(), "を開けません（通常のファイルではありません）"},
                        Case{"/dev/null", "を開けません（通常のファイルではありません）"},
                        Case{dir.string(), "を開けません（フォルダーです）"},
                        Case{loop.string(), "を開けません（シンボリックリンクが循環しています）"}}) {
    WindowStateRecorder hooks;
    Game game(&hooks);
    PlayMoves(game, {0, 1});
    std::string message;
    // Opening a FIFO for reading without a writer would wait here for ever.
    EXPECT_FALSE(OpenRecordFile(c.path, game, &message)) << c.path;
    EXPECT_NE(message.find(c.path), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_EQ(game.moveNo, 3);
  }
}

TEST_F(RecordFileTest, AByteOrderMarkInFrontIsAccepted) {
  const fs::path file = dir / "bom.pto";
  // The literal is split because a hex escape takes as many hex digits as follow: unsplit, the "0"
  // of the first seat would become part of the last escape.
  WriteAll(file, "\xEF\xBB\xBF" "0,3,\"3\"\r\n0\r\n1\r\n");
  Game game;
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_EQ(game.moveNo, 3);
  EXPECT_EQ(game.gote, kStrong);
}

// The mode the game is in is tried first and kept if the record fits it; the other mode counts
// only when that fails. A record that opens in neither must leave the mode as it was.
TEST_F(RecordFileTest, ARecordOpensInTheGapModeItsMovesFit) {
  // Move 2 in column 2 lies inside the range only in gap mode; moves 0, 1 fit
  // both modes; column 5 fits neither.
  struct Case {
    const char* name;
    const char* text;
    bool gapBefore;
    bool opens;
    bool gapAfter;
    // The playable range afterwards, which reaches one column beyond the outermost boxes with gap
    // mode off and two with it on. Columns 0 and 2 in gap mode give -2 to 4. For a refused record
    // it is the range of the game before, -1 to 1.
    int left, right;
  };
  const Case cases[] = {
      {"gap game, gap off", "0,0,\"3\"\r\n0\r\n2\r\n", false, true, true, -2, 4},
      {"gap game, gap on", "0,0,\"3\"\r\n0\r\n2\r\n", true, true, true, -2, 4},
      {"either game, gap off", "0,0,\"3\"\r\n0\r\n1\r\n", false, true, false, -1, 2},
      {"either game, gap on", "0,0,\"3\"\r\n0\r\n1\r\n", true, true, true, -2, 3},
      {"no game, gap off", "0,0,\"3\"\r\n0\r\n5\r\n", false, false, false, -1, 1},
      // Only gap mode takes move 2, and there move 3 is no number.
      {"gap game with a bad item, gap off", "0,0,\"4\"\r\n0\r\n2\r\nfoo\r\n", false, false, false, -1, 1},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "game.pto";
    WriteAll(file, c.text);
    Game game;
    // Set before the move is played, since the range that the move leaves depends on it.
    game.splitable = c.gapBefore;
    PlayMoves(game, {0});
    std::string message;
    EXPECT_EQ(OpenRecordFile(file.string(), game, &message), c.opens) << c.name << ": " << message;
    EXPECT_EQ(game.splitable, c.gapAfter) << c.name;
    EXPECT_EQ(game.leftCol, c.left) << c.name;
    EXPECT_EQ(game.rightCol, c.right) << c.name;
    // A record that fits no mode is reported in the mode the game was in.
    if (!c.opens) {
      // In the case with "foo", gap mode gets past move 2 and stumbles over move 3, but the
      // message must still be about the range of the mode the game was in.
      EXPECT_NE(message.find("（-1～1）の外です"), std::string::npos) << message;
    }
  }
}

// ParseRecord takes the mode as given and does not try the other one; choosing between them
// belongs to opening a file.
TEST(ParseRecord, TheGapModeDecidesWhichColumnsArePlayable) {
  // Move 2 in column 2 lies inside the range only in gap mode.
  EXPECT_TRUE(ParseRecord("0,0,\"3\"\r\n0\r\n2\r\n", true).record.has_value());
  const RecordCheck narrow = ParseRecord("0,0,\"3\"\r\n0\r\n2\r\n", false);
  EXPECT_FALSE(narrow.record.has_value());
  EXPECT_NE(narrow.problem.find("（-1～1）"), std::string::npos) << narrow.problem;
}

// Zero is what a game rewound to its start writes, so it must be readable again. Number minus one
// would be -1 moves here, which has to count as none.
TEST(ParseRecord, AMoveNumberOfZeroHoldsNoMoves) {
  const RecordCheck check = ParseRecord("0,3,\"0\"\r\n", true);
  ASSERT_TRUE(check.record.has_value());
  EXPECT_TRUE(check.record->columns.empty());
}

TEST(ParseRecord, TwoHundredMovesAreARecord) {
  // 200 moves of a real game that never wins: each move takes the leftmost
  // playable column that does not complete four.
  Game game;
  PlayMoves(game, {});
  std::string text;
  int n = 0;
  // A pass plays one move, or fails the test when no column is left that avoids a four.
  for (int round = 0; n < 200; ++round) {
    bool placed = false;
    for (int c = game.leftCol; c <= game.rightCol && !placed; ++c) {
      if (!game.IsPlayable(c)) continue;
      // Tries the box on the board without playing it. Placing it raises the stack height by one,
      // so from here on the same box is found at height minus one.
      game.board.Set(c, game.StackHeight(c), static_cast<Cell>(game.SideToMove()));
      const bool wins = game.MakesFour(c, game.StackHeight(c) - 1);
      // The trial box is removed before either way on; otherwise PlayMove would stack the real one
      // on top of it.
      game.board.Set(c, game.StackHeight(c) - 1, 0);
      if (wins) continue;
      ASSERT_TRUE(game.PlayMove(c));
      text += std::to_string(c) + "\r\n";
      placed = true;
      ++n;
    }
    ASSERT_TRUE(placed) << "no quiet move at move " << n + 1;
    if (n == 200) break;
  }
  // 201 stands for 200 moves, the longest record accepted; the TooManyMoves case above has the
  // next number, 202.
  const RecordCheck check = ParseRecord("0,0,\"201\"\r\n" + text, true);
  ASSERT_TRUE(check.record.has_value()) << check.problem;
  EXPECT_EQ(check.record->columns.size(), 200u);
}

}  // namespace
}  // namespace potoran
