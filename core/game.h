// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one program run: the board and its range, the threat map, the
// seats and settings, the move record, the results, and the registers and memo
// of the searches. Every engine operation works on one Game object; there are
// no globals, so tests may create as many games as they like.
//
// The board rules (board_rules.h), the threat map (threat_map.cpp) and the
// course of a game (game_flow.cpp) are members; the searches and the computer
// players are free functions over a Game in search/ and players/.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/board.h"
#include "core/grid.h"
#include "core/hooks.h"
#include "core/random_source.h"
#include "core/results.h"
#include "core/seat_chooser.h"
#include "core/storage_limits.h"

namespace potoran {

struct MemoTable;  // core/memo_table.h

// Seat kinds.
enum SeatKind : int { kHuman = 0, kWeak = 1, kMedium = 2, kStrong = 3 };
extern const char* const levelNames[4];  // "人間", "弱", "中", "強"
// The name of a seat kind as the player reads it (levelNames translated).
std::string LevelName(int kind);

// Threat-map marks.
enum Mark : std::uint8_t {
  kMarkNone = 0,
  // 1, 2: threat mark of player 1, 2; 4, 5: stacked mark (player + 3).
  kMarkShared = 3,
  kMarkOccupied = 6,
  kMarkDead = 8,
};

// The tallest stack of the range and the height the strong player weighs it
// against (Game::TallestStacks).
struct HeightRecords {
  int top;
  int runnerUp;
};

// A range of columns, left..right.
struct Bounds {
  int left;
  int right;
};

// Whose widening: a real move's (WidenBounds) or a search's trial box's
// (TrialWiden). They differ in one position only, see WidenedBounds.
enum class Widening { kRealMove, kTrialBox };

// How a move reaches the board: played in the game, or replayed from a record.
// The end of a replayed game shows the finished game (its winning line, the
// review) but no message, and counts no result.
enum class MoveSource { kPlay, kReplay };

struct StartOptions {
  bool openingBox = true;     // a computer first seat drops its box in column 0
  bool exchangeSeats = true;  // with randomFirst, exchange the seats at random
};

inline constexpr int kDoubleListSize = 21;

// Work counters of the searches; the engine tool's bench reports them.
struct SearchStats {
  std::uint64_t forcedWinCalls = 0;  // SearchForcedWin
  std::uint64_t makesFourCalls = 0;  // MakesFour
};
inline constexpr std::int16_t kListEnd = 100;  // closes doubleList

// The moves undo took back, which redo plays again (record/move_history.h):
// one group per undo, played again in the same groups, the latest first.
struct RedoStack {
  std::array<std::int16_t, kMaxMoves + 1> columns = {};  // by move number, as moveCols
  std::array<std::uint8_t, kMaxMoves> groups = {};        // moves per undo, the latest last
  int groupCount = 0;
  // The seats and the gap mode of the undos: redo replays only under them.
  std::int16_t sente = 0, gote = 0;
  bool splitable = true;
  bool replaying = false;  // redo's own moves do not end it
};

class Game {
 public:
  // hooks and random may be null: the game then uses do-nothing hooks and a
  // clock-seeded generator of its own. Neither is owned.
  explicit Game(Hooks* hooks = nullptr, RandomSource* random = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // ---- Board and rules (board_rules.h / board_rules.cpp) ----
  // How many columns beside a cell a line of four through it reaches: a box
  // changes the winning cells of no column farther away.
  static constexpr int kLineReach = 3;
  Board board;
  std::int16_t lineTable[14][6] = {};
  std::int16_t leftCol = 0, rightCol = 0;
  std::int16_t winCol = 0;     // column of the last winning landing cell found
  std::int16_t pickedCol = 0;  // the column a human chose for the next move

  void FillLineTable();
  int StackHeight(int col) const;
  bool MakesFour(int col, int h) const;
  // Whether a box v in (col, h) would complete four: MakesFour as if the cell
  // held v, without writing it.
  bool MakesFourWith(int col, int h, Cell v) const;
  bool WouldMakeFour(int col, int h, int p) const;  // MakesFourWith for a box of p, 1 or 2
  int CountReach(int p);
  // CountReach(p) where it can differ from a position without any immediate
  // win of p over the range before (and one column beyond each end) only by
  // boxes in col and the range they have widened.
  int CountReachNear(int p, int col, Bounds before);
  // Counts the four-in-a-row tests of a CountReach that found that many
  // winning landing cells: one for each column it scans (the range and one
  // beyond each end) and one above each of them.
  void CountReachTests(int found) { stats.makesFourCalls += static_cast<std::uint64_t>(rightCol - leftCol + 3 + found); }
  void TrialWiden(int col);
  void WidenBounds(int col);
  int MaxHeight() const;
  HeightRecords TallestStacks() const;
  double AverageHeight() const;
  // The average AverageHeight gives for stacks summing to sum over a range
  // span columns wide (rightCol - leftCol).
  static double StackAverage(int sum, int span) {
    return span == 0 ? static_cast<double>(sum) : static_cast<double>(sum) / span;
  }

  // The range a box in col widens the current one to, without changing
  // anything: the one widening rule that WidenBounds and TrialWiden apply.
  Bounds WidenedBounds(int col, Widening kind = Widening::kRealMove) const;
  // Whether a real box may go into col now: inside the range, below the top
  // row, and not widening the range past the storage. Every real move (clicks,
  // computer choices, records, the tool) passes this one test.
  bool IsPlayable(int col) const;

  // ---- Threat map (threat_map.cpp) ----
  Grid<std::uint8_t> threatMap;
  // UpdateThreats marks cells at most this many columns beside the box and
  // rows above it, as far as a line of four reaches (besides the column
  // summaries and the dead cells up to the top row).
  static constexpr int kThreatReach = kLineReach;
  int UpdateThreats(int col, int h, int p);
  // The columns in which UpdateThreats has written marks since the set was
  // last emptied, by column - kStoreMinCol: where an evaluation that tries
  // boxes need look again.
  ColumnSet markedColumns = {};
  bool ColumnMarked(int col) const {
    const int i = col - kStoreMinCol;
    return (markedColumns[i / 64] >> (i % 64) & 1) != 0;
  }
  void SpreadDeadCells();
  int ThreatScore(int p);
  // One column's share of ThreatScore(p), top being the tallest stack's height.
  int ColumnThreatScore(int col, int p, int top) const { return ColumnThreatScore(col, p, top, StackHeight(col)); }
  // The same for the column's stack as if it were height boxes tall (its
  // landing cell at height), with the marks as they stand.
  int ColumnThreatScore(int col, int p, int top, int height) const;
  // ColumnThreatScore(col, x, top + t, height) for both players x and t = 0
  // and 1 (the top one height higher), from one pass up the column:
  // result[x - 1][t].
  std::array<std::array<int, 2>, 2> ColumnThreatScores(int col, int top, int height) const;
  void RebuildThreats();

  // ---- Seats, settings, game in progress (game_flow.cpp) ----
  std::int16_t sente = kHuman;
  std::int16_t gote = kHuman;  // both seats human until the first dialog says otherwise
  bool randomFirst = true;
  bool splitable = true;
  bool showReach = true;
  bool cancel = false;

  std::int16_t moveNo = 1;
  std::array<std::int16_t, kMaxMoves + 1> moveCols = {};
  bool inPlay = false;
  bool busy = false;
  std::array<bool, 3> reachShown = {};  // indexed by player code 1, 2
  bool autoPlay = false;

  Results results;

  // What undo took back. A new move and a new game end it (PlaceBox,
  // StartGame); so must changed conditions of the game.
  RedoStack redo;
  void ForgetRedo() {
    if (redo.groupCount == 0) return;
    redo.groupCount = 0;
    hooks().SetRedoEnabled(false);
  }

  // The start-up steps that belong to the engine: the line table, the memo
  // cursors, the defaults. The window runs the new-game command after it.
  void StartUp();
  void StartGame(StartOptions options = {});
  void PlaceBox(int p, int col, MoveSource source = MoveSource::kPlay);
  // Ends the game; with hasWinner false (the move record is full) no face
  // reacts and no result is tallied by the caller.
  void EndGame(bool hasWinner = true);
  void RecordResult(int w, int l);

  // The new-game command once its dialog has closed: the dialog has set the
  // seats, the settings and cancel.
  void NewGameCommand();
  void RetryCommand();

  // "Placing a column" for the side to move: WidenBounds, moveCols, PlaceBox.
  // Refuses (returns false, changes nothing) a column that IsPlayable rejects
  // or a move when no game is in play.
  bool PlayMove(int col, MoveSource source = MoveSource::kPlay);

  // Player to move by the move number: 1 when odd, 2 when even.
  int SideToMove() const { return moveNo % 2 == 1 ? 1 : 2; }
  // The winner of a finished game (0 while in play or when nobody won).
  int Winner() const { return winner_; }
  // The number of the move that ended a finished game, by four in a row or as
  // move 200; 0 while in play, and when the game ended because no column took
  // a box any more (moveNo is then already the next move's number).
  int FinalMove() const { return finalMove_; }
  // The move-list line of move n in column col.
  static std::string MoveListEntry(int n, int col);
  std::string StatusText() const;

  // ---- Search registers (search/) ----
  std::int16_t replyCol = 0;
  std::array<std::int16_t, kDoubleListSize> doubleList = {};
  // The one threat each move of doubleList makes, by the same index.
  std::array<std::int16_t, kDoubleListSize> doubleThreats = {};
  std::int16_t searchDepth = 0;
  std::unique_ptr<MemoTable> memo;  // allocated once, never cleared by a new game
  mutable SearchStats stats;

  // ---- Services ----
  // The chooser of the computer seats, given by whoever wires the game; the
  // turn driver uses it when it is passed none. Null until then.
  SeatChooser seatChooser = nullptr;
  Hooks& hooks() { return *hooks_; }
  RandomSource& random() { return *random_; }
  void SetHooks(Hooks* h) { hooks_ = h ? h : &noHooks_; }
  void SetRandom(RandomSource* r) { random_ = r ? r : ownRandom_.get(); }

 private:
  int ScanReach(int p, int first, int last, int& count);
  void ClearThreatMap();
  void MarkDeadFrom(int col, int h);

  Hooks noHooks_;
  std::unique_ptr<RandomSource> ownRandom_;
  Hooks* hooks_;
  RandomSource* random_;
  int winner_ = 0;
  int finalMove_ = 0;
};

}  // namespace potoran

#include "core/board_rules.h"
