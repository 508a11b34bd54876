// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/forced_win_search.h"

#include <algorithm>
#include <array>

#include "search/threat_probes.h"

namespace potoran {

namespace {

// A search called deeper than the limit gives up on its line at once.
bool BeyondLimit(int depth) { return depth > kSearchDepthLimit; }
int GiveUp(Game& game) {
  ++game.stats.forcedWinCalls;
  game.hooks().FaceCtrl(kFaceLongThinking);
  return 0;
}

// The search from one threat of p. earlier, when not null, is the scan of
// p's replies made where p chose the move in column moved that made this
// threat: the position then differed from this one by that box and the
// block to come, so the scan here judges again only the moves around them.
int Search(Game& game, int p, const ScanMemory* earlier, int moved) {
  if (BeyondLimit(game.searchDepth)) return GiveUp(game);
  ++game.stats.forcedWinCalls;
  const int q = 3 - p;
  const Cell attacker = static_cast<Cell>(p);

  // The defender's forced block of the attacker's threat.
  const int c = game.winCol;
  const int hb = game.StackHeight(c);
  game.board.Set(c, hb, static_cast<Cell>(q));
  game.TrialWiden(c);
  ++game.searchDepth;

  MemoView view;
  int r = MemoLookup(game, c, view);
  if (r == 2) {
    r = 0;
    const int d = CountWinsNear(game, q, c);
    if (d == 2) {
      r = -1;  // the block gives the defender two threats, or a stacked one
    } else if (d == 1) {
      // The block is itself a threat (in winCol): the roles change.
      r = -Search(game, q, nullptr, 0);
    } else {
      // A box of p changes the moves within six columns of it, the block
      // those within three.
      ScanMemory memory;
      const int e =
          ScanReplies(game, p, &memory, earlier, std::min(moved - 6, c - 3), std::max(moved + 6, c + 3));
      // The search from p's threat-making move t, whose CountWinsNear the
      // scan found to be the one threat in column threat while asScanned
      // (the range as the scan saw it). A search that would give up at once
      // at the depth limit is not entered, and the box need not go in.
      const auto follow = [&](int t, int threat, bool asScanned, bool widen) {
        if (asScanned && BeyondLimit(game.searchDepth + 1)) {
          CountWinsNearAsScanned(game, t, threat);
          if (widen) game.TrialWiden(t);
          return GiveUp(game);
        }
        const int ht = game.StackHeight(t);
        game.board.Set(t, ht, attacker);
        ++game.searchDepth;
        if (asScanned) CountWinsNearAsScanned(game, t, threat);
        else CountWinsNear(game, p, t);
        if (widen) game.TrialWiden(t);
        const int x = Search(game, p, &memory, t);
        game.board.Set(t, ht, 0);
        --game.searchDepth;
        return x;
      };
      if (e == 2) {
        r = 1;
      } else if (e == 1) {
        // winCol is the threat of the one move already.
        const int x = follow(game.replyCol, game.winCol, true, true);
        r = x == -1 ? 0 : x;  // the attacker need not enter a losing line
      } else if (e == 3) {
        const std::array<std::int16_t, kDoubleListSize> list = game.doubleList;
        const std::array<std::int16_t, kDoubleListSize> threats = game.doubleThreats;
        const int s = game.searchDepth;
        const int scannedLeft = game.leftCol, scannedRight = game.rightCol;
        for (int n = 0; n < kDoubleListSize && list[n] != kListEnd; ++n) {
          game.searchDepth = static_cast<std::int16_t>(s);
          // The searches of the moves before may have widened the range.
          const bool asScanned = game.leftCol == scannedLeft && game.rightCol == scannedRight;
          if (follow(list[n], threats[static_cast<std::size_t>(n)], asScanned, false) == 1) {
            r = 1;
            break;
          }
        }
      }
    }
    MemoStore(game, r, view);
  }

  game.board.Set(c, hb, 0);
  --game.searchDepth;
  return r;
}

}  // namespace

int SearchForcedWin(Game& game, int p) { return Search(game, p, nullptr, 0); }

}  // namespace potoran
