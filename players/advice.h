// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's judgement at a human's service: the advised column, and the
// immediate-win check for the side to move. Neither changes the game.
#include <string>

#include "core/translation.h"
#include "search/forced_win_line.h"

namespace potoran {

class Game;

// Advice: hides the pointers, asks the strong player for the side to move,
// shows only that column's pointer, clears busy. Returns the column.
int AdviseMove(Game& game);

// The immediate-win check for the side to move: shows its finding through
// ShowMessage with the title kCheckTitle (both translated for the player), in
// the order of the check's steps, and returns the Japanese text ("勝てます",
// "敵リーチ", "詰みます", "敵の即詰みあり" or "ありません").
std::string ImmediateWinCheck(Game& game);
inline constexpr const char* kCheckTitle = TranslatableText("ImmediateWinCheck", "即詰みチェック結果");

// The check's finding, one per message.
enum class CheckKind {
  kWinNow,             // "勝てます"
  kOpponentReach,      // "敵リーチ"
  kForcedWin,          // "詰みます"
  kOpponentForcedWin,  // "敵の即詰みあり"
  kNothing,            // "ありません"
};

// What the check found, with the line that shows it, played from the
// position on the board:
//  - "詰みます": the side to move's threat move that the check found, each
//    forced reply, up to the move that makes four;
//  - "敵の即詰みあり": the side to move's move that the check found to let
//    the opponent in, then the opponent's forced win;
//  - "勝てます": the one move that makes four at once (the leftmost column
//    that does);
//  - "敵リーチ" and "ありません": no line.
// The line is empty too in the rare position where the search's finding
// rests on what real moves do not bear out (a memo entry of another game or
// mode, a range widened by a line tried before): the line is only ever one
// that the board's own rules make a forced win.
struct CheckFinding {
  std::string message;  // as ImmediateWinCheck returns it
  CheckKind kind = CheckKind::kNothing;
  ForcedLine line;
};

// ImmediateWinCheck, with the same message, side effects and state left
// behind, and the line of its finding. The line is worked out afterwards on a
// copy of the position, so nothing of the game, its registers, memo or work
// counters differs from a plain check.
CheckFinding ImmediateWinCheckWithLine(Game& game);

}  // namespace potoran
