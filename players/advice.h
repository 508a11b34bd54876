// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's judgement at a human's service: the advised column, and the
// immediate-win check for the side to move. Neither changes the game.
#include <string>

#include "core/translation.h"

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

}  // namespace potoran
