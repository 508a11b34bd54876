#include "search/threat_probes.h"

namespace potoran {

int CountWinsNear(Game& game, int p, int col) {
  int count = 0;
  for (int c = col - 3; c <= col + 3; ++c) {
    if (c >= game.leftCol && c <= game.rightCol) {
      // The trial boxes are never written: the test reads only the cells
      // around the one it asks about.
      const int h = game.StackHeight(c);
      if (game.WouldMakeFour(c, h, p)) {
        ++count;
        game.winCol = static_cast<std::int16_t>(c);
        // The opponent can block only by filling the landing cell; does p
        // still win on top of that?
        if (game.WouldMakeFour(c, h + 1, p)) ++count;
      }
    }
    if (count > 1) return 2;
  }
  return count;
}

int ScanReplies(Game& game, int p) {
  const Cell own = static_cast<Cell>(p);
  const int other = 3 - p;
  game.doubleList.fill(kListEnd);
  int result = 0;
  int n = 0;
  for (int i = game.leftCol; i <= game.rightCol; ++i) {
    const int h = game.StackHeight(i);
    if (WinsOnTop(game, other, i, h)) continue;  // the opponent would complete four on top of p's box

    game.board.Set(i, h, own);
    const int d = CountWinsNear(game, p, i);
    game.board.Set(i, h, 0);
    if (d == 2) return 2;
    if (d == 1) {
      if (result == 0) {
        game.replyCol = static_cast<std::int16_t>(i);
        result = 1;
      } else {
        result = 3;
      }
      if (n < kDoubleListColumns) game.doubleList[n++] = static_cast<std::int16_t>(i);
    }
  }
  return result;
}

}  // namespace potoran
