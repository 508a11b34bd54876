// SPDX-License-Identifier: GPL-3.0-or-later
// Record files: ParseRecord on any text, in both modes. A text it accepts must
//  * hold only moves the rules allow, each at its turn: the replay of the
//    record is compared with the plain model of the rules (rules_model.h);
//  * survive the writer: the replayed game written with FormatRecord, read
//    back and replayed again gives the same seats, moves and board, and
//    writing that game gives the same text again. A record whose last move
//    wins (or reaches move 200) ends the game during the replay; the writer
//    keeps that last move, as it does for every finished game, and the game
//    read back is the same finished game.
// A text it refuses must come with a problem to show the user. Read in either
// mode, a text is what the modes one by one make of it: the first mode's
// record, else the other's, else refused as the first mode refuses it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/rules_model.h"
#include "record/record_file.h"

namespace {

using namespace potoran;
using namespace potoran::fuzz;

// check is ParseRecord(text, gap).
void CheckRecord(const RecordCheck& check, bool gap) {
  if (!check.record) {
    Require(!check.problem.empty(), "a refused record without a problem");
    return;
  }
  const Record& record = *check.record;
  Require(record.sente >= kHuman && record.sente <= kStrong && record.gote >= kHuman && record.gote <= kStrong,
          "seat kind outside 0..3", record.sente, record.gote);
  const int moves = static_cast<int>(record.columns.size());
  Require(moves <= kMaxMoves, "more moves than the record holds", moves);

  Model model(gap);
  for (int n = 0; n < moves; ++n) {
    Require(model.Accepts(record.columns[n]), "the record holds a move the rules refuse", n + 1, record.columns[n]);
    model.Play(record.columns[n]);
  }

  Game& game = ScratchGame(gap);
  ReplayRecord(game, record);
  Require(game.sente == record.sente && game.gote == record.gote, "replay did not take the record's seats");
  Compare(game, model, record.columns, moves);

  // Through the writer and back.
  const std::string written = FormatRecord(game);
  const RecordCheck again = ParseRecord(written, gap);
  Require(again.record.has_value(), "the reader refuses what the writer wrote");
  const bool finished = !game.inPlay;
  const int winner = game.Winner();
  Require(again.record->sente == record.sente && again.record->gote == record.gote, "seats changed through the writer");
  Require(again.record->columns == record.columns, "moves changed through the writer",
          static_cast<long>(record.columns.size()), static_cast<long>(again.record->columns.size()));
  const Board board = game.board;
  ReplayRecord(game, *again.record);
  // The same position, finished or not, and written again the same text.
  Require(game.board == board, "board changed through the writer");
  Require(!game.inPlay == finished && game.Winner() == winner, "the end of the game changed through the writer");
  Require(FormatRecord(game) == written, "the writer's text changed after reading it back");
}

// first and other are ParseRecord(text, gap) and ParseRecord(text, !gap).
void CheckEitherMode(std::string_view text, bool gap, const RecordCheck& first, const RecordCheck& other) {
  const RecordCheck either = ParseRecord(text, gap, GapChoice::kEither);
  const RecordCheck& expected = first.record || !other.record ? first : other;
  Require(either.record.has_value() == expected.record.has_value(), "either mode accepts otherwise than one by one");
  if (!either.record) {
    Require(either.problem == first.problem, "either mode refuses with another problem than the first mode");
    return;
  }
  Require(either.record->splitable == expected.record->splitable, "either mode took another mode");
  Require(either.record->columns == expected.record->columns, "either mode read other moves");
  Require(either.record->sente == expected.record->sente && either.record->gote == expected.record->gote,
          "either mode read other seats");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RecordCheck gap = ParseRecord(text, true);
  const RecordCheck narrow = ParseRecord(text, false);
  CheckRecord(gap, true);
  CheckRecord(narrow, false);
  CheckEitherMode(text, true, gap, narrow);
  CheckEitherMode(text, false, narrow, gap);
  return 0;
}
