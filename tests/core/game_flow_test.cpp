// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: starting, moves, the end of a game, the results, and
// the limits of the board and of the move record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/core/board_fixture.h"
#include "tests/support/hook_call_log.h"

namespace potoran {
namespace {

using testing::HookCallLog;

// Sets up a started game with its recorder and fixed random source. `game` receives the addresses
// of `hooks` and `random`, so both are declared before it: members are built in this order and
// destroyed in reverse. The seats and the gap rule are written after StartUp and before StartGame,
// so that StartGame already works with them.
struct Table {
  HookCallLog hooks;
  ListRandom random{{0.9f}};  // never below 0.7: the seats stay as chosen
  Game game{&hooks, &random};
  Table(int sente, int gote, bool gap = true) {
    game.StartUp();
    game.sente = static_cast<std::int16_t>(sente);
    game.gote = static_cast<std::int16_t>(gote);
    game.splitable = gap;
    game.StartGame();
  }
};

// The table's constructor has already played move 1 when the checks begin, so move 2 is next. The
// playable range grows from column 0 alone to -2..2 with the gap rule, or -1..1 without it, and
// each added column gets a pointer: four or two.
TEST(StartGame, ComputerFirstSeatPlaysTheOpeningBox) {
  for (bool gap : {false, true}) {
    Table t(kStrong, kHuman, gap);
    Game& g = t.game;
    EXPECT_EQ(g.moveNo, 2);
    EXPECT_EQ(g.leftCol, gap ? -2 : -1);
    EXPECT_EQ(g.rightCol, gap ? 2 : 1);
    EXPECT_EQ(g.board.at(0, 0), 1);
    // Must stop the test on failure, since the next line reads element 0.
    ASSERT_EQ(t.hooks.history.size(), 1u);
    EXPECT_EQ(t.hooks.history[0], "第1目\u3000  0");
    EXPECT_EQ(t.hooks.turnLabel, 2);
    EXPECT_EQ(t.hooks.Count("CreatePointer"), gap ? 4 : 2);
    EXPECT_EQ(t.hooks.Count("UnmarkMove 0 -1"), 1) << "move 1 asks to unmark the cell below the ground";
  }
}

// With a human in the first seat StartGame places no box, so move 1 is still to come, the range is
// column 0 alone and the move list is empty.
TEST(StartGame, HumanFirstSeatStartsOnAnEmptyBoard) {
  Table t(kHuman, kStrong);
  EXPECT_EQ(t.game.moveNo, 1);
  EXPECT_EQ(t.game.leftCol, 0);
  EXPECT_EQ(t.game.rightCol, 0);
  EXPECT_TRUE(t.game.inPlay);
  EXPECT_TRUE(t.hooks.history.empty());
  EXPECT_EQ(t.hooks.status, "       先手: 人間    後手: 強");
  EXPECT_EQ(t.hooks.LastFaceId(), kFaceGreeting);
}

// The limit is strict: a draw of 0.69 exchanges the seats and 0.7 does not. With randomFirst off
// even a draw of 0.0 changes nothing, because no number is drawn at all; the draws() check proves
// that.
TEST(StartGame, ExchangesTheSeatsBelowSevenTenths) {
  struct Case {
    float draw;
    bool randomFirst;
    bool exchanged;
  } cases[] = {{0.69f, true, true}, {0.7f, true, false}, {0.0f, false, false}, {0.99f, true, false}};
  for (const Case& c : cases) {
    ListRandom random({c.draw});
    Game g(nullptr, &random);
    g.StartUp();
    g.randomFirst = c.randomFirst;
    g.sente = kHuman;
    g.gote = kWeak;
    g.StartGame();
    EXPECT_EQ(g.sente == kWeak, c.exchanged) << c.draw;
    EXPECT_EQ(random.draws(), c.randomFirst ? 1u : 0u);
  }
}

// The six moves widen the range step by step through the gap rule, which creates pointers on both
// sides. The outermost cells are then written directly, because play this short never reaches them
// and a clear limited to the played range would go unnoticed.
TEST(StartGame, ClearsTheWholeStorageAndEveryPointerButColumnZero) {
  Table t(kHuman, kHuman);
  Game& g = t.game;
  for (int col : {0, 2, -2, 4, -4, 6}) ASSERT_TRUE(g.PlayMove(col));
  g.board.Set(kLeftmostCol, 0, 1);
  g.board.Set(kRightmostCol, kTopRow, 2);
  // A height below the ground, to show that the clear covers those rows of the map too.
  g.threatMap.at(kRightmostCol, -3) = 5;
  g.StartGame();
  EXPECT_TRUE(g.board == Board()) << "every cell, out to columns -30 and 30";
  EXPECT_TRUE(g.threatMap == Grid<std::uint8_t>());
  EXPECT_EQ(t.hooks.pointers, std::set<int>{0});
  EXPECT_EQ(g.leftCol, 0);
  EXPECT_EQ(g.rightCol, 0);
  EXPECT_EQ(g.moveNo, 1);
}

// Plays the columns alternately from a fresh two-human game.
void Play(Game& g, std::initializer_list<int> cols) {
  // A failed ASSERT leaves only this helper, not the test that called it, so callers check the
  // resulting state themselves.
  for (int c : cols) ASSERT_TRUE(g.PlayMove(c)) << "column " << c;
}

// Player 1 takes columns 0, 1, 2 and 3 on the ground while player 2 stacks on the first three, so
// move 7 wins. The number stays at 7 instead of advancing to 8, and the human's win over kStrong
// is counted in winNum3.
TEST(PlaceBox, AWinEndsTheGameAndKeepsTheMoveNumber) {
  Table t(kHuman, kStrong);
  Game& g = t.game;
  Play(g, {0, 0, 1, 1, 2, 2, 3});
  EXPECT_FALSE(g.inPlay);
  EXPECT_EQ(g.Winner(), 1);
  EXPECT_EQ(g.moveNo, 7);
  EXPECT_EQ(t.hooks.messages, std::vector<std::string>{"先手の勝利!"});
  EXPECT_TRUE(t.hooks.retryVisible);
  EXPECT_TRUE(t.hooks.historyEnabled);
  EXPECT_EQ(t.hooks.LastFaceId(), kFaceComputerLost);
  EXPECT_EQ(g.results.winNum3, 1);
  EXPECT_FALSE(g.PlayMove(4)) << "no move after the win";
  g.StartGame();
  EXPECT_EQ(g.moveNo, 1);
}

// The neighbours 49 and 51 show that the decoy belongs to exactly one move number.
TEST(PlaceBox, DecoyOnlyForAGameWonOnMoveFifty) {
  for (int winningMove : {49, 50, 51}) {
    Table t(kHuman, kHuman);
    Game& g = t.game;
    // Odd moves belong to player 1 and even ones to player 2, so the prepared three must match the
    // parity: move 50 needs 222. They stand in columns 0 to 2, and the box in column 3 completes
    // the line.
    const int p = winningMove % 2 ? 1 : 2;
    testing::SetPosition(g, -3, 5, {p == 1 ? "...111..." : "...222..."});
    g.moveNo = static_cast<std::int16_t>(winningMove);
    ASSERT_TRUE(g.PlayMove(3));
    ASSERT_EQ(g.Winner(), p);
    EXPECT_EQ(t.hooks.decoyVisible, winningMove == 50) << winningMove;
  }
}

TEST(EndGame, FaceAndWordsByTheSeats) {
  {
    Table t(kStrong, kWeak);  // computer first: opening box at 0
    Game& g = t.game;
    // Drops the words set while the game started, so that only those of its end are compared.
    t.hooks.faceWords.clear();
    Play(g, {1, 0, 1, 0, 1, 0});  // player 2 (weak) stacks 1; player 1 stacks 0 to four
    EXPECT_EQ(g.Winner(), 1);
    EXPECT_EQ(t.hooks.faceWords, "第7手\r強の勝ち");
    EXPECT_EQ(g.results, Results()) << "computers against each other change no result";
  }
  {
    Table t(kHuman, kMedium);
    // Player 1 has three boxes in column 0 after move 5 but plays -1 on move 7, which lets player
    // 2 put the fourth box on column 1 with move 8.
    Play(t.game, {0, 1, 0, 1, 0, 1, -1, 1});
    EXPECT_EQ(t.game.Winner(), 2);
    EXPECT_EQ(t.hooks.LastFaceId(), kFaceComputerWon);
    EXPECT_EQ(t.game.results.lostNum2, 1);
  }
}

// RecordResult takes the winner's seat first and the loser's second. NowWin and NowNum hold the
// direction and length of the current streak, rWin and rLost the longest ones. A change of
// direction restarts NowNum at 1 but leaves the longest streaks alone, which is why rWin is still
// 2 after the last win.
TEST(RecordResult, CountersAndStreaks) {
  Game g;
  Results& r = g.results;
  g.RecordResult(kHuman, kMedium);  // a human beat 中
  EXPECT_EQ(r.winNum2, 1);
  EXPECT_TRUE(r.NowWin);
  EXPECT_EQ(r.NowNum, 1);
  EXPECT_EQ(r.rWin, 1);
  g.RecordResult(kHuman, kHuman);  // two humans: no counter, the streak goes on
  EXPECT_EQ(r.winNum1 + r.winNum2 + r.winNum3, 1);
  EXPECT_EQ(r.NowNum, 2);
  EXPECT_EQ(r.rWin, 2);
  g.RecordResult(kStrong, kHuman);  // lost against 強: a new losing streak
  EXPECT_EQ(r.lostNum3, 1);
  EXPECT_FALSE(r.NowWin);
  EXPECT_EQ(r.NowNum, 1);
  EXPECT_EQ(r.rLost, 1);
  g.RecordResult(kWeak, kHuman);
  EXPECT_EQ(r.lostNum1, 1);
  EXPECT_EQ(r.NowNum, 2);
  EXPECT_EQ(r.rLost, 2);
  g.RecordResult(kHuman, kStrong);  // a win ends the losing streak
  EXPECT_EQ(r.winNum3, 1);
  EXPECT_TRUE(r.NowWin);
  EXPECT_EQ(r.NowNum, 1);
  EXPECT_EQ(r.rWin, 2);
  const Results before = r;
  g.RecordResult(kStrong, kWeak);
  EXPECT_EQ(r, before) << "computer against computer";
}

// 32767 is the largest signed 16-bit value; one more must leave a counter there instead of
// wrapping to a negative number. A change from winning to losing still resets a full NowNum to 1.
TEST(RecordResult, CountersStopAtTheLargestValueTheFileHolds) {
  Game g;
  Results& r = g.results;
  r.winNum1 = r.lostNum3 = r.rWin = r.rLost = r.NowNum = 32767;
  r.NowWin = true;
  g.RecordResult(kHuman, kWeak);
  EXPECT_EQ(r.winNum1, 32767);
  EXPECT_EQ(r.NowNum, 32767);
  EXPECT_EQ(r.rWin, 32767);
  g.RecordResult(kStrong, kHuman);  // a loss starts a new streak of one
  EXPECT_EQ(r.NowNum, 1);
  r.NowNum = 32767;
  g.RecordResult(kStrong, kHuman);
  EXPECT_EQ(r.lostNum3, 32767);
  EXPECT_EQ(r.NowNum, 32767);
  EXPECT_EQ(r.rLost, 32767);
}

TEST(PlaceBox, AGameThatChangesTheResultsAsksToSaveThemBeforeItsMessage) {
  struct Case {
    int sente, gote;
    bool saved;
  };
  // Human against computer, two humans (the streak), two computers (nothing).
  for (const Case c : {Case{kHuman, kMedium, true}, Case{kHuman, kHuman, true}, Case{kWeak, kMedium, false}}) {
    // A computer in the first seat has already put its box in column 0 here, so its move list is
    // one shorter and both lists lead to the same final position.
    Table t(c.sente, c.gote);
    // The first player's four along the ground, the second's boxes on top.
    if (c.sente == kHuman) Play(t.game, {0, 0, 1, 1, 2, 2, 3});
    else Play(t.game, {0, 1, 1, 2, 2, 3});  // after the opening box in column 0
    ASSERT_FALSE(t.game.inPlay);
    const auto& calls = t.hooks.calls;
    const auto saved = std::find(calls.begin(), calls.end(), "ResultsChanged");
    const auto message = std::find(calls.begin(), calls.end(), "ShowMessage 先手の勝利!");
    // Needed for the order check below: a missing message would give end(), which compares later
    // than every recorded call.
    ASSERT_NE(message, calls.end());
    EXPECT_EQ(t.hooks.Count("ResultsChanged"), c.saved ? 1 : 0) << c.sente << " " << c.gote;
    if (c.saved) {
      EXPECT_LT(saved, message) << "saved before the message waits for the player";
    }
  }
}

// Where a call stands in the hooks' log; calls.size() when it is not there.
std::size_t Position(const HookCallLog& hooks, const std::string& call) {
  // Finds the first call equal to the whole text, arguments included. As an absent call yields the
  // largest position, it fails a check that it comes before another one, but passes as the later
  // of two.
  return static_cast<std::size_t>(std::find(hooks.calls.begin(), hooks.calls.end(), call) - hooks.calls.begin());
}

TEST(PlaceBox, AWinShowsItsLineOnceTheBoxIsDrawnAndBeforeTheMessage) {
  Table t(kHuman, kStrong);
  Play(t.game, {0, 0, 1, 1, 2, 2, 3});
  ASSERT_FALSE(t.game.inPlay);
  const std::size_t box = Position(t.hooks, "DrawBox 3 0 1");
  const std::size_t line = Position(t.hooks, "ShowWinningLine");
  const std::size_t message = Position(t.hooks, "ShowMessage 先手の勝利!");
  // Once the message is known to be in the log, the two comparisons below also prove that the
  // other two calls are there.
  ASSERT_LT(message, t.hooks.calls.size());
  EXPECT_LT(box, line);
  EXPECT_LT(line, message);
  EXPECT_EQ(t.hooks.Count("ShowWinningLine"), 1);
  ASSERT_EQ(t.hooks.winningLine.count, 4);
  for (int c = 0; c <= 3; ++c) EXPECT_TRUE(t.hooks.winningLine.Contains(c, 0)) << c;
}

// The SetTurnLabel calls of a game: its start, then the given moves.
std::vector<std::string> TurnLabelsOf(HookCallLog& hooks, const std::function<void()>& start,
                                      std::initializer_list<int> moves, Game& game) {
  // Emptied before `start` runs, so the labels set by the start itself are kept and those of an
  // earlier game are not.
  hooks.calls.clear();
  start();
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  for (int c : moves) EXPECT_TRUE(game.PlayMove(c));
  std::vector<std::string> labels;
  for (const std::string& call : hooks.calls)
    if (call.rfind("SetTurnLabel", 0) == 0) labels.push_back(call);
  return labels;
}

// Each case is played to its end, where SetGameOver must be the last call, with 0 as the winner
// after move 200. A second game on the same table must then give the same turn labels as one on a
// new table.
TEST(EndGame, TheGameOverComesLastAfterEveryKindOfEndAndTheNextGameLabelsTurnsAsEver) {
  struct Case {
    const char* name;
    int sente, gote;
    std::vector<int> moves;  // empty: 200 moves that nobody wins
    int winner;
  } cases[] = {
      {"the first player wins", kHuman, kMedium, {0, 0, 1, 1, 2, 2, 3}, 1},
      {"the second player wins", kHuman, kHuman, {0, 1, 0, 1, 0, 1, -1, 1}, 2},
      {"a computer first seat wins", kStrong, kHuman, {1, 0, 1, 0, 1, 0}, 1},
      {"move 200", kHuman, kWeak, {}, 0},
  };
  for (const Case& c : cases) {
    Table t(c.sente, c.gote);
    Game& g = t.game;
    if (c.moves.empty()) {
      // The fixed seed replays the same game on each run with the same library.
      std::mt19937 rng(5);
      while (g.inPlay) {
        const std::vector<int> options = testing::QuietMoves(g);
        ASSERT_FALSE(options.empty()) << c.name;
        ASSERT_TRUE(g.PlayMove(options[rng() % options.size()])) << c.name;
      }
      ASSERT_EQ(g.moveNo, kMaxMoves) << c.name;
    } else {
      for (int col : c.moves) ASSERT_TRUE(g.PlayMove(col)) << c.name;
    }
    ASSERT_FALSE(g.inPlay) << c.name;
    ASSERT_EQ(g.Winner(), c.winner) << c.name;
    EXPECT_EQ(t.hooks.Count("SetGameOver"), 1) << c.name;
    ASSERT_FALSE(t.hooks.calls.empty());
    EXPECT_EQ(t.hooks.calls.back(), "SetGameOver " + std::to_string(c.winner)) << c.name << ": after the message";
    EXPECT_EQ(t.hooks.Count("ShowWinningLine"), c.winner != 0 ? 1 : 0) << c.name;

    // The next game labels the turns as a game that follows no finished one.
    const std::vector<std::string> afterTheEnd =
        TurnLabelsOf(t.hooks, [&] { g.RetryCommand(); }, {0, 1, -1}, g);
    // The new table is also restarted through RetryCommand, so both label lists come from the same
    // sequence of calls.
    Table fresh(c.sente, c.gote);
    const std::vector<std::string> asEver =
        TurnLabelsOf(fresh.hooks, [&] { fresh.game.RetryCommand(); }, {0, 1, -1}, fresh.game);
    EXPECT_EQ(afterTheEnd, asEver) << c.name;
    EXPECT_FALSE(asEver.empty());
    EXPECT_EQ(asEver.front(), "SetTurnLabel 1") << c.name;
  }
}

// The cancel flag, set before the command, plays the part of the player's answer to the new-game
// dialog. Only that case keeps the line on screen.
TEST(Commands, ANewGameOrARetryClearsTheWinningLine) {
  struct Case {
    const char* name;
    bool cancel;
    bool retry;
    bool cleared;
  } cases[] = {
      {"retry", false, true, true},
      {"new game", false, false, true},
      {"new game cancelled: the finished game stays", true, false, false},
  };
  for (const Case& c : cases) {
    Table t(kHuman, kHuman);
    Play(t.game, {0, 0, 1, 1, 2, 2, 3});
    ASSERT_FALSE(t.hooks.winningLine.empty()) << c.name;
    // Removes the calls of the finished game, so that its own ShowWinningLine isn't counted below.
    t.hooks.calls.clear();
    t.game.cancel = c.cancel;
    if (c.retry) t.game.RetryCommand();
    else t.game.NewGameCommand();
    EXPECT_EQ(t.hooks.Count("ClearWinningLine"), c.cleared ? 1 : 0) << c.name;
    EXPECT_EQ(t.hooks.winningLine.empty(), c.cleared) << c.name;
    EXPECT_EQ(t.hooks.Count("ShowWinningLine"), 0) << c.name;
  }
}

// Two moves have been played, so moveNo 3 shows that the cancelled command restarted nothing,
// while 1 shows that the accepted one did. busy is set again in between, since the first command
// has cleared it.
TEST(Commands, NewGameClearsBusyEvenWhenCancelled) {
  Table t(kHuman, kStrong);
  Game& g = t.game;
  Play(g, {0, 1});
  g.busy = true;
  g.cancel = true;
  g.NewGameCommand();
  EXPECT_FALSE(g.busy);
  EXPECT_EQ(g.moveNo, 3) << "a cancelled dialog leaves the game as it was";
  g.busy = true;
  g.cancel = false;
  g.NewGameCommand();
  EXPECT_FALSE(g.busy);
  EXPECT_EQ(g.moveNo, 1);
}

// Picks random playable, non-winning moves, leaning towards the given side
// of the range or towards one column, and checks the board's invariants
// after every move. In the sanitizer build every table access is checked
// against the storage.
using testing::CheckInvariants;

// Selects the first, last or middle entry of the list of quiet moves.
enum class Lean { Left, Right, Column };

// Ends when the game is over or when no quiet move is left, so a caller can't assume a finished
// game.
void PlayToTheEdge(Game& g, Lean lean, std::mt19937& rng) {
  while (g.inPlay) {
    const std::vector<int> options = testing::QuietMoves(g);
    if (options.empty()) return;
    int col = options[options.size() / 2];
    if (lean == Lean::Left) {
      col = options.front();
    } else if (lean == Lean::Right) {
      col = options.back();
    }
    // About one move in four ignores the lean, which varies the stacks between rounds that share
    // the same lean.
    if (rng() % 4 == 0) col = options[rng() % options.size()];
    ASSERT_TRUE(g.PlayMove(col));
    CheckInvariants(g);
    // Every rule that reads around the range must stay inside the storage.
    g.CountReach(1);
    g.CountReach(2);
    g.ThreatScore(1);
    g.MaxHeight();
  }
}

// Plays 24 games: two gap settings, three leans and four rounds each. They share one generator, so
// the rounds differ although the seed is fixed.
TEST(BoardLimits, LongGamesToTheOuterColumnsAndTheTopRow) {
  std::mt19937 rng(2024);
  int refusedAtEdge = 0;
  for (bool gap : {false, true})
    for (Lean lean : {Lean::Left, Lean::Right, Lean::Column}) {
      for (int round = 0; round < 4; ++round) {
        Table t(kHuman, kHuman, gap);
        PlayToTheEdge(t.game, lean, rng);
        const Game& g = t.game;
        // Adds one for each column of the final range that refuses a box. Without this total the
        // test could pass on games that never came near a limit.
        for (int c = g.leftCol; c <= g.rightCol; ++c) refusedAtEdge += !g.IsPlayable(c);
      }
    }
  EXPECT_GT(refusedAtEdge, 0) << "some games should have met the storage limits";
}

// Heights 0 to kTopRow take kTopRow + 1 boxes. The players alternate, so no two neighbouring boxes
// in the column match and the game goes on. The refused move must change neither the move number
// nor inPlay.
TEST(BoardLimits, AFullColumnTakesNoBox) {
  Table t(kHuman, kHuman, false);
  Game& g = t.game;
  for (int i = 0; i <= kTopRow; ++i) ASSERT_TRUE(g.PlayMove(0)) << i;  // alternating, never four
  EXPECT_EQ(g.StackHeight(0), kTopRow + 1);
  EXPECT_FALSE(g.IsPlayable(0));
  const int before = g.moveNo;
  EXPECT_FALSE(g.PlayMove(0));
  EXPECT_EQ(g.moveNo, before);
  EXPECT_TRUE(g.inPlay);
  EXPECT_EQ(g.CountReach(1), 0);
}

// Quiet moves keep anyone from winning, so only the move limit can end this game. It still shows
// one message and the retry button, but a human against a computer leaves the results untouched
// when nobody wins.
TEST(MoveRecord, TheGameEndsWithoutAWinnerAfterTwoHundredMoves) {
  Table t(kHuman, kWeak);
  Game& g = t.game;
  std::mt19937 rng(5);
  const Results before = g.results;
  while (g.inPlay) {
    const std::vector<int> options = testing::QuietMoves(g);
    ASSERT_FALSE(options.empty());
    ASSERT_TRUE(g.PlayMove(options[rng() % options.size()]));
  }
  EXPECT_EQ(g.moveNo, kMaxMoves);
  EXPECT_EQ(g.Winner(), 0);
  EXPECT_EQ(t.hooks.history.size(), static_cast<std::size_t>(kMaxMoves));
  EXPECT_EQ(g.results, before);
  EXPECT_EQ(t.hooks.messages.size(), 1u);
  EXPECT_TRUE(t.hooks.retryVisible);
  EXPECT_FALSE(g.PlayMove(0)) << "a 201st move is never stored";
  // Move n is stored at index n, so 200 moves need 201 entries and a further move would have no
  // place.
  EXPECT_EQ(g.moveCols.size(), static_cast<std::size_t>(kMaxMoves + 1));
}

}  // namespace
}  // namespace potoran
