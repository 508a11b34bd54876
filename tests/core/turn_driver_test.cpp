// SPDX-License-Identifier: GPL-3.0-or-later
// The turn driver without windows: clicks, computer answers, auto-play, the
// busy protocol and the columns it refuses to place.
#include "core/turn_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "record/move_history.h"
#include "tests/core/board_fixture.h"
#include "tests/support/hook_call_log.h"

namespace potoran {
namespace {

using testing::HookCallLog;

// Hooks whose PumpEvents runs what a test queued, as if the user had clicked
// while a computer was choosing.
class PumpingHooks : public HookCallLog {
 public:
  std::function<void()> duringPump;
  int pumps = 0;
  bool busyCursor = false;
  bool playImage = false, stopImage = false;
  void PumpEvents() override {
    ++pumps;
    if (auto f = std::move(duringPump)) {
      duringPump = nullptr;
      f();
    }
  }
  // What a test runs inside the window's pauses, once each.
  std::function<void()> duringLanding, duringPauseBetween;
  std::vector<bool> busyInPauses;  // busy as each pause found it
  void AwaitLanding() override {
    HookCallLog::AwaitLanding();
    Pause(duringLanding);
  }
  void PauseBetweenComputerMoves() override {
    HookCallLog::PauseBetweenComputerMoves();
    Pause(duringPauseBetween);
  }
  Game* game = nullptr;
  void SetBusyCursor(bool on) override { busyCursor = on; }
  void SetAutoPlayImages(bool ply, bool stop) override {
    playImage = ply;
    stopImage = stop;
  }

 private:
  void Pause(std::function<void()>& during) {
    if (game) busyInPauses.push_back(game->busy);
    if (auto f = std::move(during)) {
      during = nullptr;
      f();
    }
  }
};

// A computer that behaves like the real ones towards busy: it sets busy, lets
// events run once, stops when busy was cleared meanwhile, and otherwise answers
// what the test's strategy says.
struct FakeComputer {
  static inline std::function<int(Game&, int kind, int p)> strategy;
  static inline int calls = 0;
  static inline int lastPlayer = 0;
  static inline int lastKind = 0;
  static int Choose(Game& g, int kind, int p) {
    ++calls;
    lastPlayer = p;
    lastKind = kind;
    g.busy = true;
    g.hooks().PumpEvents();
    if (!g.busy) return 999;  // stale: means nothing
    return strategy(g, kind, p);
  }
};

class TurnDriverTest : public ::testing::Test {
 protected:
  PumpingHooks ui;
  ListRandom noExchange{{0.9f}};
  Game g{&ui, &noExchange};

  void SetUp() override {
    ui.game = &g;
    FakeComputer::calls = 0;
    FakeComputer::strategy = [](Game&, int, int) { return 0; };
  }
  void Start(int sente, int gote, bool gap = true) {
    g.sente = static_cast<std::int16_t>(sente);
    g.gote = static_cast<std::int16_t>(gote);
    g.randomFirst = false;
    g.splitable = gap;
    g.StartGame();
    ui.calls.clear();
  }
  void Click(int col) { ClickPointer(g, PointerElement(col), FakeComputer::Choose); }
};

TEST_F(TurnDriverTest, HumanClickIsAnsweredByTheComputerAndPointersReturn) {
  Start(kHuman, kStrong);
  FakeComputer::strategy = [](Game&, int, int) { return 1; };
  Click(0);
  EXPECT_EQ(g.board.at(0, 0), 1);
  EXPECT_EQ(g.board.at(1, 0), 2);
  EXPECT_EQ(g.moveNo, 3);
  EXPECT_EQ(FakeComputer::lastPlayer, 2);
  EXPECT_EQ(FakeComputer::lastKind, kStrong);
  EXPECT_FALSE(g.busy);
  EXPECT_FALSE(ui.busyCursor);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back(), "ShowPointers");
  // The pass started at move 1: undo stays disabled; the next one enables it.
  EXPECT_FALSE(ui.undoEnabled);
  Click(-1);
  EXPECT_TRUE(ui.undoEnabled);
}

TEST_F(TurnDriverTest, ComputerFirstSeatAnswersOnEvenMoves) {
  Start(kMedium, kHuman);
  ASSERT_EQ(g.moveNo, 2);  // the opening box
  FakeComputer::strategy = [](Game&, int, int) { return -1; };
  Click(1);
  EXPECT_EQ(g.board.at(1, 0), 2);
  EXPECT_EQ(g.board.at(-1, 0), 1);
  EXPECT_EQ(FakeComputer::lastPlayer, 1);
  EXPECT_EQ(g.moveNo, 4);
}

TEST_F(TurnDriverTest, TwoHumansMakeOneMovePerClick) {
  Start(kHuman, kHuman);
  Click(0);
  EXPECT_EQ(g.moveNo, 2);
  Click(0);
  EXPECT_EQ(g.moveNo, 3);
  EXPECT_EQ(g.board.at(0, 1), 2);
  EXPECT_EQ(FakeComputer::calls, 0);
}

TEST_F(TurnDriverTest, ClicksWhileBusyChangeNothing) {
  Start(kHuman, kStrong);
  g.busy = true;
  g.pickedCol = 0;
  g.reachShown[1] = true;
  ui.reach[1] = true;
  ClickPointer(g, PointerElement(1), FakeComputer::Choose);
  ClickReachLabel(g, 1, FakeComputer::Choose);
  EXPECT_EQ(g.moveNo, 1);
  EXPECT_EQ(g.pickedCol, 0);
  EXPECT_TRUE(g.reachShown[1]);
  EXPECT_TRUE(ui.reach[1]);
  EXPECT_EQ(g.StackHeight(0) + g.StackHeight(1), 0);
}

TEST_F(TurnDriverTest, PointerClickDuringTheComputersChoiceIsIgnored) {
  Start(kHuman, kStrong);
  FakeComputer::strategy = [](Game&, int, int) { return 1; };
  ui.duringPump = [&] { Click(-1); };
  Click(0);
  EXPECT_EQ(g.moveNo, 3);
  EXPECT_EQ(g.StackHeight(-1), 0);
  EXPECT_EQ(FakeComputer::calls, 1);
}

TEST_F(TurnDriverTest, AbortedChoicePlacesNothingAndEndsThePass) {
  Start(kHuman, kStrong);
  // Undo, advice or a check clears busy while the computer pauses.
  ui.duringPump = [&] { g.busy = false; };
  Click(0);
  EXPECT_EQ(g.moveNo, 2);
  EXPECT_EQ(g.StackHeight(1) + g.StackHeight(-1) + g.StackHeight(2) + g.StackHeight(-2), 0);
  EXPECT_EQ(g.StackHeight(0), 1);
  EXPECT_EQ(FakeComputer::calls, 1);
  EXPECT_FALSE(g.busy);
}

TEST_F(TurnDriverTest, NewGameDuringTheChoiceLeavesTheNewGameUntouched) {
  Start(kHuman, kStrong);
  FakeComputer::strategy = [](Game&, int, int) { return 0; };
  ui.duringPump = [&] {
    // The new-game command, with a computer first seat this time.
    g.sente = kStrong;
    g.gote = kHuman;
    g.NewGameCommand();
  };
  Click(0);
  // Only the new game's opening box stands; the stale answer was not placed
  // and no reply was made for the side that is not to move.
  EXPECT_EQ(g.moveNo, 2);
  EXPECT_EQ(g.board.at(0, 0), 1);
  EXPECT_EQ(g.StackHeight(0), 1);
  EXPECT_EQ(FakeComputer::calls, 1);
}

TEST_F(TurnDriverTest, ComputerInTheFirstSeatChoosesInsteadOfPlayingPickedCol) {
  Start(kHuman, kHuman);
  Click(0);
  Click(0);
  ASSERT_EQ(g.moveNo, 3);
  // The seats change in the middle of the game: the first player is now 中.
  g.sente = kMedium;
  FakeComputer::strategy = [](Game&, int, int) { return -1; };
  Click(1);  // pickedCol 1 belongs to the human second seat, not to 中
  EXPECT_EQ(g.board.at(-1, 0), 1);
  EXPECT_EQ(g.StackHeight(1), 0);
  EXPECT_EQ(FakeComputer::lastPlayer, 1);
  EXPECT_EQ(g.moveNo, 4);
}

TEST_F(TurnDriverTest, ReachLabelWithAColumnOutsideTheRangePlacesNothing) {
  Start(kHuman, kHuman);
  g.winCol = static_cast<std::int16_t>(g.rightCol + 5);  // left there by a search
  ClickReachLabel(g, 1, FakeComputer::Choose);
  EXPECT_EQ(g.moveNo, 1);
  EXPECT_EQ(g.StackHeight(g.rightCol + 5), 0);
  EXPECT_TRUE(g.inPlay);
}

TEST_F(TurnDriverTest, RefusedComputerColumnBecomesTheNearestPlayableOne) {
  Start(kHuman, kStrong);
  FakeComputer::strategy = [](Game& game, int, int) {
    // Column 1 is full to the top row, where no real box may go.
    for (int h = 0; h <= kTopRow; ++h) game.board.Set(1, h, static_cast<Cell>(h % 4 < 2 ? 2 : 1));
    return 1;
  };
  Click(0);
  // Nearest to 1: 0 and 2 at the same distance, the left one wins.
  EXPECT_EQ(g.board.at(0, 1), 2);
  EXPECT_EQ(g.moveNo, 3);
}

TEST_F(TurnDriverTest, NoPlayableColumnEndsTheGameWithoutWinner) {
  Start(kHuman, kStrong, false);
  FakeComputer::strategy = [](Game& game, int, int) {
    for (int c = game.leftCol; c <= game.rightCol; ++c)
      for (int h = game.StackHeight(c); h <= kTopRow; ++h) game.board.Set(c, h, static_cast<Cell>((h / 2 + c + 100) % 2 + 1));
    return 0;
  };
  Click(0);
  EXPECT_FALSE(g.inPlay);
  EXPECT_EQ(g.Winner(), 0);
  EXPECT_EQ(g.results, Results{});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], "打てる列がありません。引き分けです。");
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back(), "SetGameOver 0") << "the game is over once its message is read";
  EXPECT_EQ(ui.Count("SetGameOver"), 1);
}

TEST(NearestPlayable, TiesGoLeftAndTheRangeBounds) {
  Game g;
  testing::SetPosition(g, -2, 2, {});
  EXPECT_EQ(NearestPlayable(g, 0), 0);
  EXPECT_EQ(NearestPlayable(g, 5), 2);
  EXPECT_EQ(NearestPlayable(g, -9), -2);
  for (int h = 0; h <= kTopRow; ++h) g.board.Set(0, h, 1);
  EXPECT_EQ(NearestPlayable(g, 0), -1);
}

// The range -4..4 drawn as a row, 'x' where a column is wanted. Every column
// outside the range is wanted too, and never found.
TEST(NearestColumn, LooksEitherWayOrOneWayAndStaysInTheRange) {
  struct Case {
    const char* row;
    int col;
    Toward toward;
    int expected;
  };
  const Case cases[] = {
      {"....x....", 0, Toward::kEitherSide, 0},   // col itself
      {"..x...x..", 0, Toward::kEitherSide, -2},  // a tie goes left
      {"...x..x..", 1, Toward::kEitherSide, 2},   // the nearer one
      {".........", 0, Toward::kEitherSide, kNoColumn},
      {"....x....", 0, Toward::kLeft, kNoColumn},  // col itself is left out
      {"....x....", 0, Toward::kRight, kNoColumn},
      {"x...x...x", 0, Toward::kLeft, -4},
      {"x...x...x", 0, Toward::kRight, 4},
      {"..x.x.x..", 4, Toward::kLeft, 2},
      {".x.....x.", -9, Toward::kRight, -3},  // from beyond the left end
      {".x.....x.", 9, Toward::kLeft, 3},     // from beyond the right end
      {".x.....x.", -9, Toward::kEitherSide, -3},
      {"x........", -4, Toward::kLeft, kNoColumn},
  };
  Game g;
  testing::SetPosition(g, -4, 4, {});
  for (const Case& k : cases) {
    const std::string row = k.row;
    auto wanted = [&](int c) { return c < -4 || c > 4 || row[c + 4] == 'x'; };
    EXPECT_EQ(NearestColumn(g, k.col, k.toward, wanted), k.expected) << row << " from " << k.col;
  }
}

TEST(HumanToMove, TheSeatOfTheSideToMoveDecides) {
  struct Case {
    SeatKind sente, gote;
    int moveNo;
    bool human;
  };
  const Case cases[] = {
      {kHuman, kWeak, 1, true},    {kHuman, kWeak, 2, false},   {kStrong, kHuman, 1, false},
      {kStrong, kHuman, 4, true},  {kHuman, kHuman, 7, true},   {kWeak, kMedium, 3, false},
  };
  for (const Case& k : cases) {
    Game g;
    g.sente = k.sente;
    g.gote = k.gote;
    g.moveNo = static_cast<std::int16_t>(k.moveNo);
    EXPECT_EQ(HumanToMove(g), k.human) << k.sente << " " << k.gote << " move " << k.moveNo;
  }
}

// Two computers: player 1 stacks column 0, player 2 plays column 2, so the
// first player completes four upright with move 7.
class AutoPlayTest : public TurnDriverTest {
 protected:
  void SetUp() override {
    TurnDriverTest::SetUp();
    FakeComputer::strategy = [](Game&, int, int p) { return p == 1 ? 0 : 2; };
    Start(kWeak, kStrong);
  }
};

TEST_F(AutoPlayTest, PlayImagePlaysOnUntilTheGameIsWon) {
  ClickPlayImage(g, FakeComputer::Choose);
  EXPECT_FALSE(g.inPlay);
  EXPECT_EQ(g.Winner(), 1);
  EXPECT_EQ(g.moveNo, 7);
  EXPECT_FALSE(g.autoPlay);
  EXPECT_FALSE(ui.playImage);
  EXPECT_FALSE(ui.stopImage);
  EXPECT_EQ(FakeComputer::calls, 6);
}

TEST_F(AutoPlayTest, StopImageLetsTheRunningPassFinishItsTwoMoves) {
  ui.duringPump = [&] { ClickStopImage(g); };
  ClickPlayImage(g, FakeComputer::Choose);
  EXPECT_TRUE(g.inPlay);
  EXPECT_EQ(g.moveNo, 4);
  EXPECT_FALSE(g.autoPlay);
  EXPECT_TRUE(ui.playImage);
  EXPECT_FALSE(ui.stopImage);
}

TEST_F(AutoPlayTest, PointerClickMakesOnePassAndHidesThePointers) {
  ClickPointer(g, PointerElement(-2), FakeComputer::Choose);
  EXPECT_EQ(g.moveNo, 4);
  EXPECT_EQ(g.StackHeight(-2), 0);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back(), "HidePointers");
}

TEST_F(AutoPlayTest, ReachLabelsFollowTheSecondPlayersMovesOnly) {
  ClickPointer(g, 100, FakeComputer::Choose);
  ClickPointer(g, 100, FakeComputer::Choose);
  // After move 5 player 1 has three upright in column 0, an immediate win,
  // but the labels were last computed after move 4 (two upright, no reach):
  // a first player's move of two computers does not refresh them.
  EXPECT_EQ(g.StackHeight(0), 3);
  EXPECT_FALSE(ui.reach[1]);
  ClickPointer(g, 100, FakeComputer::Choose);  // move 6 shows the reach, move 7 wins
  EXPECT_FALSE(g.inPlay);
  EXPECT_FALSE(ui.reach[1]);
}

class ReachTest : public TurnDriverTest {
 protected:
  void SetUp() override {
    TurnDriverTest::SetUp();
    Start(kHuman, kHuman, false);
    // 先手 three in a row on the ground (0, 1, 2), 後手 on top of 0 and 1.
    for (int col : {0, 0, 1, 1, 2}) Click(col);
  }
};

TEST_F(ReachTest, LabelsShowImmediateWinsOnlyWithTheDisplayOn) {
  ASSERT_EQ(g.moveNo, 6);
  EXPECT_TRUE(ui.reach[1]);
  EXPECT_FALSE(ui.reach[2]);
  ToggleReachDisplay(g);
  EXPECT_FALSE(g.showReach);
  EXPECT_FALSE(ui.reach[1]);
  EXPECT_FALSE(g.reachShown[1]);
  ToggleReachDisplay(g);
  EXPECT_TRUE(ui.reach[1]);
  EXPECT_EQ(g.winCol, 3);
}

TEST_F(ReachTest, ClickingTheLabelPlaysWinColForTheSideToMove) {
  ClickReachLabel(g, 1, FakeComputer::Choose);
  // 後手 blocks at column 3, the rightmost winning cell of 先手.
  EXPECT_EQ(g.board.at(3, 0), 2);
  EXPECT_EQ(g.moveNo, 7);
  EXPECT_FALSE(g.reachShown[1]);
}

// The first player's winning move between two humans ends the pass with the
// pointers hidden: a finished game takes no clicks, so it shows no arrows.
TEST_F(ReachTest, WinningMoveOfTwoHumansHidesTheLabelsAndThePointers) {
  g.winCol = -1;
  Click(-1);  // 後手 at -1 does not block column 3
  ui.calls.clear();
  Click(3);
  EXPECT_FALSE(g.inPlay);
  EXPECT_EQ(g.Winner(), 1);
  EXPECT_FALSE(ui.reach[1]);
  EXPECT_FALSE(ui.reach[2]);
  EXPECT_EQ(ui.Count("ShowPointers"), 0);
  EXPECT_GT(ui.Count("HidePointers"), 0);
}

TEST_F(TurnDriverTest, HumanWinAgainstTheComputerEndsThePass) {
  Start(kHuman, kWeak, false);
  FakeComputer::strategy = [](Game& game, int, int) { return game.leftCol; };
  for (int i = 0; i < 3; ++i) Click(0);
  ASSERT_EQ(g.StackHeight(0), 3);
  const int callsBefore = FakeComputer::calls;
  ui.calls.clear();
  Click(0);
  EXPECT_FALSE(g.inPlay);
  EXPECT_EQ(g.Winner(), 1);
  EXPECT_EQ(FakeComputer::calls, callsBefore);
  EXPECT_EQ(ui.Count("ShowPointers"), 0);
  EXPECT_FALSE(ui.reach[1] || ui.reach[2]);
}

// A chooser the game was wired with, as the program wires its own players;
// like them it sets busy when it starts.
struct WiredComputer {
  static inline int calls = 0;
  static int Choose(Game& g, int, int) {
    ++calls;
    g.busy = true;
    return 1;
  }
};

TEST_F(TurnDriverTest, TheWiredChooserAnswersUnlessTheClickBringsItsOwn) {
  Start(kHuman, kMedium);
  WiredComputer::calls = 0;
  g.seatChooser = WiredComputer::Choose;
  ClickPointer(g, PointerElement(0));
  EXPECT_EQ(WiredComputer::calls, 1);
  EXPECT_EQ(g.board.at(1, 0), 2);
  EXPECT_EQ(FakeComputer::calls, 0);
  Click(-1);
  EXPECT_EQ(WiredComputer::calls, 1);
  EXPECT_EQ(FakeComputer::calls, 1);
  EXPECT_EQ(g.board.at(0, 1), 2);
  EXPECT_EQ(g.moveNo, 5);
}

// A computer seat to move in a game wired with no chooser is a fault that
// checked builds stop at; otherwise that seat makes no move and the pass
// ends, so neither a click nor auto-play crashes or goes round for ever.
using TurnDriverDeathTest = TurnDriverTest;

TEST_F(TurnDriverDeathTest, AComputerSeatWithoutAChooserMakesNoMove) {
  Start(kHuman, kWeak);
  ASSERT_EQ(g.seatChooser, nullptr);
  EXPECT_DEBUG_DEATH(ClickPointer(g, PointerElement(0)), "wired with no chooser");
#ifdef NDEBUG
  EXPECT_EQ(g.board.at(0, 0), 1);
  EXPECT_EQ(g.moveNo, 2) << "the human's box stands and no answer follows";
  EXPECT_TRUE(g.inPlay);
  EXPECT_FALSE(g.busy);
  EXPECT_FALSE(ui.busyCursor);
#endif
}

TEST_F(TurnDriverDeathTest, AutoPlayWithoutAChooserEndsThePass) {
  Start(kWeak, kStrong);
  ASSERT_EQ(g.moveNo, 2);  // the opening box
  EXPECT_DEBUG_DEATH(ClickPlayImage(g), "wired with no chooser");
#ifdef NDEBUG
  EXPECT_EQ(g.moveNo, 2);
  EXPECT_TRUE(g.inPlay);
  EXPECT_FALSE(g.busy);
  EXPECT_FALSE(ui.busyCursor);
#endif
}

// The window's pauses: a box lands before a computer chooses, and in
// auto-play the computers' moves are paused between. Any command may run
// inside either; the driver then places nothing more for the game it paused.

std::size_t Position(const HookCallLog& hooks, const std::string& call) {
  return static_cast<std::size_t>(std::find(hooks.calls.begin(), hooks.calls.end(), call) - hooks.calls.begin());
}

TEST_F(TurnDriverTest, AHumansBoxLandsBeforeTheComputerStartsItsReply) {
  struct Case {
    int sente, gote, click;
    const char* human;     // the human's box
    const char* computer;  // the reply's box
  } cases[] = {
      {kHuman, kStrong, 0, "DrawBox 0 0 1", "DrawBox 1 0 2"},
      {kMedium, kHuman, 1, "DrawBox 1 0 2", "DrawBox 1 1 1"},  // after the opening box
  };
  for (const Case& c : cases) {
    Start(c.sente, c.gote);
    FakeComputer::calls = 0;
    FakeComputer::strategy = [](Game&, int, int) { return 1; };
    ui.busyInPauses.clear();
    // A click on a pointer while the box falls changes nothing.
    ui.duringLanding = [&] { Click(-1); };
    Click(c.click);
    const std::size_t human = Position(ui, c.human), landing = Position(ui, "AwaitLanding"),
                      reply = Position(ui, c.computer);
    ASSERT_LT(reply, ui.calls.size()) << c.computer;
    EXPECT_LT(human, landing);
    EXPECT_LT(landing, reply);
    EXPECT_EQ(ui.Count("AwaitLanding"), 1);
    EXPECT_EQ(ui.Count("PauseBetweenComputerMoves"), 0);
    EXPECT_EQ(ui.busyInPauses, std::vector<bool>{true}) << "busy while the window pauses";
    EXPECT_EQ(FakeComputer::calls, 1);
    EXPECT_EQ(g.StackHeight(-1), 0);
    EXPECT_FALSE(g.busy);
    EXPECT_EQ(ui.calls.back(), "ShowPointers");
  }
}

TEST_F(TurnDriverTest, TwoHumansAndAWinningMoveAreNotPaused) {
  Start(kHuman, kHuman);
  Click(0);
  Click(0);
  Start(kHuman, kWeak, false);
  FakeComputer::strategy = [](Game& game, int, int) { return game.leftCol; };
  for (int i = 0; i < 3; ++i) Click(0);
  ui.calls.clear();
  Click(0);  // four upright: no reply follows, so nothing waits for the box
  ASSERT_FALSE(g.inPlay);
  EXPECT_EQ(ui.Count("AwaitLanding"), 0);
}

TEST_F(AutoPlayTest, AutoPlayPausesBetweenEveryTwoComputerMoves) {
  ClickPlayImage(g, FakeComputer::Choose);
  ASSERT_EQ(g.moveNo, 7);
  ASSERT_EQ(FakeComputer::calls, 6);  // moves 2 to 7; the opening box was there before
  // Before each of the five choices that follow a move of this run: the box
  // lands, then the pause between the two computers' moves.
  std::vector<std::string> pauses;
  for (const std::string& call : ui.calls)
    if (call == "AwaitLanding" || call == "PauseBetweenComputerMoves") pauses.push_back(call);
  std::vector<std::string> expected;
  for (int i = 0; i < 5; ++i) {
    expected.push_back("AwaitLanding");
    expected.push_back("PauseBetweenComputerMoves");
  }
  EXPECT_EQ(pauses, expected);
}

TEST_F(AutoPlayTest, OnePassWithoutAutoPlayOnlyLetsTheBoxLand) {
  ClickPointer(g, PointerElement(0), FakeComputer::Choose);
  EXPECT_EQ(g.moveNo, 4);
  EXPECT_EQ(ui.Count("AwaitLanding"), 1);
  EXPECT_EQ(ui.Count("PauseBetweenComputerMoves"), 0);
}

// A command inside a pause; afterwards the driver must have placed nothing
// more and left busy cleared.
struct PauseCommand {
  const char* name;
  bool autoPlay;  // two computers on auto-play, else a human against 強
  bool inLanding;  // in AwaitLanding, else in PauseBetweenComputerMoves
  std::function<void(Game&)> command;
  int moveNo;       // afterwards
  int chooserCalls;  // in all
  int boxes;         // on the board afterwards
};

void PrintTo(const PauseCommand& c, std::ostream* os) { *os << c.name; }

class PauseCommandTest : public TurnDriverTest, public ::testing::WithParamInterface<PauseCommand> {};

TEST_P(PauseCommandTest, TheDriverStopsCleanlyAndPlacesNothingMore) {
  const PauseCommand& c = GetParam();
  FakeComputer::strategy = [](Game&, int, int p) { return p == 1 ? 0 : 2; };
  if (c.autoPlay) Start(kWeak, kStrong);
  else Start(kHuman, kStrong);
  std::function<void()>& slot = c.inLanding ? ui.duringLanding : ui.duringPauseBetween;
  slot = [&] { c.command(g); };
  if (c.autoPlay) ClickPlayImage(g, FakeComputer::Choose);
  else Click(0);
  EXPECT_EQ(g.moveNo, c.moveNo);
  EXPECT_EQ(FakeComputer::calls, c.chooserCalls);
  int boxes = 0;
  for (int col = g.leftCol; col <= g.rightCol; ++col) boxes += g.StackHeight(col);
  EXPECT_EQ(boxes, c.boxes);
  EXPECT_FALSE(g.busy);
  EXPECT_TRUE(g.inPlay);
  EXPECT_FALSE(slot) << "the command ran";
}

void NewGameOfAHumanAgainstStrong(Game& g) {
  g.sente = kHuman;
  g.gote = kStrong;
  g.cancel = false;
  g.NewGameCommand();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PauseCommandTest,
    ::testing::Values(
        // The human's box at move 1 has been placed; the reply has not begun.
        PauseCommand{"NewGameWhileTheBoxFalls", false, true, NewGameOfAHumanAgainstStrong, 1, 0, 0},
        PauseCommand{"UndoWhileTheBoxFalls", false, true, [](Game& g) { UndoMoves(g); }, 1, 0, 0},
        PauseCommand{"SeatsChangedToHumansWhileTheBoxFalls", false, true, [](Game& g) { g.gote = kHuman; }, 2, 0, 1},
        // Auto-play from the opening box: move 2 is placed, the pause comes
        // before move 3, within the pass: a stop lets the pair be played
        // out, as a stop while a computer thinks does.
        PauseCommand{"StopBetweenTheComputersMoves", true, false, [](Game& g) { ClickStopImage(g); }, 4, 2, 3},
        PauseCommand{"NewGameBetweenTheComputersMoves", true, false, NewGameOfAHumanAgainstStrong, 1, 1, 0},
        PauseCommand{"NewGameWhileAComputersBoxFalls", true, true, NewGameOfAHumanAgainstStrong, 1, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayTest, AStopBetweenTheComputersMovesEndsThePlayAsAPassEnds) {
  ui.duringPauseBetween = [&] { ClickStopImage(g); };
  ClickPlayImage(g, FakeComputer::Choose);
  EXPECT_FALSE(g.autoPlay);
  EXPECT_TRUE(ui.playImage);
  EXPECT_FALSE(ui.stopImage);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back(), "HidePointers") << "two computers: the pointers stay hidden";
  // The next click goes on from the move the stop left to make (a pass from
  // the first player's move makes three).
  ClickPointer(g, PointerElement(0), FakeComputer::Choose);
  EXPECT_EQ(g.moveNo, 6);
  EXPECT_EQ(g.StackHeight(0), 3);
}

TEST_F(TurnDriverTest, SeatsChangedToHumansDuringThePauseWaitForTheHumansClick) {
  Start(kHuman, kStrong);
  ui.duringLanding = [&] { g.gote = kHuman; };
  Click(0);
  EXPECT_EQ(FakeComputer::calls, 0);
  EXPECT_EQ(g.moveNo, 2);
  ASSERT_FALSE(ui.calls.empty());
  EXPECT_EQ(ui.calls.back(), "ShowPointers");
  Click(1);  // the second seat is a human's now
  EXPECT_EQ(g.board.at(1, 0), 2);
}


// A command that leaves auto-play on (undo, a new game of two computers) does
// inside a pause what it does inside a computer's choice: the paused move is
// not made, and auto-play goes on from what the command left.
TEST_F(AutoPlayTest, ACommandInAPauseActsAsInAComputersChoice) {
  const std::function<void(Game&)> commands[] = {
      [](Game& game) { UndoMoves(game); },
      [](Game& game) {
        game.cancel = false;
        game.NewGameCommand();
      },
  };
  for (const auto& command : commands) {
    struct Outcome {
      Board board;
      std::array<std::int16_t, kMaxMoves + 1> moveCols;
      int moveNo;
    };
    // Before move 3: in the pause between the computers' moves, or in the
    // pump of the choice of move 3.
    Outcome outcome[2];
    for (int inChoice = 0; inChoice < 2; ++inChoice) {
      Start(kWeak, kStrong);
      if (inChoice) {
        bool queued = false;
        FakeComputer::strategy = [&, queued](Game& game, int, int p) mutable {
          if (game.moveNo == 2 && !queued) ui.duringPump = [&] { command(g); };
          queued = queued || game.moveNo == 2;
          return p == 1 ? 0 : 2;
        };
      } else {
        ui.duringPauseBetween = [&] { command(g); };
      }
      ClickPlayImage(g, FakeComputer::Choose);
      outcome[inChoice] = {g.board, g.moveCols, g.moveNo};
      FakeComputer::strategy = [](Game&, int, int p) { return p == 1 ? 0 : 2; };
    }
    EXPECT_TRUE(outcome[0].board == outcome[1].board);
    EXPECT_EQ(outcome[0].moveCols, outcome[1].moveCols);
    EXPECT_EQ(outcome[0].moveNo, outcome[1].moveNo);
    EXPECT_FALSE(g.busy);
  }
}

}  // namespace
}  // namespace potoran
