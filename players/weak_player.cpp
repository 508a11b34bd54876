// SPDX-License-Identifier: GPL-3.0-or-later
// 弱: takes an immediate win, blocks one, and otherwise scores every column by a
// one-move look-ahead and a random term; it never searches chains of threats.
#include <cmath>

#include "core/translation.h"
#include "players/choosers.h"
#include "players/player_common.h"
#include "search/threat_probes.h"

namespace potoran {

using detail::AddTerm;
using detail::Holds;

int ChooseWeak(Game& game, int p) {
  Hooks& ui = game.hooks();
  const int q = 3 - p;
  const Cell own = static_cast<Cell>(p);
  const Cell other = static_cast<Cell>(q);

  ui.SetFaceCaption(Translate("ComputerPlayer", "ぽとらん－弱"));
  game.busy = true;
  if (game.moveNo < 4) return detail::OpeningColumn(game);
  if (const std::optional<int> forced = detail::WinOrBlock(game, p)) return *forced;

  std::int16_t best = -10;
  int bestCol = 0;
  const int first = game.leftCol, last = game.rightCol;
  for (int i = first; i <= last; ++i) {
    const int h = game.StackHeight(i);
    const std::int16_t savedLeft = game.leftCol, savedRight = game.rightCol;
    float m = 0.0f;

    game.TrialWiden(i);
    if (WinsOnTop(game, q, i, h)) {
      m = -60.0f;  // the opponent would complete four on top of p's box
    } else {
      game.board.Set(i, h, own);
      const int o = CountWinsNear(game, p, i);
      if (o == 2) {
        game.board.Set(i, h, 0);
        game.leftCol = savedLeft;
        game.rightCol = savedRight;
        return i;
      }
      const int t = ScanReplies(game, p);
      if (t == 2) {
        m = -50.0f;
      } else {
        const int w = game.rightCol - game.leftCol;
        if (o == 1) AddTerm(m, 10);
        if (w < h) AddTerm(m, -2);
        if (h == 0) AddTerm(m, 1);
        for (const auto& d : detail::kNeighbours)
          if (Holds(game, i + d[0], h + d[1], p)) AddTerm(m, 3);
        AddTerm(m, 2.0 * static_cast<double>(game.random().Next()));
        if (h == 3) AddTerm(m, 2);
        if (h < 10) AddTerm(m, h / 4.0);
      }
      game.board.Set(i, h, 0);
    }

    // Would the opponent, playing here, get two immediate wins?
    game.board.Set(i, h, other);
    // The opponent has no immediate win in the real position.
    const int v = game.CountReachNear(q, i, Bounds{savedLeft, savedRight});
    game.board.Set(i, h, 0);
    float r = m;
    if (v == 2) AddTerm(r, 30);

    if (static_cast<float>(best) < r) {
      bestCol = i;
      best = detail::RoundHalfEven(r);
    }
    game.leftCol = savedLeft;
    game.rightCol = savedRight;

    ui.PumpEvents();
    if (!game.busy) return 0;
    detail::ShowProgress(game, i);
    if (std::abs(best) < 3 && std::fabs(static_cast<float>(best) - r) < 0.2f) ui.FaceCtrl(kFaceHesitation);
  }
  return bestCol;
}

}  // namespace potoran
