// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Record files (*.pto): the two seat kinds and the move number on the first
// line, then one column per move, every line ending in CR LF:
//
//   0,3,"4"
//   0
//   1
//   -1
//
// A file the user opens is outside input. The reader checks the whole file
// first (its items, the seats, the number of moves, and that every move is
// playable at its turn in a gap mode) and only then resets the game and
// replays it, so a bad file leaves the game in progress as it was. The file
// does not say in which gap mode it was played: a record whose moves do not
// fit the current mode but fit the other is a game of the other mode. A UTF-8
// byte-order mark in front is allowed; messages quote at most a short piece
// of a bad item, control characters escaped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace potoran {

struct Record {
  bool splitable = true;  // the gap mode its moves were checked in
  int sente = kHuman;
  int gote = kHuman;
  std::vector<int> columns;  // move 1 first; the move number is size() + 1
};

// The text the writer produces for the game as it stands: moves 1 to
// moveNo - 1 and moveNo as the quoted move number; for a finished game with
// its whole board shown, every move, the one that ended it included, and the
// number after that move. (Earlier versions wrote a won game without its
// winning move, under that move's number; such a file opens before it.)
std::string FormatRecord(const Game& game);

// The outcome of checking a record's text. On failure record is empty and
// problem describes, in Japanese, what is wrong and where.
struct RecordCheck {
  std::optional<Record> record;
  std::string problem;
};

// The gap modes a record may be checked in: the one given only, or that one
// first and then the other.
enum class GapChoice { kOnly, kEither };

// Reads and checks a record's text; splitable is the gap mode the record will
// be replayed in, or, with kEither, the one tried first. The text is read
// once, up to the first item that is wrong in every mode tried; a record that
// fits neither mode is described as the first mode sees it.
RecordCheck ParseRecord(std::string_view text, bool splitable, GapChoice gap = GapChoice::kOnly);

// Sets the game's gap mode to the record's, resets the game to the record's
// seats (no opening box, no exchange of the seats) and replays its moves.
// While the game is still in play afterwards, the undo command is enabled and
// the pointers and the reach labels are shown. When the last move ends the
// game, the finished game is shown as its end shows it, but without the
// message and without counting its result: opening never changes the results.
void ReplayRecord(Game& game, const Record& record);

// Replaces the file at path with the record of the game, through a temporary
// file renamed over it, so that a failed save leaves the old file whole. On
// failure returns false and sets message to a Japanese sentence naming the
// file and the problem.
bool SaveRecordFile(const std::string& path, const Game& game, std::string* message);

// Reads, checks and replays the record at path, in the game's gap mode or,
// when its moves do not fit that one, in the other, which then becomes the
// game's. On any failure the game is left untouched, false is returned and
// message names the file and the problem (of the game's mode) in one
// Japanese line. A FIFO, a device or a folder is refused at once.
bool OpenRecordFile(const std::string& path, Game& game, std::string* message);

// Reads and checks the record at path without touching any game. On failure
// returns nothing and sets message as OpenRecordFile does.
std::optional<Record> LoadRecordFile(const std::string& path, bool splitable, std::string* message,
                                     GapChoice gap = GapChoice::kOnly);

}  // namespace potoran
