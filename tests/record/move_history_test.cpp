// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/move_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game.h"
#include "tests/record/window_state_recorder.h"

namespace potoran {
namespace {

using testing::FakeHistoryList;
using testing::kWonOnMove9;
using testing::PlayMoves;
using testing::WindowStateRecorder;

// Starts each test from the same finished game, nine moves won by player 1, and keeps the final
// board, threat map and picture to compare with. In play moveNo is the move to be made next; in
// review it counts the moves on the board, so 9 here means that all nine are shown.
class ReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayMoves(game, kWonOnMove9);
    ASSERT_FALSE(game.inPlay);
    ASSERT_EQ(game.Winner(), 1);
    ASSERT_EQ(game.moveNo, 9);
    finalBoard = game.board;
    finalThreats = game.threatMap;
    finalPicture = hooks.picture;
    list.nextEnabled = false;  // as the end of the game leaves it
  }

  // The order of these members matters: game takes the address of hooks and list a reference to
  // it, so hooks must be constructed first and destroyed last.
  WindowStateRecorder hooks;
  Game game{&hooks};
  FakeHistoryList list{hooks};
  Board finalBoard;
  Grid<std::uint8_t> finalThreats;
  std::map<std::pair<int, int>, int> finalPicture;
};

// Entries count from 0, so entry 8 is move 9. After a step back the selected entry is the move
// just taken off (8 while moveNo is 8); after a step forward it is the move just put back, again
// entry 8.
TEST_F(ReviewTest, BackThenForwardRestoresTheLastMove) {
  ASSERT_EQ(list.EntryCount(), 9);
  HistoryBack(game, list);
  EXPECT_EQ(game.moveNo, 8);
  EXPECT_EQ(hooks.moveNumber, 8);
  EXPECT_EQ(list.selected, 8);
  EXPECT_EQ(game.board.at(0, 3), 0);
  EXPECT_FALSE(hooks.picture.count({0, 3}));
  EXPECT_TRUE(list.nextEnabled);
  EXPECT_TRUE(list.backEnabled);

  HistoryNext(game, list);
  EXPECT_EQ(game.moveNo, 9);
  EXPECT_EQ(list.selected, 8);
  EXPECT_EQ(game.board.at(0, 3), 1);
  EXPECT_EQ(hooks.picture.at({0, 3}), 1);
  EXPECT_FALSE(list.nextEnabled);
  EXPECT_TRUE(game.board == finalBoard);
}

TEST_F(ReviewTest, RewindClearsEverythingAndSelectingTheFirstEntryShowsMoveOne) {
  // An entry in the middle, which neither end of the game would select, so that a rewind touching
  // the selection would show.
  list.selected = 4;
  HistoryRewind(game, list);
  EXPECT_EQ(game.moveNo, 0);
  EXPECT_EQ(hooks.moveNumber, 0);
  EXPECT_TRUE(hooks.picture.empty());
  EXPECT_FALSE(list.backEnabled);
  EXPECT_TRUE(list.nextEnabled);
  EXPECT_EQ(list.selected, 4);  // the selection stays
  for (int c = game.leftCol; c <= game.rightCol; ++c) EXPECT_EQ(game.StackHeight(c), 0) << c;

  // Entry k stands for the position after move k + 1, so from the empty board entry 0 is still one
  // step forward.
  HistoryGoTo(game, list, 0);
  EXPECT_EQ(game.moveNo, 1);
  EXPECT_TRUE(list.backEnabled);
  EXPECT_EQ(hooks.picture.size(), 1u);
  EXPECT_EQ(hooks.picture.at({0, 0}), 1);
}

TEST_F(ReviewTest, SelectingTheEntryAlreadyShownMovesNothing) {
  HistoryGoTo(game, list, 4);
  ASSERT_EQ(game.moveNo, 5);
  // The board alone could not tell a box taken off and put back from no step at all; the count of
  // cell changes can.
  const int before = hooks.cellChanges;
  const Board board = game.board;
  HistoryGoTo(game, list, 4);
  EXPECT_EQ(game.moveNo, 5);
  EXPECT_TRUE(game.board == board);
  EXPECT_EQ(hooks.cellChanges, before);
  EXPECT_EQ(hooks.picture.size(), 5u);
}

// Mixes the steps before the end is asked for: rewind gives 0, entry 2 gives 3, back gives 2, and
// the end then has moves 3 to 9 to replay. Range, threat map and list must come out as the game
// left them.
TEST_F(ReviewTest, EndAfterRewindShowsTheWholeGameAgainAndTouchesNothingElse) {
  const auto left = game.leftCol, right = game.rightCol;
  HistoryRewind(game, list);
  HistoryGoTo(game, list, 2);
  HistoryBack(game, list);
  HistoryEnd(game, list);
  EXPECT_EQ(game.moveNo, 9);
  EXPECT_EQ(list.selected, 8);
  EXPECT_FALSE(list.nextEnabled);
  EXPECT_TRUE(list.backEnabled);
  EXPECT_TRUE(game.board == finalBoard);
  EXPECT_EQ(hooks.picture, finalPicture);
  EXPECT_TRUE(game.threatMap == finalThreats);
  EXPECT_EQ(game.leftCol, left);
  EXPECT_EQ(game.rightCol, right);
  EXPECT_EQ(list.EntryCount(), 9);
}

TEST_F(ReviewTest, BackToTheStartDisablesBack) {
  for (int i = 0; i < 9; ++i) HistoryBack(game, list);
  EXPECT_EQ(game.moveNo, 0);
  EXPECT_EQ(list.selected, 0);
  EXPECT_FALSE(list.backEnabled);
  EXPECT_TRUE(hooks.picture.empty());
  HistoryBack(game, list);  // a stray click while disabled changes nothing
  EXPECT_EQ(game.moveNo, 0);
}

// The winning line goes with the winning move: stepping away from it clears
// the line, coming back to it (">", ">>", its entry) shows it again, and steps
// elsewhere leave it alone.
TEST_F(ReviewTest, TheWinningLineFollowsTheWinningMove) {
  ASSERT_EQ(hooks.lineShows, 1);  // by the win itself
  const WinningCells line = hooks.winningLine;
  ASSERT_EQ(line.count, 4);
  for (int h = 0; h <= 3; ++h) ASSERT_TRUE(line.Contains(0, h)) << h;

  // The steps run in order on one game, each starting where the one before it stopped, so a row
  // cannot be moved or dropped without recounting the rows below it.
  struct Step {
    const char* name;
    std::function<void()> step;
    int shows, clears;  // in all since the review began, after the step
    bool shown;
  };
  // The win has already shown the line once; from zero the table counts only what the review does.
  hooks.lineShows = hooks.lineClears = 0;
  const Step steps[] = {
      {"< away from it", [&] { HistoryBack(game, list); }, 0, 1, false},
      {"< further", [&] { HistoryBack(game, list); }, 0, 1, false},
      {"> not yet to it", [&] { HistoryNext(game, list); }, 0, 1, false},
      {"> onto it", [&] { HistoryNext(game, list); }, 1, 1, true},
      {"its own entry again", [&] { HistoryGoTo(game, list, 8); }, 1, 1, true},
      {"an earlier entry", [&] { HistoryGoTo(game, list, 3); }, 1, 2, false},
      {"its entry", [&] { HistoryGoTo(game, list, 8); }, 2, 2, true},
      {"<<", [&] { HistoryRewind(game, list); }, 2, 3, false},
      {">>", [&] { HistoryEnd(game, list); }, 3, 3, true},
      {">> at the end", [&] { HistoryEnd(game, list); }, 3, 3, true},
  };
  // The counts catch a needless second show or clear that the final state would hide. For example,
  // entry 3 takes moveNo from 9 to 4 in one call and may clear the line only once, giving 2 in
  // all.
  for (const Step& s : steps) {
    s.step();
    EXPECT_EQ(hooks.lineShows, s.shows) << s.name;
    EXPECT_EQ(hooks.lineClears, s.clears) << s.name;
    EXPECT_EQ(!hooks.winningLine.empty(), s.shown) << s.name;
    if (s.shown) {
      EXPECT_EQ(hooks.winningLine.cells, line.cells) << s.name;
      EXPECT_EQ(hooks.winningLine.count, line.count) << s.name;
    }
  }
}

// Returning to the last move is not enough to show a line: the game also needs a winner.
TEST(Review, AGameWithoutAWinnerShowsNoLine) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  FakeHistoryList list(hooks);
  PlayMoves(game, {0, 1, -1});
  game.EndGame(false);  // as when no column takes a box any more
  HistoryBack(game, list);
  HistoryEnd(game, list);
  EXPECT_EQ(hooks.lineShows, 0);
}

// One undo in each seat combination.
struct UndoCase {
  const char* name;
  int sente, gote;
  bool busy;
  // The moves one undo takes back. Two humans step by one. With a computer seat and no choice
  // running two go, so the same side is to move again. While a computer chooses only the last
  // goes: after five moves that is move 5, and its player moves again.
  int taken;
};

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoTest, TakesBackTheMovesOfItsSeats) {
  const UndoCase& u = GetParam();
  const std::vector<int> moves = {0, 1, -1, 2, 0};  // move 6 to be made next
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, moves, u.sente, u.gote);
  ASSERT_TRUE(game.inPlay);
  ASSERT_EQ(game.moveNo, 6);
  game.busy = u.busy;
  const auto left = game.leftCol, right = game.rightCol;

  EXPECT_EQ(UndoMoves(game), u.taken);

  // Of the five moves made, taking back two keeps three, and the next to be made is move 4.
  const int kept = 5 - u.taken;
  EXPECT_EQ(game.moveNo, kept + 1);
  EXPECT_EQ(hooks.moveNumber, kept + 1);
  EXPECT_EQ(hooks.turnLabel, game.SideToMove());
  EXPECT_EQ(hooks.history.size(), static_cast<std::size_t>(kept));
  // Where busy was set, clearing it is also what makes a chooser still at work stop.
  EXPECT_FALSE(game.busy);
  EXPECT_TRUE(hooks.pointersShown);
  EXPECT_EQ(game.leftCol, left);  // the range is not narrowed
  EXPECT_EQ(game.rightCol, right);

  // A new game given only the kept moves serves as the model for the board. Its range is not
  // compared, as the game with the undo may keep a wider one.
  Game fresh;
  PlayMoves(fresh, std::vector<int>(moves.begin(), moves.begin() + kept));
  EXPECT_TRUE(game.board == fresh.board);
  // The loop only looks at cells that are drawn, so a missing box would slip through it; the count
  // closes that gap.
  std::size_t drawn = 0;
  for (const auto& [cell, player] : hooks.picture) {
    EXPECT_EQ(game.board.at(cell.first, cell.second), player);
    ++drawn;
  }
  EXPECT_EQ(drawn, static_cast<std::size_t>(kept));
}

// The last argument puts the case name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Seats, UndoTest,
                         ::testing::Values(UndoCase{"HumanAgainstComputer", kHuman, kStrong, false, 2},
                                           UndoCase{"ComputerAgainstHuman", kWeak, kHuman, false, 2},
                                           UndoCase{"HumanWhileComputerChooses", kHuman, kMedium, true, 1},
                                           UndoCase{"TwoHumans", kHuman, kHuman, false, 1},
                                           UndoCase{"TwoComputersStopped", kStrong, kWeak, false, 2},
                                           UndoCase{"TwoComputersChoosing", kMedium, kStrong, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, TwoHumansStepDownToMoveOneAndTheCommandIsDisabled) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, {0, 1, 0});
  // Set by hand, so that still being on at move 3 and off at move 2 are both the doing of the
  // undo.
  hooks.undoEnabled = true;
  EXPECT_EQ(UndoMoves(game), 1);
  EXPECT_EQ(game.moveNo, 3);
  EXPECT_TRUE(hooks.undoEnabled);
  EXPECT_EQ(hooks.turnLabel, 1);
  EXPECT_EQ(UndoMoves(game), 1);
  EXPECT_EQ(game.moveNo, 2);
  // The command goes off at move 2 although one box is left; UndoMoves itself still takes that one
  // back and returns 0 only at move 1.
  EXPECT_FALSE(hooks.undoEnabled);
  EXPECT_EQ(hooks.turnLabel, 2);
  EXPECT_EQ(UndoMoves(game), 1);
  EXPECT_EQ(game.moveNo, 1);
  EXPECT_EQ(UndoMoves(game), 0);  // nothing below move 1
  EXPECT_EQ(game.moveNo, 1);
  EXPECT_TRUE(hooks.history.empty());
  EXPECT_EQ(game.StackHeight(0), 0);
}

// With a computer seat and no choice running an undo takes two moves, but only one has been made
// here, so it stops at one.
TEST(Undo, AgainstAComputerNeverGoesBelowMoveOne) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, {0}, kHuman, kStrong);  // the computer would reply now
  EXPECT_EQ(UndoMoves(game), 1);
  EXPECT_EQ(game.moveNo, 1);
  EXPECT_EQ(game.StackHeight(0), 0);
}

TEST(Undo, ThreatMapFollowsTheBoard) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  // Player 1 has three in a row on the ground; player 2 blocks above.
  PlayMoves(game, {0, 0, 1, 1, 2, 2});
  UndoMoves(game);  // two humans: takes back move 6 only
  Game fresh;
  PlayMoves(fresh, {0, 0, 1, 1, 2});
  fresh.RebuildThreats();  // the marks a rebuild gives on that board
  // The columns follow the range that the undo left as it was. The boxes lie at heights 0 and 1,
  // so four rows take in the cells around them.
  for (int c = game.leftCol; c <= game.rightCol; ++c)
    for (int h = 0; h < 4; ++h) EXPECT_EQ(game.threatMap.at(c, h), fresh.threatMap.at(c, h)) << c << "," << h;
}


TEST(Undo, ClearsTheWinningLineWhenItTakesAMoveBack) {
  WindowStateRecorder hooks;
  Game game(&hooks);
  PlayMoves(game, {});
  // Starting a game may clear the line too, so the test counts from here.
  const int clears = hooks.lineClears;
  EXPECT_EQ(UndoMoves(game), 0);
  EXPECT_EQ(hooks.lineClears, clears) << "nothing taken back, nothing changed";
  game.PlayMove(0);
  EXPECT_EQ(UndoMoves(game), 1);
  EXPECT_EQ(hooks.lineClears, clears + 1);
}

}  // namespace
}  // namespace potoran
