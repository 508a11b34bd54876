// SPDX-License-Identifier: GPL-3.0-or-later
// Redo: the moves undo took back, played again in the same groups.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/turn_driver.h"
#include "record/move_history.h"
#include "record/record_file.h"

namespace potoran {
namespace {

// What a move and redo ask of the windows: every call that draws the board,
// fills the move list or labels the window, written down in order, and the
// state the windows are left in.
class RedoRecorder : public Hooks {
 public:
  std::vector<std::string> log;
  std::vector<std::string> history;
  std::map<std::pair<int, int>, int> picture;  // (col, h) -> player drawn there
  int moveNumber = -1;
  int turnLabel = 0;
  bool reach[3] = {};
  bool pointersShown = false;
  bool undoEnabled = false;
  bool redoEnabled = false;
  int redoChanges = 0;

  void DrawBox(int col, int h, int p) override {
    Log("DrawBox", col, h, p);
    picture[{col, h}] = p;
  }
  void EraseCell(int col, int h) override {
    Log("EraseCell", col, h);
    picture.erase({col, h});
  }
  void ClearView() override {
    Log("ClearView");
    picture.clear();
  }
  void MarkMove(int col, int h) override { Log("MarkMove", col, h); }
  void UnmarkMove(int col, int h) override { Log("UnmarkMove", col, h); }
  void RefreshView() override { Log("RefreshView"); }
  void CreatePointer(int col) override { Log("CreatePointer", col); }
  void SetMoveNumber(int n) override {
    Log("SetMoveNumber", n);
    moveNumber = n;
  }
  void SetTurnLabel(int p) override {
    Log("SetTurnLabel", p);
    turnLabel = p;
  }
  void AddHistoryEntry(int n, int col) override {
    const std::string text = Game::MoveListEntry(n, col);
    log.push_back("AddHistoryEntry " + text);
    history.push_back(text);
  }
  void RemoveHistoryEntry(int index) override { history.erase(history.begin() + index); }
  void ClearHistory() override { history.clear(); }
  // Which of these a pass or a redo calls last differs with the seats; what
  // they leave is compared.
  void SetReachLabel(int p, bool on) override { reach[p] = on; }
  void ShowPointers() override { pointersShown = true; }
  void HidePointers() override { pointersShown = false; }
  void SetUndoEnabled(bool on) override { undoEnabled = on; }
  void SetRedoEnabled(bool on) override {
    ++redoChanges;
    redoEnabled = on;
  }

 private:
  template <typename... Args>
  void Log(const char* what, Args... args) {
    std::string line = what;
    ((line += " " + std::to_string(args)), ...);
    log.push_back(line);
  }
};

// The computer seats play the columns of the script, by move number.
const std::vector<int>* script = nullptr;
int chooserCalls = 0;
int ScriptedChooser(Game& game, int /*seatKind*/, int /*p*/) {
  ++chooserCalls;
  game.busy = true;  // as every chooser does
  return (*script)[game.moveNo - 1];
}

// A game of the given seats played as the window plays it: the human's
// columns clicked, the computer's taken from the script, which holds every
// move (a computer first seat opens in column 0).
struct ScriptedGame {
  ScriptedGame(int sente, int gote, const std::vector<int>& moves, bool gap = true) : moves(moves) {
    script = &this->moves;
    game.sente = static_cast<std::int16_t>(sente);
    game.gote = static_cast<std::int16_t>(gote);
    game.splitable = gap;
    game.StartGame({.openingBox = true, .exchangeSeats = false});
    PlayOnTo(static_cast<int>(moves.size()) + 1);
  }

  // Clicks the human's columns of the script until move target is next.
  void PlayOnTo(int target) {
    script = &moves;
    while (game.inPlay && game.moveNo < target) {
      const int before = game.moveNo;
      ClickPointer(game, PointerElement(moves[game.moveNo - 1]), ScriptedChooser);
      ASSERT_TRUE(game.moveNo > before || !game.inPlay) << "the script's move " << before << " was not played";
    }
  }

  RedoRecorder hooks;
  Game game{&hooks};
  std::vector<int> moves;
};

// Everything a move leaves in the game and in the windows.
struct MoveState {
  explicit MoveState(const ScriptedGame& t)
      : board(t.game.board),
        marks(t.game.threatMap),
        left(t.game.leftCol),
        right(t.game.rightCol),
        moveNo(t.game.moveNo),
        moveCols(t.game.moveCols.begin(), t.game.moveCols.begin() + t.game.moveNo),
        history(t.hooks.history),
        picture(t.hooks.picture),
        reachShown(t.game.reachShown),
        reachLabels{t.hooks.reach[1], t.hooks.reach[2]},
        pointersShown(t.hooks.pointersShown),
        turnLabel(t.hooks.turnLabel),
        shownMoveNo(t.hooks.moveNumber) {}
  Board board;
  Grid<std::uint8_t> marks;
  int left, right, moveNo;
  std::vector<std::int16_t> moveCols;
  std::vector<std::string> history;
  std::map<std::pair<int, int>, int> picture;
  std::array<bool, 3> reachShown;
  std::array<bool, 2> reachLabels;
  bool pointersShown;
  int turnLabel, shownMoveNo;
};

void ExpectSameMoves(const MoveState& a, const MoveState& b, bool threatMap = true) {
  EXPECT_TRUE(a.board == b.board);
  if (threatMap) {
    EXPECT_TRUE(a.marks == b.marks);
  }
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.moveNo, b.moveNo);
  EXPECT_EQ(a.moveCols, b.moveCols);
  EXPECT_EQ(a.history, b.history);
  EXPECT_EQ(a.picture, b.picture);
  EXPECT_EQ(a.reachShown, b.reachShown);
  EXPECT_EQ(a.reachLabels, b.reachLabels);
  EXPECT_EQ(a.pointersShown, b.pointersShown);
  EXPECT_EQ(a.turnLabel, b.turnLabel);
  EXPECT_EQ(a.shownMoveNo, b.shownMoveNo);
}

struct SeatCase {
  const char* name;
  int sente, gote;
  bool gap;
  std::vector<int> moves;
  std::vector<int> groups;  // what each undo takes back, in turn
};

const SeatCase kSeatCases[] = {
    {"two humans, one at a time", kHuman, kHuman, true, {0, 1, -1, 2, 0, -2}, {1, 1, 1}},
    {"human against computer, two at a time", kHuman, kStrong, true, {0, 1, -1, 2, 0, -2}, {2, 2}},
    {"computer against human, two at a time", kMedium, kHuman, true, {0, 1, -1, 2, 0, -2, 1}, {2, 2}},
    // Back to move 1, where undo is no longer offered; redo offers it again.
    {"human against computer, back to the start", kHuman, kStrong, true, {0, 1, -1, 2}, {2, 2}},
    // The pointers stay hidden, as two computers leave them after a pair.
    {"two computers, stopped", kStrong, kWeak, true, {0, 1, -1, 2, 0, -2, 1}, {2, 2}},
    // 先手's three on the ground from move 5 on: its reach label goes with
    // the undo and comes back with the redo.
    {"two humans, a reach taken back and played again", kHuman, kHuman, true, {0, 0, 1, 1, 2, 3}, {1, 1}},
    {"gap mode off", kHuman, kWeak, false, {0, 1, -1, 2, 0, -2}, {2, 2}},
};

// Undo after undo, then redo after redo: the same groups come back, the
// latest first, until the position is the one before the first undo.
TEST(Redo, PlaysAgainInTheGroupsUndoTookBack) {
  for (const SeatCase& c : kSeatCases) {
    SCOPED_TRACE(c.name);
    ScriptedGame t(c.sente, c.gote, c.moves, c.gap);
    ASSERT_EQ(t.game.moveNo, static_cast<int>(c.moves.size()) + 1);
    const MoveState before(t);
    EXPECT_FALSE(CanRedo(t.game));

    for (int taken : c.groups) EXPECT_EQ(UndoMoves(t.game), taken);
    EXPECT_TRUE(CanRedo(t.game));
    EXPECT_TRUE(t.hooks.redoEnabled);
    const int undone = t.game.moveNo;

    const int calls = chooserCalls;
    for (auto g = c.groups.rbegin(); g != c.groups.rend(); ++g) {
      EXPECT_TRUE(CanRedo(t.game));
      EXPECT_EQ(RedoMoves(t.game), *g);
    }
    EXPECT_EQ(chooserCalls, calls);  // no computer started thinking
    EXPECT_FALSE(CanRedo(t.game));
    EXPECT_FALSE(t.hooks.redoEnabled);
    EXPECT_EQ(t.hooks.redoChanges, 2);  // on at the first undo, off at the last redo
    EXPECT_EQ(RedoMoves(t.game), 0);
    EXPECT_TRUE(t.hooks.undoEnabled);

    // The same position, move list and labels as before the first undo; the
    // threat map as after playing the moves again from where undo left it
    // (undo rebuilds it from the board).
    ExpectSameMoves(MoveState(t), before, false);
    ScriptedGame direct(c.sente, c.gote, c.moves, c.gap);
    for (std::size_t n = 0; n < c.groups.size(); ++n) UndoMoves(direct.game);
    ASSERT_EQ(direct.game.moveNo, undone);
    direct.PlayOnTo(static_cast<int>(c.moves.size()) + 1);
    ExpectSameMoves(MoveState(t), MoveState(direct));
  }
}

// What a redo asks of the windows is what the same moves, clicked after the
// same undo, ask of them.
TEST(Redo, AsksTheWindowsWhatPlayingTheMovesAsks) {
  for (const SeatCase& c : kSeatCases) {
    SCOPED_TRACE(c.name);
    ScriptedGame redone(c.sente, c.gote, c.moves, c.gap), played(c.sente, c.gote, c.moves, c.gap);
    const int taken = UndoMoves(redone.game);
    ASSERT_EQ(UndoMoves(played.game), taken);
    redone.hooks.log.clear();
    played.hooks.log.clear();

    ASSERT_EQ(RedoMoves(redone.game), taken);
    played.PlayOnTo(static_cast<int>(c.moves.size()) + 1);
    EXPECT_EQ(redone.hooks.log, played.hooks.log);
    ExpectSameMoves(MoveState(redone), MoveState(played));
    EXPECT_EQ(redone.game.pickedCol, played.game.pickedCol);
    EXPECT_FALSE(redone.game.busy);
  }
}

// Undo while the computer chooses takes back the human's move alone; redo
// puts it back, and the computer, to move again, waits as after the undo.
TEST(Redo, AfterAnUndoDuringTheComputersChoiceTheComputerWaits) {
  ScriptedGame t(kHuman, kStrong, {0, 1, -1, 2, 0, -2});
  t.game.PlayMove(1);  // the human's move 7; move 8 is the computer's
  t.game.busy = true;
  EXPECT_EQ(UndoMoves(t.game), 1);
  EXPECT_EQ(UndoMoves(t.game), 2);
  ASSERT_EQ(t.game.moveNo, 5);
  const int calls = chooserCalls;
  EXPECT_EQ(RedoMoves(t.game), 2);
  EXPECT_EQ(t.game.moveNo, 7);
  EXPECT_EQ(RedoMoves(t.game), 1);
  EXPECT_EQ(t.game.moveNo, 8);
  EXPECT_EQ(t.game.SideToMove(), 2);
  EXPECT_EQ(chooserCalls, calls);
  EXPECT_FALSE(t.game.busy);
  EXPECT_TRUE(t.hooks.pointersShown);
  EXPECT_FALSE(CanRedo(t.game));
}

// A redo while a computer is choosing stops that choice, as an undo does.
TEST(Redo, StopsAComputerThatIsChoosing) {
  ScriptedGame t(kHuman, kHuman, {0, 1, -1});
  UndoMoves(t.game);
  t.game.busy = true;
  EXPECT_EQ(RedoMoves(t.game), 1);
  EXPECT_FALSE(t.game.busy);
}

// Anything that is not a redo ends what can be redone.
TEST(Redo, EndsWithANewMoveANewGameARecordOrOtherConditions) {
  struct Case {
    const char* name;
    void (*act)(Game&);
  } cases[] = {
      {"the move redo would play", [](Game& g) { g.PlayMove(g.redo.columns[g.moveNo]); }},
      {"another move", [](Game& g) { g.PlayMove(-1); }},
      {"a new game", [](Game& g) { g.NewGameCommand(); }},
      {"retry", [](Game& g) { g.RetryCommand(); }},
      {"a record opened", [](Game& g) { ReplayRecord(g, Record{true, kHuman, kHuman, {0, 1}}); }},
      {"the seats changed", [](Game& g) { g.gote = kWeak; }},
      {"gap mode changed", [](Game& g) { g.splitable = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedGame t(kHuman, kHuman, {0, 1, 2, -1, 0});
    UndoMoves(t.game);
    UndoMoves(t.game);
    ASSERT_TRUE(CanRedo(t.game));
    c.act(t.game);
    EXPECT_FALSE(CanRedo(t.game));
    const int moveNo = t.game.moveNo;
    const Board board = t.game.board;
    EXPECT_EQ(RedoMoves(t.game), 0);
    EXPECT_EQ(t.game.moveNo, moveNo);
    EXPECT_TRUE(t.game.board == board);
    EXPECT_FALSE(t.hooks.redoEnabled);
    EXPECT_EQ(t.hooks.redoChanges, 2);  // on, then off once
  }
}

// A finished game keeps nothing to redo: its undo is no longer offered.
TEST(Redo, NothingToRedoAtTheStartOrAfterAWin) {
  ScriptedGame t(kHuman, kHuman, {});
  EXPECT_FALSE(CanRedo(t.game));
  EXPECT_EQ(RedoMoves(t.game), 0);
  EXPECT_EQ(UndoMoves(t.game), 0);  // at move 1: nothing taken back, nothing to redo
  EXPECT_FALSE(CanRedo(t.game));
  EXPECT_EQ(t.hooks.redoChanges, 0);

  ScriptedGame won(kHuman, kHuman, {0, 1, 0, 1, 0, 1, 0});  // four upright in column 0
  ASSERT_FALSE(won.game.inPlay);
  EXPECT_FALSE(CanRedo(won.game));
}

}  // namespace
}  // namespace potoran
