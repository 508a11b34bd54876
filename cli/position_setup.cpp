// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/position_setup.h"

#include <CLI/CLI.hpp>

#include "cli/number_list.h"
#include "core/game.h"
#include "core/item_text.h"
#include "record/record_file.h"

namespace potoran::cli {

// Brings a Game to the position the options describe, either by replaying a list of columns or by
// loading a record file. SetUpPosition takes the record when one is named and the list otherwise;
// on both paths StartUp comes first, then the gap mode, then the moves. Input that cannot be used
// ends in a UsageError, which may leave the game partly played.
void AddPositionOptions(CLI::App& command, PositionOptions& options) {
  CLI::Option* moves = command.add_option("--moves", options.moves, "comma-separated columns, e.g. 0,1,-1");
  // An empty name is refused here because SetUpPosition reads an empty record as "no record" and
  // would quietly set up the move list instead.
  command.add_option("--record", options.record, "a record file (*.pto) to set the position up from")
      ->excludes(moves)
      ->check(CLI::Validator(
          [](const std::string& file) { return file.empty() ? std::string("the file name is empty") : std::string(); },
          "FILE"));
  command.add_option("--gap", options.gap,
                     "gap mode (two empty columns beyond the outermost boxes); default on, and for a record the "
                     "mode its moves fit")
      ->check(OneOf({"on", "off"}));
}

std::vector<int> ParseMoves(const std::string& list) {
  // No moves is a valid position, the one before move 1.
  if (list.empty()) return {};
  // Any int passes, since the playable range depends on the moves before it; ReplayMoves tests
  // that. For "0,x" the message names move 2.
  return ParseNumberList<int>(
      list, [](int) { return true; },
      [](int n, const std::string& quoted) {
        return "move " + std::to_string(n) + ": " + quoted + " is not a whole number";
      });
}

void ReplayMoves(Game& game, const std::vector<int>& columns) {
  game.sente = kHuman;
  game.gote = kHuman;
  game.StartGame({.openingBox = false, .exchangeSeats = false});
  int n = 0;
  for (int col : columns) {
    ++n;
    const std::string where = "move " + std::to_string(n) + ": ";
    if (n > kMaxMoves) throw UsageError{where + "the record holds at most " + std::to_string(kMaxMoves) + " moves"};
    // A list may end with the winning move, but one more column after it is an error.
    if (!game.inPlay)
      throw UsageError{where + (game.Winner() != 0 ? "the game has already been won" : "the game has already ended")};
    // The range is read from the game afresh for each move, and both ends are playable.
    if (col < game.leftCol || col > game.rightCol)
      throw UsageError{where + "column " + std::to_string(col) + " is outside the playable range " +
                       std::to_string(game.leftCol) + ".." + std::to_string(game.rightCol)};
    if (!game.PlayMove(col, MoveSource::kReplay))
      throw UsageError{where + "column " + std::to_string(col) + " would reach beyond the board's storage"};
  }
}

void RequireSideToMove(const Game& game) {
  if (game.inPlay) return;
  throw UsageError{game.Winner() != 0 ? "the game has already been won: there is no side to move"
                                      : "the game has already ended: there is no side to move"};
}

void SetUpPosition(Game& game, const PositionOptions& options) {
  if (!options.record.empty()) {
    game.StartUp();
    // With no --gap this starts as on, and kEither below lets the loader accept the other mode; an
    // explicit "on" or "off" passes kOnly.
    game.splitable = options.gap != "off";
    std::string message;
    const std::optional<Record> record = LoadRecordFile(options.record, game.splitable, &message,
                                                        options.gap.empty() ? GapChoice::kEither : GapChoice::kOnly);
    // The reader names the file whole, as the game's windows show it; a line
    // on stderr quotes it short.
    if (!record)
      throw UsageError{WithShortQuote(message, ShownText(options.record), ShownText(options.record, kShownItemChars))};
    ReplayRecord(game, *record);
    return;
  }
  // Parsed before the game is touched, so a malformed list throws with the game unchanged.
  const std::vector<int> columns = ParseMoves(options.moves);
  game.StartUp();
  game.splitable = options.gap != "off";
  ReplayMoves(game, columns);
}

}  // namespace potoran::cli
