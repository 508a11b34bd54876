// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/forced_win_search.h"

#include <array>

#include "search/threat_probes.h"

namespace potoran {

int SearchForcedWin(Game& game, int p) {
  ++game.stats.forcedWinCalls;
  if (game.searchDepth > kSearchDepthLimit) {
    game.hooks().FaceCtrl(kFaceLongThinking);
    return 0;
  }
  const int q = 3 - p;
  const Cell attacker = static_cast<Cell>(p);

  // The defender's forced block of the attacker's threat.
  const int c = game.winCol;
  const int hb = game.StackHeight(c);
  game.board.Set(c, hb, static_cast<Cell>(q));
  game.TrialWiden(c);
  ++game.searchDepth;

  int r = MemoLookup(game, c);
  if (r == 2) {
    r = 0;
    const int d = CountWinsNear(game, q, c);
    if (d == 2) {
      r = -1;  // the block gives the defender two threats, or a stacked one
    } else if (d == 1) {
      // The block is itself a threat (in winCol): the roles change.
      r = -SearchForcedWin(game, q);
    } else {
      const int e = ScanReplies(game, p);
      if (e == 2) {
        r = 1;
      } else if (e == 1) {
        const int t = game.replyCol;
        const int ht = game.StackHeight(t);
        game.board.Set(t, ht, attacker);
        ++game.searchDepth;
        CountWinsNear(game, p, t);  // winCol: the new threat
        game.TrialWiden(t);
        const int x = SearchForcedWin(game, p);
        r = x == -1 ? 0 : x;  // the attacker need not enter a losing line
        game.board.Set(t, ht, 0);
        --game.searchDepth;
      } else if (e == 3) {
        const std::array<std::int16_t, kDoubleListSize> list = game.doubleList;
        const int s = game.searchDepth;
        for (int n = 0; n < kDoubleListSize && list[n] != kListEnd; ++n) {
          const int t = list[n];
          game.searchDepth = static_cast<std::int16_t>(s);
          const int ht = game.StackHeight(t);
          game.board.Set(t, ht, attacker);
          ++game.searchDepth;
          CountWinsNear(game, p, t);
          const int x = SearchForcedWin(game, p);
          game.board.Set(t, ht, 0);
          --game.searchDepth;
          if (x == 1) {
            r = 1;
            break;
          }
        }
      }
    }
    MemoStore(game, r);
  }

  game.board.Set(c, hb, 0);
  --game.searchDepth;
  return r;
}

}  // namespace potoran
