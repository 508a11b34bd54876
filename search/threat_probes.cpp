// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/threat_probes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cassert>
#include <tuple>

namespace potoran {

// A word read from a run of moves' bytes holds the first move in its lowest
// byte.
static_assert(std::endian::native == std::endian::little, "moves' bytes are read as little-endian words");

int CountWinsNear(Game& game, int p, int col) {
  const Board& board = game.board;
  int count = 0;
  // The four-in-a-row tests the count stands for: the landing cell of every
  // column it looks at, and the cell above each that wins.
  std::uint64_t tests = 0;
  // The columns of the window that lie in the range, in ascending order.
  const int last = std::min<int>(col + 3, game.rightCol);
  for (int c = std::max<int>(col - 3, game.leftCol); c <= last; ++c) {
    const int bit = board.Height(c) + kGroundBit;
    const ColumnBits wins = board.WinningCells(p, c);
    ++tests;
    if (wins >> bit & 1) {
      ++count;
      game.winCol = static_cast<std::int16_t>(c);
      // The opponent can block only by filling the landing cell; does p
      // still win on top of that?
      ++tests;
      if (wins >> (bit + 1) & 1) ++count;
      if (count > 1) {
        count = 2;
        break;
      }
    }
  }
  game.stats.makesFourCalls += tests;
  return count;
}

namespace {

// Whether p's box in (c, y) would complete four once p's trial box stands in
// (i, h), before being the board's winning cells of column c without the
// box. A cell's answer changes only when the cell lies on a line of four with
// the box, and then only along that line, so the trial box is never written.
// Always inline: the scan calls it for every column beside a move it looks at
// closely, and as a call it costs the scan a tenth of its time.
[[gnu::always_inline]] inline bool WinsBesideBox(const Board& board, int p, int i, int h, int c, int y, ColumnBits before) {
  const int bit = y + kGroundBit;
  if (before >> bit & 1) return true;  // a box only adds lines
  const ColumnBits box = ColumnBits{1} << (h + kGroundBit);
  const int dc = c - i, dy = y - h;
  if (dc == 0) {
    // The box's own column, above the box: only the upright line reads the
    // column itself.
    const ColumnBits column = board.Boxes(p, c) | box;
    return (detail::FourUpright(&column) >> bit & 1) != 0;
  }
  if (dy != 0 && dy != dc && dy != -dc) return false;
  ColumnBits around[7];
  for (int k = 0; k < 7; ++k) around[k] = board.Boxes(p, c - 3 + k);
  around[3 - dc] |= box;  // the box's column lies dc to the left
  const ColumnBits added = dy == 0    ? detail::FourAcross(around + 3)
                           : dy == dc ? detail::FourRising(around + 3)
                                      : detail::FourFalling(around + 3);
  return (added >> bit & 1) != 0;
}

// Whether p's box in (i, h) would make three of a line of four across or
// diagonal, bit h of Board::ThreeOfFourCells(p, i). known, when not 0, is
// what an earlier scan found of the same cell (3 yes, 2 no) before p's box
// in (t, ht), a box in another column: it can add a three only along the
// line through both, so the board's word, mostly out of date after the box,
// need not be worked out again.
unsigned ThreeOfFourAt(const Board& board, int p, int i, int h, std::uint8_t known, int t, int ht) {
  if (known == 0) return static_cast<unsigned>(board.ThreeOfFourCells(p, i) >> (h + kGroundBit) & 1);
  if ((known & 1) != 0) return 1;  // a box only adds lines
  const int dc = t - i, dy = ht - h;
  if (dc < -3 || dc > 3 || (dy != 0 && dy != dc && dy != -dc)) return 0;
  const int s = dy == 0 ? 0 : dy == dc ? 1 : -1;  // across, rising, falling
  const ColumnBits* boxes = board.BoxesAround(p, i);
  const int b = h + kGroundBit;
  const auto at = [boxes, b, s](int n) { return boxes[n] >> (b + s * n) & 1; };
  return static_cast<unsigned>(detail::TwoOfThree(at(-3), at(-2), at(-1), at(1), at(2), at(3)) & 1);
}

// The columns of col's window that lie in the range: CountWinsNear tests the
// landing cell of each.
std::uint64_t ColumnsNear(const Game& game, int col) {
  const int first = std::max<int>(col - 3, game.leftCol), last = std::min<int>(col + 3, game.rightCol);
  return static_cast<std::uint64_t>(last - first + 1);
}

}  // namespace

void CountWinsNearAsScanned(Game& game, int col, int threat) {
  game.stats.makesFourCalls += ColumnsNear(game, col) + 1;  // and the cell above the threat
  game.winCol = static_cast<std::int16_t>(threat);
}

int CountWinsNearAsScanned(Game& game, int p, int col, const ScanMemory& scan) {
  if (game.leftCol != scan.left || game.rightCol != scan.right) return CountWinsNear(game, p, col);
#ifndef NDEBUG
  // Checked builds ask the board too and compare.
  const std::int16_t winCol = game.winCol;
  const std::uint64_t tests = game.stats.makesFourCalls;
  const int n = CountWinsNear(game, p, col);
  const std::int16_t nearWinCol = game.winCol;
  const std::uint64_t nearTests = game.stats.makesFourCalls - tests;
  game.winCol = winCol;
  game.stats.makesFourCalls = tests;
#endif
  const int found = scan.threats[static_cast<std::size_t>(col - scan.left)];
  if (found != 0) CountWinsNearAsScanned(game, col, col + found - 4);
  else game.stats.makesFourCalls += ColumnsNear(game, col);  // no landing cell wins
  assert(n == (found != 0) && game.winCol == nearWinCol && game.stats.makesFourCalls - tests == nearTests);
  return found != 0 ? 1 : 0;
}

int CountReachAfterBox(Game& game, int p, int col, int h, Bounds before) {
#ifndef NDEBUG
  // Checked builds write the box and ask the board too.
  const std::int16_t winCol = game.winCol;
  const std::uint64_t tests = game.stats.makesFourCalls;
  game.board.Set(col, h, static_cast<Cell>(p));
  const int written = game.CountReachNear(p, col, before);
  game.board.Set(col, h, 0);
  const std::int16_t writtenWinCol = game.winCol;
  const std::uint64_t writtenTests = game.stats.makesFourCalls - tests;
  game.winCol = winCol;
  game.stats.makesFourCalls = tests;
#else
  static_cast<void>(before);
#endif
  const Board& board = game.board;
  int count = 0, found = 0;
  if ((board.ThreeOfFourCells(p, col) >> (h + kGroundBit) & 1) == 0) {
    // Mostly the box makes no three of a four across or diagonally: it then
    // adds no winning cell beside it, and as none of the other columns wins
    // before it, only its own can, in the cell on top of it: upright on top
    // of three, or as that cell did before.
    const ColumnBits column = board.Boxes(p, col) | ColumnBits{1} << (h + kGroundBit);
    const ColumnBits onTop = (board.WinningCells(p, col) | detail::FourUpright(&column)) >> (h + 1 + kGroundBit);
    if ((onTop & 1) != 0) {
      found = 1;
      count = 1 + static_cast<int>(onTop >> 1 & 1);
      game.winCol = static_cast<std::int16_t>(col);
    }
  } else {
    // The box's column and those beside it that CountReach scans: the range
    // and one column beyond each end.
    const int last = std::min(col + Game::kLineReach, game.rightCol + 1);
    for (int c = std::max(col - Game::kLineReach, game.leftCol - 1); c <= last; ++c) {
      const int y = c == col ? h + 1 : board.Height(c);
      assert(Board::InStorage(c - 3, y - 3) && Board::InStorage(c + 3, y + 4));
      const ColumnBits wins = board.WinningCells(p, c);
      if (!WinsBesideBox(board, p, col, h, c, y, wins)) continue;
      ++count;
      ++found;
      game.winCol = static_cast<std::int16_t>(c);
      if (WinsBesideBox(board, p, col, h, c, y + 1, wins)) ++count;
    }
  }
  game.CountReachTests(found);
  count = std::min(count, 2);
  assert(count == written && game.winCol == writtenWinCol && game.stats.makesFourCalls - tests == writtenTests);
  return count;
}

int ScanReplies(Game& game, int p) { return ScanReplies(game, p, nullptr, nullptr, 0, 0); }
int ScanReplies(Game& game, int p, ScanMemory& keep) { return ScanReplies(game, p, &keep, nullptr, 0, 0); }

namespace {

int Scan(Game& game, int p, ScanMemory* keep, const ScanMemory* earlier, int moved, int blocked) {
  assert(earlier == nullptr || (game.leftCol <= earlier->left && game.rightCol >= earlier->right));
  const int other = 3 - p;
  const Board& board = game.board;
  game.doubleList.fill(kListEnd);
  int result = 0;
  int n = 0;
  const int left = game.leftCol, right = game.rightCol;
  // The range's landing cells and p's winning cells, read once, and how
  // many of the columns left of each are threats of p already.
  std::array<int, kStoreCols> height;
  std::array<ColumnBits, kStoreCols> wins;
  std::array<int, kStoreCols + 1> threatsBefore;
  threatsBefore[0] = 0;
  // Whether p wins in each landing cell and the cell above it, kept for a
  // later scan when there is to be one.
  std::array<std::uint8_t, kStoreCols> unkept;
  std::uint8_t* const landingWins = keep != nullptr ? keep->landingWins.data() : unkept.data();
  for (int c = left; c <= right; ++c) {
    const int j = c - left;
    height[j] = board.Height(c);
    wins[j] = board.WinningCells(p, c);
    const unsigned landing = static_cast<unsigned>(wins[j] >> (height[j] + kGroundBit) & 3);
    threatsBefore[j + 1] = threatsBefore[j] + static_cast<int>(landing & 1);
    landingWins[j] = static_cast<std::uint8_t>(landing);
  }
  // Mostly none: the searches scan positions where p has no threat standing.
  const int threatsInRange = threatsBefore[static_cast<std::size_t>(right - left + 1)];
  // The moves an earlier scan judged alike: those it judged in the same
  // window (the range has only widened since), outside the changed columns.
  int sameFirst = 0, sameLast = -1;
  // The moves judged afresh: those within three of a changed box, or of a
  // column where p's wins in the landing cell or above it changed. p's
  // boxes change p's wins only within three columns of them.
  const int boxesFirst = std::min(moved, blocked), boxesLast = std::max(moved, blocked);
  int changedFirst = boxesFirst - 3, changedLast = boxesLast + 3;
  // p's new box, under the opponent's when both went into one column.
  const int movedHeight = earlier != nullptr ? board.Height(moved) - 1 - (blocked == moved) : 0;
  if (earlier != nullptr) {
    sameFirst = left == earlier->left ? earlier->left : earlier->left + 3;
    sameLast = right == earlier->right ? earlier->right : earlier->right - 3;
    const int from = std::max<int>(boxesFirst - 3, earlier->left), to = std::min<int>(boxesLast + 3, earlier->right);
    for (int c = from; c <= to; ++c) {
      if (c >= boxesFirst && c <= boxesLast) continue;
      if (earlier->landingWins[static_cast<std::size_t>(c - earlier->left)] == landingWins[c - left]) continue;
      changedFirst = std::min(changedFirst, c - 3);
      changedLast = std::max(changedLast, c + 3);
    }
  }
  // What the earlier scan found of each move's three of a four, by column -
  // left, for the moves whose landing cell stayed where it was.
  std::array<std::uint8_t, kStoreCols> knownThrees;
  if (earlier != nullptr) {
    const std::size_t from = static_cast<std::size_t>(earlier->left - left);
    const std::size_t count = static_cast<std::size_t>(earlier->right - earlier->left + 1);
    // Mostly the range has not widened.
    if (from != 0) std::memset(knownThrees.data(), 0, from);
    std::memcpy(&knownThrees[from], earlier->threes.data(), count);
    if (right != earlier->right)
      std::memset(&knownThrees[from + count], 0, static_cast<std::size_t>(right - earlier->right));
    knownThrees[static_cast<std::size_t>(moved - left)] = 0;
    knownThrees[static_cast<std::size_t>(blocked - left)] = 0;
  }
  if (keep != nullptr) {
    keep->left = static_cast<std::int16_t>(left);
    keep->right = static_cast<std::int16_t>(right);
  }
  // The four-in-a-row tests the scan stands for, one a cell it asks about.
  std::uint64_t tests = 0;
  int threatCol = game.winCol;
  // A move that makes one threat, in column i.
  const auto list = [&](int i) {
    if (result == 0) {
      game.replyCol = static_cast<std::int16_t>(i);
      result = 1;
    } else {
      result = 3;
    }
    if (n < kDoubleListColumns) {
      game.doubleThreats[n] = static_cast<std::int16_t>(threatCol);
      game.doubleList[n++] = static_cast<std::int16_t>(i);
    }
  };
  for (int i = left; i <= right; ++i) {
    const int j = i - left;
    if (i >= sameFirst && i <= sameLast && (i < changedFirst || i > changedLast)) {
      // A run of the earlier scan's moves, none of them making two threats.
      const int last = i < changedFirst ? std::min(sameLast, changedFirst - 1) : sameLast;
      const std::size_t e = static_cast<std::size_t>(i - earlier->left), count = static_cast<std::size_t>(last - i + 1);
      // Eight moves a word: their tests summed at once (none above 9), their
      // threats looked at only where a word holds one.
      for (std::size_t k = 0; k < count; k += 8) {
        std::uint64_t moveTests, threats;
        std::memcpy(&moveTests, &earlier->tests[e + k], 8);
        std::memcpy(&threats, &earlier->threats[e + k], 8);
        if (keep != nullptr) {
          std::memcpy(&keep->tests[static_cast<std::size_t>(j) + k], &moveTests, 8);
          std::memcpy(&keep->threats[static_cast<std::size_t>(j) + k], &threats, 8);
          std::memcpy(&keep->threes[static_cast<std::size_t>(j) + k], &earlier->threes[e + k], 8);
        }
        if (count - k < 8) {
          const std::uint64_t run = (std::uint64_t{1} << (8 * (count - k))) - 1;
          moveTests &= run;
          threats &= run;
        }
        tests += (moveTests * 0x0101010101010101ull) >> 56;
        while (threats != 0) {
          const std::size_t b = static_cast<std::size_t>(std::countr_zero(threats)) / 8;
          const int at = i + static_cast<int>(k + b);
          threatCol = at + earlier->threats[e + k + b] - 4;
          list(at);
          threats &= ~std::uint64_t{0} << (8 * b + 7);  // that byte (a threat + 4 is below 128)
        }
      }
      i = last;
      continue;
    }
    std::uint8_t moveTests = 1;  // the tests the scan makes for the move
    int found = 0;               // its threat + 4 when it makes exactly one, else 0
    std::uint8_t threes = 0;     // whether the box makes three of a four, when asked
    int d = 0;
    const int h = height[j];
    // The opponent would complete four on top of p's box.
    if ((board.WinningCells(other, i) >> (h + 1 + kGroundBit) & 1) == 0) {
      // The move's CountWinsNear, as if p's box stood in (i, h): the
      // column's landing cell is then the one above it.
      const int first = std::max(i - 3, left), last = std::min(i + 3, right);
      // Mostly nothing can win in the window: no threat of p stands in it
      // already, the cell above the box does not win, and the box makes no
      // three of a four that another cell could complete. Each column's
      // landing cell is then one test that fails.
      const int threatsAround = threatsInRange == 0 ? 0
                                                    : threatsBefore[last - left + 1] - threatsBefore[first - left] -
                                                          static_cast<int>(wins[j] >> (h + kGroundBit) & 1);
      const bool onTwo = (board.Boxes(p, i) >> (h - 2 + kGroundBit) & 3) == 3;
      // Without two of p's boxes under it and without a three of a four,
      // the box adds no winning cell: only the threats standing already win.
      bool adds = onTwo;
      if (!onTwo) {
        // What the earlier scan found of the same cell, p's new box aside.
        const std::uint8_t known = earlier != nullptr ? knownThrees[j] : 0;
        const unsigned three = ThreeOfFourAt(board, p, i, h, known, moved, movedHeight);
        assert(three == (board.ThreeOfFourCells(p, i) >> (h + kGroundBit) & 1));  // checked builds ask the board
        threes = static_cast<std::uint8_t>(2 | three);
        adds = three != 0;
      }
      if (!adds && threatsAround == 0 && (wins[j] >> (h + 1 + kGroundBit) & 1) == 0) {
        moveTests = static_cast<std::uint8_t>(moveTests + last - first + 1);
      } else if (!adds) {
        for (int c = first; c <= last; ++c) {
          // Whether p wins in the landing cell (bit 0) and the cell above it
          // (bit 1); the box's own column lands one higher.
          const unsigned standing = c == i ? static_cast<unsigned>(wins[j] >> (h + 1 + kGroundBit) & 3)
                                           : landingWins[c - left];
          ++moveTests;
          if ((standing & 1) == 0) continue;
          ++d;
          threatCol = c;
          ++moveTests;
          d += static_cast<int>(standing >> 1);
          if (d > 1) break;
        }
      } else {
        for (int c = first; c <= last; ++c) {
          const int y = c == i ? h + 1 : height[c - left];
          const ColumnBits before = wins[c - left];
          ++moveTests;
          if (!WinsBesideBox(board, p, i, h, c, y, before)) continue;
          ++d;
          threatCol = c;
          ++moveTests;
          if (WinsBesideBox(board, p, i, h, c, y + 1, before)) ++d;
          if (d > 1) break;
        }
      }
      if (d == 1) found = threatCol - i + 4;
    }
    tests += moveTests;
    if (keep != nullptr) {
      keep->tests[static_cast<std::size_t>(j)] = moveTests;
      keep->threats[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(found);
      keep->threes[static_cast<std::size_t>(j)] = threes;
    }
    if (d > 1) {
      result = 2;
      break;
    }
    if (d == 1) list(i);
  }
  game.winCol = static_cast<std::int16_t>(threatCol);
  game.stats.makesFourCalls += tests;
  return result;
}

}  // namespace

int ScanReplies(Game& game, int p, ScanMemory* keep, const ScanMemory* earlier, int moved, int blocked) {
#ifdef NDEBUG
  return Scan(game, p, keep, earlier, moved, blocked);
#else
  // Checked builds scan the whole range too and compare every answer.
  const std::int16_t winCol = game.winCol, replyCol = game.replyCol;
  const std::uint64_t tests = game.stats.makesFourCalls;
  const int whole = Scan(game, p, nullptr, nullptr, 0, 0);
  const auto answers = [&game] { return std::tuple(game.winCol, game.replyCol, game.doubleList, game.doubleThreats); };
  const auto wholeAnswers = answers();
  const std::uint64_t wholeTests = game.stats.makesFourCalls - tests;
  game.winCol = winCol;
  game.replyCol = replyCol;
  game.stats.makesFourCalls = tests;
  const int r = Scan(game, p, keep, earlier, moved, blocked);
  assert(r == whole && answers() == wholeAnswers && game.stats.makesFourCalls - tests == wholeTests);
  return r;
#endif
}

}  // namespace potoran
