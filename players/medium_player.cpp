// SPDX-License-Identifier: GPL-3.0-or-later
// 中: like the weak player it takes an immediate win and blocks one; its scoring
// follows a threat through the opponent's forced block and a forced
// counter-block, rewards two own boxes extended into three, weighs the stack
// heights and punishes moves that leave the opponent a double-threat move.
#include <cassert>
#include <cmath>

#include "core/translation.h"
#include "players/choosers.h"
#include "players/player_common.h"
#include "search/threat_probes.h"

namespace potoran {

using detail::AddTerm;
using detail::Holds;

namespace {

// What p's threat-making moves are worth after the exchange of a threat.
float FollowUp(Game& game, int p) {
  switch (ScanReplies(game, p)) {
    case 1: return 10.0f;
    case 2: return 60.0f;
    default: return 3.0f;  // none, or several
  }
}

// Pairs of p's boxes that a box at the landing cell extends into three, as
// (column, height) offsets of the two cells.
constexpr int kPairs[6][4] = {
    {+1, +1, +2, +2},  // up and right
    {-1, +1, -2, +2},  // up and left
    {+1, 0, +2, 0},    // right
    {-1, 0, -2, 0},    // left
    {+1, -1, +2, -2},  // down and right
    {-1, -1, -2, -2},  // down and left
};

}  // namespace

int ChooseMedium(Game& game, int p) {
  Hooks& ui = game.hooks();
  const int q = 3 - p;
  const Cell own = static_cast<Cell>(p);
  const Cell other = static_cast<Cell>(q);

  ui.SetFaceCaption(Translate("ComputerPlayer", "ぽとらん－中"));
  game.busy = true;
  if (game.moveNo < 4) return detail::OpeningColumn(game);
  if (const std::optional<int> forced = detail::WinOrBlock(game, p)) return *forced;

  std::int16_t best = -5;
  int bestCol = 0;
  const int first = game.leftCol, last = game.rightCol;
  // Every candidate takes its trial boxes out before it weighs the stacks, and
  // its range widens only by empty columns: the tallest stack and the stacks'
  // sum are the real position's.
  const int realTop = game.MaxHeight();
  int stackSum = 0;
  for (int c = first; c <= last; ++c) stackSum += game.StackHeight(c);
  for (int i = first; i <= last; ++i) {
    const int h = game.StackHeight(i);
    const std::int16_t savedLeft = game.leftCol, savedRight = game.rightCol;
    float m = 0.0f;

    if (WinsOnTop(game, q, i, h)) {
      m = -100.0f;
    } else {
      game.board.Set(i, h, own);
      game.TrialWiden(i);
      // Neither side has an immediate win in the real position.
      const Bounds real{savedLeft, savedRight};
      const int o = game.CountReachNear(p, i, real);
      float r = 0.0f;
      if (o == 2) {
        game.board.Set(i, h, 0);
        game.leftCol = savedLeft;
        game.rightCol = savedRight;
        return i;
      }
      if (o == 0) {
        r = ScanReplies(game, q) == 2 ? -30.0f : 0.0f;
      } else {
        // The move is a threat: the opponent blocks it.
        const int a = game.winCol;
        const int ha = game.StackHeight(a);
        game.board.Set(a, ha, other);
        game.TrialWiden(a);
        const int v = game.CountReach(q);
        if (v == 0) {
          r = FollowUp(game, p);
        } else if (v == 1) {
          // The block is a threat too: p blocks in turn.
          const int b = game.winCol;
          const int hb = game.StackHeight(b);
          game.board.Set(b, hb, own);
          game.TrialWiden(b);
          const int w = game.CountReach(p);
          if (w == 1) r = 10.0f;
          else if (w == 2) r = 60.0f;
          else r = FollowUp(game, p);
          game.board.Set(b, hb, 0);
        } else {
          r = -100.0f;
        }
        game.board.Set(a, ha, 0);
      }

      // Without a threat the boxes and the range are as o found them
      // (ScanReplies changes neither): none again, its tests counted.
      bool noReach;
      if (o == 0) {
        noReach = true;
        game.CountReachTests(0);
      } else {
        noReach = game.CountReach(p) == 0;
      }
      if (noReach)
        for (const auto& d : kPairs)
          if (Holds(game, i + d[0], h + d[1], p) && Holds(game, i + d[2], h + d[3], p)) AddTerm(r, 9);

      // q's box in place of p's, judged without writing it; p's comes out
      // first, the latest box first, as the board takes trial boxes back
      // most cheaply.
      game.board.Set(i, h, 0);
      game.TrialWiden(i);
      const int s = CountReachAfterBox(game, q, i, h, real);

      const int w = game.rightCol - game.leftCol;
      const double avg = Game::StackAverage(stackSum, w);
      const int top = realTop;
      assert(avg == game.AverageHeight() && top == game.MaxHeight());
      AddTerm(m, s == 2 ? static_cast<double>(r) + 40 : static_cast<double>(r));
      if (w < h) AddTerm(m, h - w);
      if (h == 0) AddTerm(m, 1);
      if (h >= top) AddTerm(m, -1);
      AddTerm(m, 10);
      if (h > 1.2 * avg) AddTerm(m, -2 * (h - 1.2 * avg));
      for (const auto& d : detail::kNeighbours)
        if (Holds(game, i + d[0], h + d[1], p)) AddTerm(m, 3);
      AddTerm(m, detail::Int(5.0 * static_cast<double>(game.random().Next())) / 2.0);
      if (h == 3) AddTerm(m, 2);
      AddTerm(m, h);
    }

    if (m > static_cast<float>(best)) {
      bestCol = i;
      best = detail::RoundHalfEven(m);
    }
    game.leftCol = savedLeft;
    game.rightCol = savedRight;

    ui.PumpEvents();
    if (!game.busy) return 0;
    if (best > 20) ui.FaceCtrl(kFaceConfidence);
    detail::ShowProgress(game, i);
    if (std::abs(best) < 3 && std::fabs(static_cast<float>(best) - m) < 0.2f) ui.FaceCtrl(kFaceHesitation);
  }
  if (best < 0) ui.FaceCtrl(kFaceSurprise);
  return bestCol;
}

}  // namespace potoran
