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
// playable at its turn under the current gap mode) and only then resets the
// game and replays it, so a bad file leaves the game in progress as it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace potoran {

struct Record {
  int sente = kHuman;
  int gote = kHuman;
  std::vector<int> columns;  // move 1 first; the move number is size() + 1
};

// The text the writer produces for the game as it stands: moves 1 to
// moveNo - 1 and moveNo as the quoted move number.
std::string FormatRecord(const Game& game);

// The outcome of checking a record's text. On failure record is empty and
// problem describes, in Japanese, what is wrong and where.
struct RecordCheck {
  std::optional<Record> record;
  std::string problem;
};

// Reads and checks a record's text; splitable is the gap mode the record will
// be replayed in.
RecordCheck ParseRecord(std::string_view text, bool splitable);

// Resets the game to the record's seats (no opening box, no exchange of the
// seats) and replays its moves. The record must have passed ParseRecord under
// the game's gap mode. While the game is still in play afterwards, the undo
// command is enabled and the pointers are shown.
void ReplayRecord(Game& game, const Record& record);

// Writes the record of the game to path. On failure returns false and sets
// message to a Japanese sentence naming the file and the problem.
bool SaveRecordFile(const std::string& path, const Game& game, std::string* message);

// Reads, checks and replays the record at path. On any failure the game is
// left untouched, false is returned and message names the file and the
// problem in one Japanese line.
bool OpenRecordFile(const std::string& path, Game& game, std::string* message);

// Reads and checks the record at path without touching any game. On failure
// returns nothing and sets message as OpenRecordFile does.
std::optional<Record> LoadRecordFile(const std::string& path, bool splitable, std::string* message);

}  // namespace potoran
