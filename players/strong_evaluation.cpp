// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/strong_evaluation.h"

#include <algorithm>
#include <cassert>

#include "players/player_common.h"

namespace potoran {

using detail::AddTerm;

namespace {
// A whole line's term by the boxes on it: code 4 for each of p's, 1 for
// each of q's.
void AddLineTerm(float& score, int code) {
  switch (code) {
    case 0: AddTerm(score, 0.5); break;
    case 1: AddTerm(score, 1); break;
    case 2: AddTerm(score, 2); break;
    case 4: AddTerm(score, 2); break;
    case 8: AddTerm(score, 3); break;
    default: break;
  }
}
}  // namespace

static_assert(RealPosition::kNearCells == RealPosition::NearCell(3, 3) + 1, "every cell within three has its place");

RealPosition::RealPosition(const Game& game, int p)
    : left_(game.leftCol), right_(game.rightCol), tallest_(game.TallestStacks()) {
  for (int j = left_ - kOuter; j <= right_ + kOuter; ++j) {
    const bool real = j >= left_ && j <= right_;
    if (real) stackSum_ += game.StackHeight(j);
    const auto s = game.ColumnThreatScores(j, tallest_.top, game.StackHeight(j));
    for (int x = 0; x < 2; ++x)
      for (int t = 0; t <= 1; ++t) {
        scores_[t][x][j - kStoreMinCol] = static_cast<std::int16_t>(s[x][t]);
        if (real) totals_[t][x] += s[x][t];
      }
  }
  for (int col = left_ + 1; col <= right_ - 1; ++col)
    for (int y = 0; y <= 2; ++y) {
      const int box = game.board.at(col, y);
      if (box == p) ++lowBalance_;
      else if (box == 3 - p) --lowBalance_;
    }
  for (int row = 0; row < kLines; ++row)
    for (int k = 0; k < 3; ++k) {
      const int dc = game.lineTable[row][2 * k], dh = game.lineTable[row][2 * k + 1];
      assert(dc != 0 && dc >= -3 && dc <= 3 && (dh == 0 || dh == dc || dh == -dc));
      lines_[row][k] = static_cast<std::uint8_t>(NearCell(dc, dh));
    }
}

int RealPosition::ThreatScore(const Game& game, int x, int col, int height) const {
  // The widened columns hold no box, so only col can have grown.
  const int top = std::max(tallest_.top, height);
  const auto column = [&](int j) { return game.ColumnThreatScore(j, x, top, j == col ? height : game.StackHeight(j)); };
  int sum = 0;
  if (top > tallest_.top + 1) {  // never from a box on a real stack
    for (int j = game.leftCol; j <= game.rightCol; ++j) sum += column(j);
    return sum;
  }
  const auto& kept = scores_[top - tallest_.top][x - 1];
  sum = totals_[top - tallest_.top][x - 1];
  // Of the real columns, col's stack has changed, and the marks of those
  // that the candidate's boxes marked, all within reach of col.
  const int near = std::max(col - Game::kThreatReach, left_), far = std::min(col + Game::kThreatReach, right_);
  for (int j = near; j <= far; ++j)
    if (j == col || game.ColumnMarked(j)) sum += column(j) - kept[j - kStoreMinCol];
  // The columns the range has widened into, with their real marks unless
  // the candidate's boxes marked them.
  const auto widened = [&](int j) {
    const bool keptReal = j >= left_ - kOuter && j <= right_ + kOuter && !game.ColumnMarked(j);
    return keptReal ? kept[j - kStoreMinCol] : column(j);
  };
  for (int j = game.leftCol; j < left_; ++j) sum += widened(j);
  for (int j = right_ + 1; j <= game.rightCol; ++j) sum += widened(j);
#ifndef NDEBUG
  int whole = 0;
  for (int j = game.leftCol; j <= game.rightCol; ++j) whole += column(j);
  assert(sum == whole);
#endif
  return sum;
}

void EvaluatePosition(Game& game, const Candidate& c, float& score) {
  const int p = c.p, q = 3 - p, i = c.i, h = c.h;
  const int ownMark = p, stackedMark = p + 3;
  auto mark = [&game](int col, int y) { return static_cast<int>(game.threatMap.at(col, y)); };

  // The marks are the real ones: none written yet.
  game.markedColumns.fill(0);

  // A winning cell of p right above the landing cell is spoilt by the move.
  if (mark(i, h + 1) == ownMark) AddTerm(score, -5);

  // What p's box does for p.
  const int a = game.UpdateThreats(i, h, p);
  AddTerm(score, 1.4 * a * a);
  AddTerm(score, 3.0 * c.real->ThreatScore(game, p, i, h + 1));

  // What q could do on top of it.
  const int b = game.UpdateThreats(i, h + 1, q);
  AddTerm(score, -5.0 * b);

  // What the cell would do for q, had q taken it: the marks of the inner
  // columns go back to the real ones, the two outer columns keep theirs. Only
  // the columns around i have changed.
  c.marks->Restore(game, game.leftCol + 1, game.rightCol - 1, -1, kTopRow);
  const int d = game.UpdateThreats(i, h, q);
  AddTerm(score, 1.0 * d * d);
  if (mark(i, -1) == stackedMark) AddTerm(score, 30);
  AddTerm(score, c.real->ThreatScore(game, q, i, h + 1));

  // The close neighbourhood.
  {
    const std::uint8_t* marks = &game.threatMap.at(i, h);
    constexpr int row = Grid<std::uint8_t>::kRowStride;
#pragma GCC unroll 3
    for (int dc = -1; dc <= 1; ++dc) {
      const ColumnBits mine = game.board.Boxes(p, i + dc) >> (h + kGroundBit - 1);  // from height h - 1
#pragma GCC unroll 3
      for (int dh = -1; dh <= 1; ++dh) {
        if ((mine >> (dh + 1) & 1) != 0) AddTerm(score, 1);
        if (marks[dc + dh * row] == kMarkDead) AddTerm(score, -1.5);
      }
    }
  }

#ifndef NDEBUG
  const float before = score;
#endif
  // The horizontal and diagonal lines through the cell. A line ends at its
  // first cell below the ground (scoring nothing) or with a mark of p's
  // (scoring 1); one without either scores by its boxes, 4 for each of p's
  // and 1 for each of q's. Each cell is read once, for all the lines
  // through it.
  {
    constexpr std::uint8_t kBelow = 16, kOwn = 32;
    std::array<std::uint8_t, RealPosition::kNearCells> cells;  // those on the lines only
    const int low = h + kGroundBit - 3;                       // the board's bit of height h - 3
    const std::uint8_t* marks = &game.threatMap.at(i, h);
    constexpr int row = Grid<std::uint8_t>::kRowStride;
#pragma GCC unroll 7
    for (int dc = -3; dc <= 3; ++dc) {
      if (dc == 0) continue;
      const int x = i + dc, n = dc < 0 ? -dc : dc;
      const ColumnBits mine = game.board.Boxes(p, x) >> low, theirs = game.board.Boxes(q, x) >> low;
#pragma GCC unroll 3
      for (int t = -1; t <= 1; ++t) {
        const int dh = t * n, m = marks[dc + dh * row];
        const auto box = static_cast<std::uint8_t>(4 * (mine >> (dh + 3) & 1) + (theirs >> (dh + 3) & 1));
        cells[RealPosition::NearCell(dc, dh)] = h + dh < 0 ? kBelow : m == ownMark || m == stackedMark ? kOwn : box;
      }
    }
    for (const RealPosition::Line& line : c.real->Lines()) {
      const std::uint8_t a0 = cells[line[0]], a1 = cells[line[1]], a2 = cells[line[2]];
      if (((a0 | a1 | a2) & (kBelow | kOwn)) != 0) {
        const std::uint8_t end = (a0 & (kBelow | kOwn)) != 0 ? a0 : (a1 & (kBelow | kOwn)) != 0 ? a1 : a2;
        if (end == kOwn) AddTerm(score, 1);
        continue;
      }
      AddLineTerm(score, a0 + a1 + a2);
    }
  }
#ifndef NDEBUG
  {
    // Checked builds score the lines again cell by cell from the table.
    float lineScore = before;
    for (int row = 0; row < RealPosition::kLines; ++row) {
      const std::int16_t* line = game.lineTable[row];
      int lineCode = 0;
      bool whole = true;
      for (int k = 0; k < 3; ++k) {
        const int x = i + line[2 * k], y = h + line[2 * k + 1];
        if (y < 0) {
          whole = false;
          break;
        }
        const int m = mark(x, y);
        if (m == ownMark || m == stackedMark) {
          AddTerm(lineScore, 1);
          whole = false;
          break;
        }
        const int box = game.board.at(x, y);
        if (box == p) lineCode += 4;
        else if (box == q) lineCode += 1;
      }
      if (!whole) continue;
      AddLineTerm(lineScore, lineCode);
    }
    assert(score == lineScore);
  }
#endif

  // The wide neighbourhood, inside the range of the real position.
  {
    const int first = std::max(i - 3, c.savedLeft) - i, last = std::min(i + 3, c.savedRight) - i;
    const int lowest = std::max(h - 2, 0) - h;
    const std::uint8_t* marks = &game.threatMap.at(i, h);
    constexpr int row = Grid<std::uint8_t>::kRowStride;
    for (int dc = first; dc <= last; ++dc)
#pragma GCC unroll 5
      for (int dh = -2; dh <= 2; ++dh) {
        if (dh < lowest) continue;
        const int m = marks[dc + dh * row];
        if (m == ownMark) AddTerm(score, 0.2);
        else if (m == kMarkDead) AddTerm(score, -1);
        else if (m == stackedMark) AddTerm(score, 0.5);
      }
  }

  // Height.
  if (h == 3) AddTerm(score, 5);
  if (h == 0) AddTerm(score, 1);
  AddTerm(score, 0.4 * h);

  // A lone tower.
  const auto [top, runnerUp] = c.real->TallestStacks();
  assert(top == game.TallestStacks().top && runnerUp == game.TallestStacks().runnerUp);
  if (top - runnerUp > 2 && h > top - 2) AddTerm(score, -(top - runnerUp));

  // A tall board.
  const double avg = c.real->AverageHeight(game);
  assert(avg == game.AverageHeight());
  if (avg > 8) AddTerm(score, -2 * (avg - 8));

  // q dominating the low rows.
  const int lowBalance = c.real->LowBalance();
  if (lowBalance < -2) {
    const double t = lowBalance + 1;
    AddTerm(score, t * t * t);
  }
}

}  // namespace potoran
