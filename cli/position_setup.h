// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up a position for the tool's subcommands: the options every
// position-taking subcommand shares, and the replay of a move list onto a
// fresh game, exactly as opening a record does.
#include <optional>
#include <string>
#include <vector>

#include "cli/bad_input.h"

namespace potoran {
class Game;
}

namespace CLI {
class App;
}

namespace potoran::cli {

struct PositionOptions {
  std::string moves;       // comma-separated columns
  std::string gap;          // on | off; empty when not given (on, or a record's own mode)
  std::string record = {};  // a record file (*.pto) instead of --moves
};

// Adds --moves, --record and --gap to a subcommand.
void AddPositionOptions(CLI::App& command, PositionOptions& options);

// Parses "0,1,-1" into columns; empty means no moves. Throws UsageError naming
// the move number of an item that is not a whole number.
std::vector<int> ParseMoves(const std::string& list);

// A fresh game without the opening box and without exchanging the seats, then
// every move in order. Throws UsageError naming the move number and the
// problem when a move cannot be played.
void ReplayMoves(Game& game, const std::vector<int>& columns);

// Throws UsageError when the game is over, for the subcommands that answer for
// the side to move.
void RequireSideToMove(const Game& game);

// ParseMoves and ReplayMoves with the gap setting of the options (on when
// not given); with a record file, the record's seats and moves through the
// game's own reader, whose description of a bad file becomes the UsageError.
// Without --gap a record is replayed as the game opens it: in gap mode, or in
// the other mode when its moves fit only that one.
void SetUpPosition(Game& game, const PositionOptions& options);

}  // namespace potoran::cli
