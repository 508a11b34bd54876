// SPDX-License-Identifier: GPL-3.0-or-later
// 強: takes an immediate win, blocks one, takes a double threat, and otherwise
// scores every column: the consecutive-threat search finds forced wins for
// either side, and EvaluatePosition judges the quiet moves.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "core/translation.h"
#include "players/choosers.h"
#include "players/player_common.h"
#include "players/strong_evaluation.h"
#include "search/forced_win_search.h"
#include "search/threat_probes.h"

namespace potoran {

using detail::AddTerm;

int ChooseStrong(Game& game, int p) {
  Hooks& ui = game.hooks();
  const int q = 3 - p;
  const Cell own = static_cast<Cell>(p);
  const Cell other = static_cast<Cell>(q);

  game.busy = true;
  ui.SetFaceCaption(Translate("ComputerPlayer", "ぽとらん－強"));
  if (game.moveNo < 4) {
    // Every column of the range alike.
    const float r = game.random().Next();
    return detail::Int(static_cast<double>(r) * (game.rightCol - game.leftCol + 1) + game.leftCol);
  }
  if (const std::optional<int> forced = detail::WinOrBlock(game, p)) return *forced;
  if (game.random().Next() > 0.8f) ui.FaceCtrl(kFaceSurprise);

  // First pass: a move that makes two threats at once. A scan of p's moves
  // asks for each what the pass asks, the opponent's win on top and the
  // threats near the box, with the same tests, and stops where the pass
  // would; so it stands for the pass and keeps the threat of every move for
  // the scored pass. Its lists of moves are no business of this pass.
  ScanMemory moves;
  {
    const std::int16_t replyCol = game.replyCol;
    const std::array<std::int16_t, kDoubleListSize> doubleList = game.doubleList, doubleThreats = game.doubleThreats;
    const std::int16_t winCol = game.winCol;
    const std::uint64_t tests = game.stats.makesFourCalls;
    const int found = ScanReplies(game, p, moves);
    game.replyCol = replyCol;
    game.doubleList = doubleList;
    game.doubleThreats = doubleThreats;
    if (found == 2) {
      // The column is the first that makes two threats: the pass finds it.
      game.winCol = winCol;
      game.stats.makesFourCalls = tests;
      for (int i = game.leftCol; i <= game.rightCol; ++i) {
        const int h = game.StackHeight(i);
        if (WinsOnTop(game, q, i, h)) continue;
        game.board.Set(i, h, own);
        const int n = CountWinsNear(game, p, i);
        game.board.Set(i, h, 0);
        if (n == 2) return i;
      }
      assert(false);
    }
  }

  // Scored pass. After every candidate the position is the real one again:
  // the searches take out their own trial boxes, so the board needs only the
  // candidate's box taken out, and the threat map changes only where the
  // evaluation marks it, around the candidate column, whose marks it keeps.
  // Checked builds compare all of both with copies.
  float bestScore = -200.0f;
  int bestCol = 0;
  int forcedWin = 0;  // the column of a forced win noted on the way
#ifndef NDEBUG
  const Board boardCopy = game.board;
  const Grid<std::uint8_t> threatCopy = game.threatMap;
#endif
  const std::int16_t savedLeft = game.leftCol, savedRight = game.rightCol;
  const RealPosition real(game, p);

  for (int i = savedLeft; i <= savedRight; ++i) {
    game.searchDepth = 0;
    const int h = game.StackHeight(i);
    float score = 0.0f;
    if (WinsOnTop(game, q, i, h)) {
      score = -300.0f;
    } else {
      game.board.Set(i, h, own);
      game.TrialWiden(i);
      const int n = CountWinsNearAsScanned(game, p, i, moves);
      if (n == 1) {
        // The first pass's scan is of the position before this box.
        score = static_cast<float>(240 * SearchForcedWin(game, p, moves, i));
        if (score == 240.0f) {
          game.board.Set(i, h, 0);
          game.leftCol = savedLeft;
          game.rightCol = savedRight;
          forcedWin = i;
          if (bestScore > 50.0f) {
            ui.FaceCtrl(kFaceConfidence);
            return i;
          }
        }
      } else if (n == 0) {
        if (game.threatMap.at(i, h) != kMarkDead && bestScore < 800.0f) {
          // The searches from the opponent's threats scan on from this
          // scan of the position before the reply.
          ScanMemory replies;
          const int s = ScanReplies(game, q, replies);
          if (s == 1) {
            const int t = game.replyCol;
            const int ht = game.StackHeight(t);
            game.board.Set(t, ht, other);
            game.TrialWiden(t);
            game.searchDepth = 1;
            // winCol names the threat of that answer, as ScanReplies left it.
            if (SearchForcedWin(game, q, replies, t) == 1) score = -200.0f;
            game.board.Set(t, ht, 0);
          } else if (s == 2) {
            AddTerm(score, -230);
          } else if (s == 3) {
            const std::array<std::int16_t, kDoubleListSize> replyList = game.doubleList;
            for (int k = 0; k < kDoubleListSize && replyList[k] != kListEnd; ++k) {
              const int t = replyList[k];
              game.searchDepth = 0;
              const int ht = game.StackHeight(t);
              game.board.Set(t, ht, other);
              CountWinsNear(game, q, t);
              game.searchDepth = 1;
              game.TrialWiden(t);
              const int v = SearchForcedWin(game, q, replies, t);
              game.board.Set(t, ht, 0);
              if (v == 1) {
                score = 1.0f;
                break;
              }
              ui.SetProgressWidth(ui.GetProgressWidth() + 5);
            }
            score = static_cast<float>(static_cast<double>(score) * -190.0);
          }
        } else {
          score = -20.0f;
        }
      }

      if (game.threatMap.at(i, h) == kMarkDead) {
        score = bestScore < -20.0f ? bestScore : -20.0f;
      } else {
        if (score == 0.0f || bestScore < 0.0f) {
          // The evaluation judges its boxes on the real board.
          if (game.board.at(i, h) != 0) game.board.Set(i, h, 0);
          const CandidateMarks marks(game.threatMap, i, h);
          EvaluatePosition(game, Candidate{p, i, h, savedLeft, savedRight, &marks, &real}, score);
          marks.Restore(game);
        }
        const double r = 3.0 * static_cast<double>(game.random().Next());
        AddTerm(score, r * r);
      }
    }

    if (std::fabs(bestScore) < 5.0f && std::fabs(bestScore - score) < 0.2f) ui.FaceCtrl(kFaceHesitation);
    if (bestScore > 30.0f) ui.FaceCtrl(kFaceConfidence);
    if (score >= bestScore) {
      bestCol = i;
      bestScore = score;
    }

    game.leftCol = savedLeft;
    game.rightCol = savedRight;
    // The candidate's box stays in when neither the forced win nor the
    // evaluation's turn took it out.
    if (game.board.at(i, h) != 0) game.board.Set(i, h, 0);
    assert(game.board == boardCopy && game.threatMap == threatCopy);

    ui.PumpEvents();
    if (!game.busy) return forcedWin;
    detail::ShowProgress(game, i);
  }

  if (ui.LastFaceId() == kFaceLongThinking) ui.FaceCtrl(kFaceNeutral);
  return bestCol;
}

}  // namespace potoran
