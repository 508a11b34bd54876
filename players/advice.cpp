// SPDX-License-Identifier: GPL-3.0-or-later
// Advice and the immediate-win check: the computer's judgement for a human.
#include "players/advice.h"

#include "core/translation.h"
#include "core/turn_driver.h"
#include "players/choosers.h"
#include "search/forced_win_search.h"
#include "search/threat_probes.h"

namespace potoran {

int AdviseMove(Game& game) {
  Hooks& ui = game.hooks();
  ui.HidePointers();
  ui.SetBusyCursor(true);
  const int c = ChooseStrong(game, game.SideToMove());
  ui.SetPointerVisible(c, true);
  game.busy = false;
  ui.SetBusyCursor(false);
  return c;
}

namespace {

enum class Finding { kNone, kForcedWin, kOpponentForcedWin };

// What one column gave the check, and how: the opponent's threat move whose
// chain wins (none when the opponent has a move that makes two threats at
// once, or when the finding is the side to move's own).
struct ColumnFinding {
  Finding finding = Finding::kNone;
  int reply = kNoReply;
  static constexpr int kNoReply = -1000;
};

// What p's box in column i leads to (the box and every trial box are taken out
// again; the range is left widened for the caller to restore).
ColumnFinding JudgeColumn(Game& game, int p, int i) {
  const int q = 3 - p;
  const Cell other = static_cast<Cell>(q);
  const int h = game.StackHeight(i);
  if (WinsOnTop(game, q, i, h)) return {};

  ColumnFinding found;
  Finding& finding = found.finding;
  game.board.Set(i, h, static_cast<Cell>(p));
  game.TrialWiden(i);
  const int g = CountWinsNear(game, p, i);
  if (g == 2) {
    finding = Finding::kForcedWin;
  } else if (g == 1) {
    game.searchDepth = 0;
    if (SearchForcedWin(game, p) == 1) finding = Finding::kForcedWin;
  } else {
    // The searches from the opponent's threats scan on from this scan of
    // the position before the reply.
    ScanMemory replies;
    const int k = ScanReplies(game, q, replies);
    if (k == 2) {
      finding = Finding::kOpponentForcedWin;
    } else if (k == 1) {
      const int t = game.replyCol;
      const int ht = game.StackHeight(t);
      game.board.Set(t, ht, other);
      game.TrialWiden(t);
      game.searchDepth = 1;
      const int x = SearchForcedWin(game, q, replies, t);  // from the threat ScanReplies left in winCol
      game.board.Set(t, ht, 0);
      if (x == 1) {
        finding = Finding::kOpponentForcedWin;
        found.reply = t;
      }
    } else if (k == 3) {
      const std::array<std::int16_t, kDoubleListSize> list = game.doubleList;
      for (int n = 0; n < kDoubleListSize && list[n] != kListEnd; ++n) {
        const int t = list[n];
        const int ht = game.StackHeight(t);
        game.board.Set(t, ht, other);
        game.TrialWiden(t);
        game.searchDepth = 1;
        CountWinsNear(game, q, t);
        const int x = SearchForcedWin(game, q, replies, t);
        game.board.Set(t, ht, 0);
        if (x == 1) {
          finding = Finding::kOpponentForcedWin;
          found.reply = t;
          break;
        }
      }
    }
  }
  game.board.Set(i, h, 0);
  return found;
}

// The check's steps, with where its finding was made: the column of the side
// to move and the opponent's reply that the finding rests on.
struct CheckOutcome {
  std::string message;
  CheckKind kind = CheckKind::kNothing;
  int column = 0;
  int reply = ColumnFinding::kNoReply;
};

CheckOutcome RunCheck(Game& game) {
  Hooks& ui = game.hooks();
  const int p = 2 - game.moveNo % 2;
  const int q = 3 - p;
  // The player reads the finding in the window's language; the caller gets
  // the Japanese text, which potoran-cli prints.
  auto show = [&ui](const char* text) {
    ui.ShowMessage(Translate("ImmediateWinCheck", text), Translate("ImmediateWinCheck", kCheckTitle));
    return std::string(text);
  };
  if (game.CountReach(p) != 0) return {show(TranslatableText("ImmediateWinCheck", "勝てます")), CheckKind::kWinNow};
  if (game.CountReach(q) != 0) {
    return {show(TranslatableText("ImmediateWinCheck", "敵リーチ")), CheckKind::kOpponentReach};
  }

  ui.SetBusyCursor(true);
  // Run from inside a computer's pause, the check aborts that choice and its
  // pass ends: the pointers are then shown for the move the board waits for,
  // as the pass would have left them.
  const bool abortsChoice = game.busy;
  game.busy = true;
  CheckOutcome outcome;
  const char* text = TranslatableText("ImmediateWinCheck", "ありません");
  const int first = game.leftCol, last = game.rightCol;
  for (int i = first; i <= last; ++i) {
    const std::int16_t savedLeft = game.leftCol, savedRight = game.rightCol;
    const ColumnFinding found = JudgeColumn(game, p, i);
    game.leftCol = savedLeft;
    game.rightCol = savedRight;
    if (found.finding == Finding::kForcedWin) {
      text = TranslatableText("ImmediateWinCheck", "詰みます");
      outcome.kind = CheckKind::kForcedWin;
    }
    if (found.finding == Finding::kOpponentForcedWin) {
      text = TranslatableText("ImmediateWinCheck", "敵の即詰みあり");
      outcome.kind = CheckKind::kOpponentForcedWin;
    }
    if (found.finding != Finding::kNone) {
      outcome.column = i;
      outcome.reply = found.reply;
      break;
    }
  }
  outcome.message = show(text);
  ui.SetBusyCursor(false);
  game.busy = false;
  if (abortsChoice && game.inPlay) ShowPointersForNextMove(game);
  return outcome;
}

}  // namespace

std::string ImmediateWinCheck(Game& game) { return RunCheck(game).message; }

CheckFinding ImmediateWinCheckWithLine(Game& game) {
  const CheckOutcome outcome = RunCheck(game);
  CheckFinding finding{outcome.message, outcome.kind, {}};
  switch (outcome.kind) {
    case CheckKind::kWinNow:
      finding.line = WinNowLine(game);
      break;
    case CheckKind::kForcedWin: {
      const int opening[] = {outcome.column};
      finding.line = ForcedWinLine(game, opening);
      break;
    }
    case CheckKind::kOpponentForcedWin:
      if (outcome.reply == ColumnFinding::kNoReply) {
        // The opponent's move that makes two threats at once: the first, as
        // the scan of its replies met it.
        const int opening[] = {outcome.column};
        finding.line = ForcedWinLineAfter(game, opening);
      } else {
        const int opening[] = {outcome.column, outcome.reply};
        finding.line = ForcedWinLine(game, opening);
      }
      break;
    case CheckKind::kOpponentReach:
    case CheckKind::kNothing:
      break;
  }
  return finding;
}

}  // namespace potoran
