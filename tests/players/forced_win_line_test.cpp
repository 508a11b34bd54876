// SPDX-License-Identifier: GPL-3.0-or-later
// The line of a forced win that the immediate-win check shows: every line is
// judged by the board's rules alone (forced_line_checker.h), and working it
// out leaves the game exactly as a plain check leaves it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "players/advice.h"
#include "players/choosers.h"
#include "core/memo_table.h"
#include "tests/players/forced_line_checker.h"

namespace potoran {
namespace {

using testing::IsForcedWin;
using testing::LineTraits;
using testing::ReplayLineMoves;

// What a check shows the player: its messages, the busy cursor, the faces.
class CheckRecorder : public Hooks {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override {
    messages.push_back(text + " / " + title);
  }
  void SetBusyCursor(bool on) override { cursor.push_back(on); }
  void FaceCtrl(int id) override {
    Hooks::FaceCtrl(id);
    faces.push_back(id);
  }
  void ShowPointers() override { pointers.push_back(true); }
  void HidePointers() override { pointers.push_back(false); }
  std::vector<std::string> messages;
  std::vector<bool> cursor;
  std::vector<int> faces;
  std::vector<bool> pointers;
};

std::vector<int> Columns(const std::string& list) {
  std::vector<int> columns;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) columns.push_back(std::stoi(item));
  return columns;
}

// Everything of a game that a check, a search or a chooser may leave behind.
struct EngineState {
  explicit EngineState(const Game& g)
      : board(g.board),
        marks(g.threatMap),
        memo(std::make_unique<MemoTable>(*g.memo)),
        left(g.leftCol),
        right(g.rightCol),
        winCol(g.winCol),
        replyCol(g.replyCol),
        pickedCol(g.pickedCol),
        searchDepth(g.searchDepth),
        moveNo(g.moveNo),
        doubleList(g.doubleList),
        moveCols(g.moveCols),
        busy(g.busy),
        inPlay(g.inPlay),
        forcedWinCalls(g.stats.forcedWinCalls),
        makesFourCalls(g.stats.makesFourCalls) {}

  Board board;
  Grid<std::uint8_t> marks;
  std::unique_ptr<MemoTable> memo;
  int left, right, winCol, replyCol, pickedCol, searchDepth, moveNo;
  std::array<std::int16_t, kDoubleListSize> doubleList;
  std::array<std::int16_t, kMaxMoves + 1> moveCols;
  bool busy, inPlay;
  std::uint64_t forcedWinCalls, makesFourCalls;
};

void ExpectSameState(const EngineState& a, const EngineState& b) {
  EXPECT_TRUE(a.board == b.board);
  EXPECT_TRUE(a.marks == b.marks);
  EXPECT_TRUE(*a.memo == *b.memo);
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.winCol, b.winCol);
  EXPECT_EQ(a.replyCol, b.replyCol);
  EXPECT_EQ(a.pickedCol, b.pickedCol);
  EXPECT_EQ(a.searchDepth, b.searchDepth);
  EXPECT_EQ(a.moveNo, b.moveNo);
  EXPECT_EQ(a.doubleList, b.doubleList);
  EXPECT_EQ(a.moveCols, b.moveCols);
  EXPECT_EQ(a.busy, b.busy);
  EXPECT_EQ(a.inPlay, b.inPlay);
  EXPECT_EQ(a.forcedWinCalls, b.forcedWinCalls);
  EXPECT_EQ(a.makesFourCalls, b.makesFourCalls);
}

// A position twice: one game gets the check with its line, the other the
// plain check, and from then on both must be alike in everything.
struct TwinGames {
  TwinGames(const std::vector<int>& moves, bool gap) {
    ReplayLineMoves(withLine, moves, gap);
    ReplayLineMoves(plain, moves, gap);
  }
  CheckRecorder lineHooks, plainHooks;
  ListRandom lineRandom{{0.3f, 0.6f, 0.9f}}, plainRandom{{0.3f, 0.6f, 0.9f}};
  Game withLine{&lineHooks, &lineRandom};
  Game plain{&plainHooks, &plainRandom};
};

struct LineCase {
  const char* name;
  const char* moves;
  bool gap;
  const char* message;
  LineTraits least;  // what the line must at least go through
};

// Positions from the computer players' own games, checked on a fresh game.
const LineCase kLineCases[] = {
    // Two threats at once on the ground: either block loses.
    {"open two", "0,0,1,1", true, "詰みます", {0, 1, 1}},
    {"chain ending in a stacked threat, gap off", "0,1,1,0,2,0,2,1,2,2,-1,1,-1", false, "詰みます", {}},
    {"stacked threat", "0,0,0,1,1,2,1,3,4,2", true, "詰みます", {}},
    {"wide range, gap off", "0,-1,-2,-1,-3,-1,-1,0,-4,-5,-3,0,0,-6,0,-7,-8,-6,-1,-6,-6,-4,-9,1,-10,-11,-9,-4,-9,-9,-6,-12,1,-13,-14,-12,1,-12,-12,1,1",
     false, "詰みます", {0, 0, 1}},
    // A block that threatens in its turn, answered by the winner's block.
    {"counter-threat, gap off", "0,0,-1,1,-2,-3,-1,1,-1,-1,-2,-3,2,0,0", false, "詰みます", {1, 1, 1}},
    {"34 columns, two counter-threats",
     "0,-1,1,-2,2,3,1,-3,-4,-2,1,1,-5,-2,-2,4,-6,-7,-5,5,6,4,-5,-5,7,4,4,-8,8,9,7,-9,-10,-8,7,7,-2,-8,-8,10,-2,-2,"
     "4,11,12,10,4,4,9,10,10,8,6,11,13,4,13,12,10,1,-11,-2,-12,-13,-11,-5,-11,-11,-8,-14,-8,-8,11,-15,-16,9,-16,-14",
     true, "詰みます", {2, 0, 1}},
    // The opponent's move that makes two threats at once.
    {"opponent's double threat, gap off", "0,0,1,-1,2,3,0,-1", false, "敵の即詰みあり", {0, 1, 1}},
    {"opponent's double threat widening both sides", "0,0,1", true, "敵の即詰みあり", {0, 2, 1}},
    {"opponent's chain, gap off", "0,1,-1,-2,0,0,-1,1", false, "敵の即詰みあり", {0, 1, 1}},
    // The opponent's chain runs on into the columns its own moves open.
    {"opponent's chain into the columns it opens", "0,0,0,-1,0,-1,0,0,-1,-2,-1", true, "敵の即詰みあり", {0, 1, 0}},
    {"opponent's chain, two other replies", "0,2,3,3,1,2,-1,-2,0,1,0,0,-1,1", true, "敵の即詰みあり", {0, 0, 2}},
    {"39 columns, opponent's chain with counter-threats",
     "0,-1,1,-2,2,3,1,-3,-4,-2,1,1,-5,-2,-2,4,-6,-7,-5,5,6,4,-5,-5,7,4,4,-8,8,9,7,-9,-10,-8,7,7,-2,-8,-8,10,-2,-2,"
     "4,11,12,10,4,4,9,10,10,8,6,11,13,4,13,12,10,1,-11,-2,-12,-13,-11,-5,-11,-11,-8,-14,-8,-8,11,-15,-16,9,-16,-14,"
     "-16,-16,-17,12,14,15,-18,-19,14",
     true, "敵の即詰みあり", {2, 1, 1}},
    {"long game, 17 columns, gap off",
     "0,0,-1,1,-2,-3,-1,-1,-2,-1,0,-3,-4,-3,-3,-2,-2,-2,1,-1,-1,-3,-2,-3,-2,0,0,0,1,1,1,1,0,-1,-2,-2,-3,-3,0,1,1,-1,"
     "-1,2,-1,3,4,-3,0,0,1,4,-1,-1,-2,-2,-3,-3,1,1,0,4,4,-2,0,3,3,3,3,3,4,4,4,4,-2,-3,4,-3,-3,-1,1,1,1,3,3,3,3,0,0,"
     "4,3,3,4,-2,4,3,-5,4,-6,-7,-5,-5,-6,-7,-5,-6,-6,-7,-7,-5,-6,-6,-6,-5,-6,-8,-5,-9,-10,-5,-9,-9,-9,-10,-5,-10",
     false, "敵の即詰みあり", {0, 1, 1}},
};

TEST(ForcedWinLine, EveryLineIsAForcedWinByTheRules) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> moves = Columns(c.moves);
    TwinGames t(moves, c.gap);
    const int p = t.withLine.SideToMove();

    const CheckFinding finding = ImmediateWinCheckWithLine(t.withLine);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(ImmediateWinCheck(t.plain), c.message);
    const bool own = finding.message == "詰みます";
    EXPECT_EQ(finding.kind, own ? CheckKind::kForcedWin : CheckKind::kOpponentForcedWin);

    LineTraits traits;
    EXPECT_TRUE(IsForcedWin(moves, c.gap, finding.line, own ? p : 3 - p, !own, &traits));
    EXPECT_GE(traits.counterThreats, c.least.counterThreats);
    EXPECT_GE(traits.widenings, c.least.widenings);
    EXPECT_GE(traits.otherReplies, c.least.otherReplies);

    // Nothing of the game differs from the plain check, not even what it
    // showed, and the searches that follow answer alike.
    ExpectSameState(EngineState(t.withLine), EngineState(t.plain));
    EXPECT_EQ(t.lineHooks.messages, t.plainHooks.messages);
    EXPECT_EQ(t.lineHooks.cursor, t.plainHooks.cursor);
    EXPECT_EQ(t.lineHooks.faces, t.plainHooks.faces);
    EXPECT_EQ(t.lineHooks.pointers, t.plainHooks.pointers);
    EXPECT_EQ(ChooseStrong(t.withLine, p), ChooseStrong(t.plain, p));
    EXPECT_EQ(ImmediateWinCheckWithLine(t.withLine).message, ImmediateWinCheck(t.plain));
    ExpectSameState(EngineState(t.withLine), EngineState(t.plain));
    EXPECT_EQ(t.lineHooks.faces, t.plainHooks.faces);
  }
}

// Two boxes of 先手 side by side on the ground, 後手's on top: a third box
// on either side makes two threats, the one on the left is found first.
TEST(ForcedWinLine, TheOpenTwoMoveByMove) {
  Game g;
  ReplayLineMoves(g, {0, 0, 1, 1}, true);
  const ForcedLine expected = {{-1, 0, 1, 0}, {-2, 0, 2, 1}, {2, 0, 1, 0}};
  EXPECT_EQ(ImmediateWinCheckWithLine(g).line, expected);
}

// "勝てます" gives the one move that wins, the leftmost; the other two
// messages give no line.
TEST(ForcedWinLine, OtherFindingsGiveTheWinningMoveOrNothing) {
  struct Case {
    std::vector<int> moves;
    const char* message;
    CheckKind kind;
    ForcedLine line;
  } cases[] = {
      // 先手 has three on the ground from 0 to 2: -1 and 3 both win.
      {{0, 0, 1, 1, 2, 2}, "勝てます", CheckKind::kWinNow, {{-1, 0, 1, 0}}},
      {{0, 0, 1, 1, 2}, "敵リーチ", CheckKind::kOpponentReach, {}},
      {{0}, "ありません", CheckKind::kNothing, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Game g;
    ReplayLineMoves(g, c.moves, true);
    const CheckFinding finding = ImmediateWinCheckWithLine(g);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.kind, c.kind);
    EXPECT_EQ(finding.line, c.line);
  }
}

// Where the search's finding cannot be played out with real moves there is
// no line rather than a wrong one.
TEST(ForcedWinLine, NoLineWhereRealMovesCannotFollowTheSearch) {
  struct Case {
    const char* name;
    const char* moves;
    const char* message;
  } cases[] = {
      // The range reaches column -29: the move the check found lets the
      // opponent in is one into column -29, which would widen the range past
      // the board's storage, so no box may go there.
      {"the edge of the board",
       "0,1,-2,2,-1,-3,-1,3,4,2,-1,-1,5,2,2,-4,6,7,5,-5,-6,-4,5,5,-7,-4,-4,5,-8,-9,-7,5,5,-10,-7,-7,-4,-11,-12,-10,"
       "-4,-4,-12,-10,-10,-4,-12,-12,-13,-4,-4,-7,-14,-15,5,-7,-7,-16,5,5,-7,-17,-18,-16,-7,-7,-19,-16,-16,8,-20,-21,"
       "-19,9,10,8,-19,-19,-10,8,8,10,-10,-10,-16,-1,-16,-16,2,-1,-1,-22,2,2,-1,-23,-24,-22,-1,-1,-25,-22,-22,-10,-26,"
       "-27",
       "敵の即詰みあり"},
      // Move 186: the chain the check found runs past move 200, where the
      // game ends without a winner.
      {"the end of the record",
       "0,-2,-1,-3,1,2,0,-4,-5,-3,0,0,-6,-3,-3,3,-7,-8,-6,4,5,3,-6,-6,6,3,3,0,7,8,6,0,0,9,6,6,0,10,11,9,0,0,11,9,9,6,"
       "11,11,12,6,6,-6,13,14,3,-6,-6,15,3,3,-6,16,17,15,-6,-6,6,15,15,3,6,6,-3,3,3,11,-3,-3,18,11,11,-3,19,20,18,-3,"
       "-3,21,18,18,11,22,23,21,11,11,9,21,21,18,9,9,24,18,18,-9,25,26,24,-10,-11,-9,24,24,18,-9,-9,24,18,18,15,24,24,"
       "9,15,15,-12,9,9,15,-13,-14,-12,15,15,-15,-12,-12,-9,-16,-17,-15,-9,-9,-18,-15,-15,-12,-19,-20,-18,-12,-12,-9,"
       "-18,-18,24,-9,-9,-21,24,24,-12,-22,-23,-21,-12,-12,-20,-21,-21,-19,-17,-22,-22,-20,-21,-22,-22,-23,-22,-24,-24,"
       "-23,21",
       "詰みます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    ReplayLineMoves(g, Columns(c.moves), true);
    const CheckFinding finding = ImmediateWinCheckWithLine(g);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_TRUE(finding.line.empty());
  }
}

// A finished game has no line to play: PlayMove takes no more moves.
TEST(ForcedWinLine, AFinishedGameHasNoLine) {
  Game g;
  ReplayLineMoves(g, {0, 0, 1, 1, 2, 2, 3}, true);
  ASSERT_FALSE(g.inPlay);
  const int opening[] = {-1};
  EXPECT_TRUE(ForcedWinLine(g, opening).empty());
  EXPECT_TRUE(ForcedWinLineAfter(g, {}).empty());
  EXPECT_TRUE(WinNowLine(g).empty());
}

// Over the computer players' games in both modes, the memo filled by their
// searches: every line found is a forced win, and the game with the line
// search plays on exactly as its twin with the plain check.
TEST(ForcedWinLine, SelfPlayLinesAreForcedWinsAndChangeNothing) {
  int lines = 0, opponentLines = 0;
  for (bool gap : {true, false}) {
    for (int n = 0; n < 18; ++n) {
      SCOPED_TRACE(::testing::Message() << "gap " << gap << ", game " << n);
      TwinGames t({}, gap);
      TwisterRandom lineRandom(300u + n), plainRandom(300u + n);
      t.withLine.SetRandom(&lineRandom);
      t.plain.SetRandom(&plainRandom);
      for (Game* g : {&t.withLine, &t.plain}) {
        g->sente = static_cast<std::int16_t>(1 + n % 3);
        g->gote = static_cast<std::int16_t>(1 + n / 3 % 3);
        g->StartGame({.openingBox = true, .exchangeSeats = false});
      }
      std::vector<int> moves = {0};
      while (t.withLine.inPlay) {
        const int p = t.withLine.SideToMove();
        const CheckFinding finding = ImmediateWinCheckWithLine(t.withLine);
        ASSERT_EQ(finding.message, ImmediateWinCheck(t.plain)) << "move " << moves.size() + 1;
        if (!finding.line.empty() && finding.kind != CheckKind::kWinNow) {
          const bool own = finding.kind == CheckKind::kForcedWin;
          ASSERT_TRUE(IsForcedWin(moves, gap, finding.line, own ? p : 3 - p, !own))
              << "move " << moves.size() + 1 << " after " << ::testing::PrintToString(moves);
          ++lines;
          if (!own) ++opponentLines;
        }
        const int kind = p == 1 ? t.withLine.sente : t.withLine.gote;
        const int col = ChooseForSeat(t.withLine, kind, p);
        ASSERT_EQ(col, ChooseForSeat(t.plain, kind, p));
        t.withLine.busy = t.plain.busy = false;
        ExpectSameState(EngineState(t.withLine), EngineState(t.plain));
        if (::testing::Test::HasFailure()) return;
        if (!t.withLine.IsPlayable(col)) break;  // the storage edge: the turn driver's concern
        t.withLine.PlayMove(col);
        t.plain.PlayMove(col);
        moves.push_back(col);
      }
    }
  }
  EXPECT_GT(lines, 100);
  EXPECT_GT(opponentLines, 50);
}

}  // namespace
}  // namespace potoran
