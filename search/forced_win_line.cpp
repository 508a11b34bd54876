// SPDX-License-Identifier: GPL-3.0-or-later
// The forced win move by move. The recursion mirrors SearchForcedWin: a
// threat is blocked; a block that threatens turns the tables; otherwise the
// attacker tries its threat moves in the order of ScanReplies. Results are
// those of the search too, seen from the side that made the threat: 1 it
// wins, -1 the other side does, 0 neither within the depth limit. A result of
// 1 or -1 leaves the winner's moves in the line; 0 leaves the line as it was.
#include "search/forced_win_line.h"

#include <cstddef>
#include <cstdint>

#include "search/forced_win_search.h"
#include "search/threat_probes.h"

namespace potoran {

namespace {

// A side's immediate wins over the range: the playable columns whose landing
// cell completes four for it.
struct Wins {
  int columns = 0;  // how many such columns
  int count = 0;    // and cells: a column whose cell above wins too counts two
  int first = 0;    // the leftmost such column
};

// Beyond this many threatened positions the line is given up (an empty
// line): without the memo the same position may be met along several orders
// of moves, and a hint must not keep the window waiting.
inline constexpr long kNodeBudget = 200000;

class LineFinder {
 public:
  explicit LineFinder(const Game& game) : inPlay_(game.inPlay), mover_(game.SideToMove()) {
    g_.board = game.board;
    g_.leftCol = game.leftCol;
    g_.rightCol = game.rightCol;
    g_.splitable = game.splitable;
    g_.moveNo = game.moveNo;
  }

  ForcedLine WinNow() {
    if (!inPlay_) return {};
    const Wins own = WinsOf(mover_, 0);
    if (own.columns > 0) Four(mover_, own.first);
    return line_;
  }

  ForcedLine Find(std::span<const int> opening, bool attackerToChoose) {
    if (!inPlay_) return {};
    for (std::size_t n = 0; n < opening.size(); ++n) {
      const int col = opening[n];
      if (!Recorded(0) || !g_.IsPlayable(col)) return {};
      const bool four = g_.WouldMakeFour(col, g_.StackHeight(col), mover_);
      Put(col, mover_);
      mover_ = 3 - mover_;
      if (four) return n + 1 == opening.size() ? line_ : ForcedLine{};
    }
    int r = 0;
    if (attackerToChoose) {
      r = ToMove(mover_);
    } else if (!opening.empty()) {
      r = Threatened(3 - mover_);
    }
    // Where the budget cut some lines short, a line found is still a forced
    // win: every move in it was checked as it was made.
    return r == 1 ? line_ : ForcedLine{};
  }

 private:
  struct Placed {
    int col, h;
    std::int16_t left, right;
  };

  // Whether the move ahead moves after the next one still fits the game's
  // record: after the last recorded move the game ends without a winner.
  bool Recorded(int ahead) const {
    return g_.moveNo + static_cast<int>(line_.size()) + ahead <= kMaxMoves;
  }

  // A box of p in col as a real move puts it there: on the landing cell, the
  // range widened as WidenBounds would widen it. It joins the line.
  Placed Put(int col, int p, int otherReplies = 0) {
    const Placed m{col, g_.StackHeight(col), g_.leftCol, g_.rightCol};
    const Bounds b = g_.WidenedBounds(col);
    g_.board.Set(col, m.h, static_cast<Cell>(p));
    g_.leftCol = static_cast<std::int16_t>(b.left);
    g_.rightCol = static_cast<std::int16_t>(b.right);
    line_.push_back({col, m.h, p, otherReplies});
    ++depth_;
    return m;
  }
  // Takes the box out of the position again; the line keeps it.
  void Take(const Placed& m) {
    g_.board.Set(m.col, m.h, 0);
    g_.leftCol = m.left;
    g_.rightCol = m.right;
    --depth_;
  }

  // ahead is 0 when p is to move, 1 when the other side moves first.
  Wins WinsOf(int p, int ahead) const {
    Wins w;
    if (!Recorded(ahead)) return w;
    for (int c = g_.leftCol; c <= g_.rightCol; ++c) {
      if (!g_.IsPlayable(c)) continue;
      const int h = g_.StackHeight(c);
      if (!g_.WouldMakeFour(c, h, p)) continue;
      if (w.columns++ == 0) w.first = c;
      ++w.count;
      if (h + 1 <= kTopRow && g_.WouldMakeFour(c, h + 1, p)) ++w.count;
    }
    return w;
  }

  // p makes four in col: the last move of a line.
  void Four(int p, int col) {
    const Placed m = Put(col, p);
    Take(m);
  }

  // w has threats the other side cannot all meet (two columns, or one with
  // the cell above winning too), and the other side has no win of its own.
  // It blocks the leftmost; w wins with what is left.
  bool Finish(int w) {
    if (!Recorded(1)) return false;
    const std::size_t mark = line_.size();
    const Wins threats = WinsOf(w, 1);
    const Placed block = Put(threats.first, 3 - w, threats.columns - 1);
    const Wins left = WinsOf(w, 0);
    if (left.columns > 0) Four(w, left.first);
    Take(block);
    if (left.columns == 0) line_.resize(mark);
    return left.columns > 0;
  }

  // a has just moved; the other side is to move and must meet a's threat.
  int Threatened(int a) {
    ++nodes_;
    if (nodes_ > kNodeBudget) return 0;
    const int d = 3 - a;
    const Wins own = WinsOf(d, 0);
    if (own.columns > 0) {
      Four(d, own.first);  // the threat came too late
      return -1;
    }
    const Wins threat = WinsOf(a, 1);
    if (threat.count == 0) return 0;
    if (threat.count >= 2) return Finish(a) ? 1 : 0;
    if (depth_ > kSearchDepthLimit) return 0;

    const std::size_t mark = line_.size();
    const Placed block = Put(threat.first, d);  // forced
    const int r = ToMove(a);
    Take(block);
    if (r == 0) line_.resize(mark);
    return r;
  }

  // a is to move and attacks.
  int ToMove(int a) {
    const int d = 3 - a;
    const Wins own = WinsOf(a, 0);
    if (own.columns > 0) {
      Four(a, own.first);
      return 1;
    }
    const Wins theirs = WinsOf(d, 1);
    if (theirs.count >= 2) return Finish(d) ? -1 : 0;
    if (theirs.count == 1) return -Threatened(d);  // the block threatens: the tables turn

    const std::size_t mark = line_.size();
    const std::vector<int> moves = ThreatMoves(a);
    for (const int t : moves) {
      const Placed m = Put(t, a);
      const int x = Threatened(a);
      Take(m);
      if (x == 1) return 1;  // a line that loses is one the attacker need not enter
      line_.resize(mark);
    }
    return 0;
  }

  // a's moves that make a threat next to them, as ScanReplies finds them (the
  // range as it stands, a move passed over when the other side would make
  // four on top of it): those that make two threats at once first, then those
  // that make one, each group from the left.
  std::vector<int> ThreatMoves(int a) {
    std::vector<int> doubles, singles;
    if (!Recorded(2)) return doubles;  // no room for the threat, the block and the win
    for (int i = g_.leftCol; i <= g_.rightCol; ++i) {
      if (!g_.IsPlayable(i)) continue;
      const int h = g_.StackHeight(i);
      if (WinsOnTop(g_, 3 - a, i, h)) continue;
      g_.board.Set(i, h, static_cast<Cell>(a));
      const int n = CountWinsNear(g_, a, i);
      g_.board.Set(i, h, 0);
      if (n == 2) doubles.push_back(i);
      if (n == 1) singles.push_back(i);
    }
    doubles.insert(doubles.end(), singles.begin(), singles.end());
    return doubles;
  }

  bool inPlay_;
  Game g_;  // the copy of the position the line is played out on
  int mover_;
  int depth_ = -1;  // as searchDepth counts: the boxes on the position, less one
  long nodes_ = 0;
  ForcedLine line_;
};

}  // namespace

ForcedLine WinNowLine(const Game& game) { return LineFinder(game).WinNow(); }

ForcedLine ForcedWinLine(const Game& game, std::span<const int> opening) {
  return LineFinder(game).Find(opening, false);
}

ForcedLine ForcedWinLineAfter(const Game& game, std::span<const int> opening) {
  return LineFinder(game).Find(opening, true);
}

}  // namespace potoran
