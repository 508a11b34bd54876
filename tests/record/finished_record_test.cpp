// SPDX-License-Identifier: GPL-3.0-or-later
// Finished games through the record file: saved whole, opened as the
// finished game without a message and without counting its result again; and
// what an opened game in play shows at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "record/record_file.h"
#include "stats/results_file.h"
#include "tests/record/window_state_recorder.h"
#include "tests/support/temp_files.h"

namespace potoran {
namespace {

namespace fs = std::filesystem;
using testing::PlayMoves;
using testing::ReadAll;
using testing::WindowStateRecorder;
using testing::WriteAll;

constexpr int kNoQuietColumn = 1000;

// The columns of a game that nobody wins: each move takes the leftmost column
// that does not complete four for the side to move.
std::vector<int> QuietGame(int moves) {
  Game game;
  PlayMoves(game, {});
  std::vector<int> columns;
  while (static_cast<int>(columns.size()) < moves) {
    int chosen = kNoQuietColumn;
    for (int c = game.leftCol; c <= game.rightCol && chosen == kNoQuietColumn; ++c)
      if (game.IsPlayable(c) && !game.WouldMakeFour(c, game.StackHeight(c), game.SideToMove())) chosen = c;
    if (chosen == kNoQuietColumn) break;
    game.PlayMove(chosen);
    columns.push_back(chosen);
  }
  return columns;
}

// Hooks that save the results file whenever the game says the results
// changed, as the main window does.
class SavingHooks : public WindowStateRecorder {
 public:
  SavingHooks(ResultsFile& file, const Game*& game) : file_(file), game_(game) {}
  void ResultsChanged() override {
    WindowStateRecorder::ResultsChanged();
    file_.Save(game_->results);
  }

 private:
  ResultsFile& file_;
  const Game*& game_;
};

class FinishedRecordTest : public testing::TempDirTest {
 protected:
  FinishedRecordTest() : TempDirTest("potoran_finished_") {}
};

struct FinishedGame {
  const char* name;
  int sente, gote;
  std::vector<int> moves;
  int winner;  // 0: move 200 without a winner
};

TEST_F(FinishedRecordTest, SavedWholeAndOpenedAsTheFinishedGameWithoutCountingIt) {
  const std::vector<int> drawn = QuietGame(kMaxMoves);
  ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kMaxMoves));
  const std::vector<int> secondWins = {0, 1, 0, 1, 0, 1, -1, 1};  // upright in column 1, move 8
  const FinishedGame games[] = {
      {"the first player wins", kHuman, kStrong, testing::kWonOnMove9, 1},
      {"the second player wins", kHuman, kMedium, secondWins, 2},
      {"the computer beats the human", kWeak, kHuman, testing::kWonOnMove9, 1},
      {"two humans", kHuman, kHuman, secondWins, 2},
      {"two computers", kStrong, kMedium, testing::kWonOnMove9, 1},
      {"move 200 without a winner", kHuman, kWeak, drawn, 0},
  };
  for (const FinishedGame& g : games) {
    SCOPED_TRACE(g.name);
    const int n = static_cast<int>(g.moves.size());
    WindowStateRecorder playedHooks;
    Game played(&playedHooks);
    PlayMoves(played, g.moves, g.sente, g.gote);
    ASSERT_FALSE(played.inPlay);
    ASSERT_EQ(played.Winner(), g.winner);
    ASSERT_EQ(played.FinalMove(), n);

    const fs::path record = dir / "finished.pto";
    std::string message;
    ASSERT_TRUE(SaveRecordFile(record.string(), played, &message)) << message;
    std::string expected = std::to_string(g.sente) + "," + std::to_string(g.gote) + ",\"" + std::to_string(n + 1) +
                           "\"\r\n";
    for (int c : g.moves) expected += std::to_string(c) + "\r\n";
    EXPECT_EQ(ReadAll(record), expected) << "every move, the last one included";

    // The game that opens it keeps its results in a file of its own.
    const fs::path resultsPath = dir / "potora.ini";
    fs::remove(resultsPath);
    ResultsFile resultsFile(resultsPath.string());
    const Game* current = nullptr;
    SavingHooks hooks(resultsFile, current);
    Game game(&hooks);
    current = &game;
    ASSERT_EQ(resultsFile.Open(game.results), "");
    game.results.winNum1 = 3;
    game.results.lostNum2 = 1;
    game.results.NowNum = 2;
    game.results.rWin = 2;
    game.results.NowWin = true;
    ASSERT_EQ(resultsFile.Save(game.results), "");
    const std::string resultsBefore = ReadAll(resultsPath);
    const Results before = game.results;
    PlayMoves(game, {0, 1, -1}, kHuman, kWeak);  // a game in progress

    ASSERT_TRUE(OpenRecordFile(record.string(), game, &message)) << message;
    EXPECT_FALSE(game.inPlay);
    EXPECT_EQ(game.Winner(), g.winner);
    EXPECT_EQ(game.moveNo, played.moveNo);
    EXPECT_EQ(game.FinalMove(), n);
    EXPECT_EQ(game.sente, g.sente);
    EXPECT_EQ(game.gote, g.gote);
    EXPECT_TRUE(game.board == played.board);
    EXPECT_EQ(game.moveCols, played.moveCols);
    EXPECT_EQ(hooks.history, playedHooks.history);
    // Nothing counted, nothing said, nothing written.
    EXPECT_EQ(game.results, before);
    EXPECT_EQ(hooks.resultsChanged, 0);
    EXPECT_EQ(ReadAll(resultsPath), resultsBefore);
    EXPECT_TRUE(hooks.messages.empty());
    // The finished game as its end showed it: the winning line, the game
    // over, the move list ready for review, no undo and no pointers.
    EXPECT_EQ(hooks.gameOver, g.winner);
    EXPECT_EQ(hooks.winningLine.count, playedHooks.winningLine.count);
    EXPECT_EQ(hooks.winningLine.cells, playedHooks.winningLine.cells);
    EXPECT_EQ(hooks.winningLine.empty(), g.winner == 0);
    EXPECT_TRUE(hooks.historyEnabled);
    EXPECT_FALSE(hooks.undoEnabled);
    EXPECT_FALSE(hooks.pointersShown);

    // Saved again, the same file.
    const fs::path again = dir / "again.pto";
    ASSERT_TRUE(SaveRecordFile(again.string(), game, &message)) << message;
    EXPECT_EQ(ReadAll(again), expected);
  }
}

TEST_F(FinishedRecordTest, AnOldRecordOfAWonGameOpensBeforeTheWinningMoveAsEver) {
  // What the writer wrote before: the winning move's number, the moves
  // before it. The winner is to move, and the game goes on.
  const fs::path file = dir / "old.pto";
  WriteAll(file, "0,3,\"9\"\r\n0\r\n1\r\n0\r\n1\r\n2\r\n2\r\n0\r\n1\r\n");
  WindowStateRecorder hooks;
  Game game(&hooks);
  const Results before = game.results;
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_TRUE(game.inPlay);
  EXPECT_EQ(game.moveNo, 9);
  EXPECT_EQ(game.SideToMove(), 1);
  EXPECT_EQ(game.Winner(), 0);
  EXPECT_EQ(game.results, before);
  EXPECT_TRUE(hooks.undoEnabled);
  EXPECT_TRUE(hooks.pointersShown);
  EXPECT_EQ(hooks.gameOver, -1);
  EXPECT_EQ(hooks.lineShows, 0);
  // Both have three upright (先手 in column 0, 後手 in 1): both labels show
  // at once.
  EXPECT_TRUE(hooks.reach[1]);
  EXPECT_TRUE(hooks.reach[2]);
  EXPECT_EQ(game.winCol, 1);
}

TEST_F(FinishedRecordTest, OpeningARecordClearsTheWinningLineOfTheGameBefore) {
  const fs::path file = dir / "game.pto";
  WriteAll(file, "0,3,\"4\"\r\n0\r\n1\r\n-1\r\n");
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, testing::kWonOnMove9);
  ASSERT_EQ(hooks.lineShows, 1);
  ASSERT_FALSE(hooks.winningLine.empty());
  const int clears = hooks.lineClears;
  std::string message;
  ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << message;
  EXPECT_EQ(hooks.lineClears, clears + 1);
  EXPECT_EQ(hooks.lineShows, 1);
  EXPECT_TRUE(hooks.winningLine.empty());
}

// Both players' reach labels after opening, as potoran-cli position reports
// them for the same record, without waiting for another move.
TEST_F(FinishedRecordTest, TheReachLabelsOfAnOpenedGameShowAtOnce) {
  struct Case {
    const char* name;
    const char* text;
    bool showReach;
    bool reach1, reach2;
    int winCol;
  } cases[] = {
      // 先手 three on the ground in 0..2, 後手 on top of 0 and 1: 先手 wins in
      // -1 or 3, 後手 nowhere.
      {"the first player's", "0,0,\"6\"\r\n0\r\n0\r\n1\r\n1\r\n2\r\n", true, true, false, 3},
      // 後手 three upright in column 1 as well: both labels.
      {"both", "0,0,\"9\"\r\n0\r\n1\r\n-1\r\n1\r\n2\r\n1\r\n-2\r\n2\r\n", true, true, true, 1},
      {"display off", "0,0,\"6\"\r\n0\r\n0\r\n1\r\n1\r\n2\r\n", false, false, false, -99},
      {"none", "0,0,\"3\"\r\n0\r\n1\r\n", true, false, false, -99},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "reach.pto";
    WriteAll(file, c.text);
    WindowStateRecorder hooks;
    Game game(&hooks);
    game.showReach = c.showReach;
    game.winCol = -99;
    std::string message;
    ASSERT_TRUE(OpenRecordFile(file.string(), game, &message)) << c.name << ": " << message;
    EXPECT_EQ(hooks.reach[1], c.reach1) << c.name;
    EXPECT_EQ(hooks.reach[2], c.reach2) << c.name;
    EXPECT_EQ(game.reachShown[1], c.reach1) << c.name;
    EXPECT_EQ(game.reachShown[2], c.reach2) << c.name;
    EXPECT_EQ(game.winCol, c.winCol) << c.name << ": a click on a label plays this column";
  }
}

}  // namespace
}  // namespace potoran
