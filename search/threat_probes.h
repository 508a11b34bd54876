// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Threat probes of the position: how many winning landing cells a player has
// around one column, and which of a player's moves create one. They only read
// the board (ScanReplies judges its trial boxes without writing them), never
// change the range and never let events run. What they leave are the
// registers winCol, replyCol, doubleList and doubleThreats.
#include "core/game.h"

namespace potoran {

// Threats of p among the columns col-3..col+3 that lie in the range, a stacked
// threat counting two; 0, 1, or 2 for anything above 1. Sets winCol to every
// threat found, stopping as soon as the count passes 1.
int CountWinsNear(Game& game, int p, int col);

// What a scan of replies found of each of p's moves, for a later scan of a
// position that differs from it in a few columns: by column - left, the
// four-in-a-row tests the scan made for the move, the move's threat + 4
// when it makes exactly one (0 otherwise), whether p's box there would make
// three of a line of four (Board::ThreeOfFourCells: 3 yes, 2 no, 0 not
// asked), and whether p wins in the column's landing cell (bit 0) and in
// the cell above it (bit 1). The scan reads and writes the moves' bytes
// eight at a time, so they have room for a word past the last column.
struct ScanMemory {
  std::int16_t left = 0, right = -1;
  std::array<std::uint8_t, kStoreCols + 8> tests;
  std::array<std::uint8_t, kStoreCols + 8> threats;
  std::array<std::uint8_t, kStoreCols + 8> threes;
  std::array<std::uint8_t, kStoreCols> landingWins;
};

// ScanReplies, leaving what it found of each move in keep when that is not
// null. earlier, when not null, is such a scan for p of the position before
// p's box on top of column moved and then the opponent's on top of column
// blocked, in a range that has only widened since, and it found no move
// making two threats. A move is judged from the columns within three of it:
// its answer can change only when one of those columns holds a new box or
// p's wins in its landing cell or the cell above it changed. Every other
// move judged in the same window is taken as the earlier scan found it.
// The answer is the same either way.
int ScanReplies(Game& game, int p, ScanMemory* keep, const ScanMemory* earlier, int moved, int blocked);
// A scan from nothing that leaves what it found of each move in keep.
int ScanReplies(Game& game, int p, ScanMemory& keep);

// What CountWinsNear(game, p, col) does after p's box in col when ScanReplies
// found that the move makes the one threat in column threat and the range
// has not changed since: the same tests counted and winCol, without asking
// the board again. The box need not stand yet.
void CountWinsNearAsScanned(Game& game, int col, int threat);

// CountWinsNear(game, p, col) after p's box in col, where scan is a scan of
// p's moves (kept by ScanReplies) of the position before the box that found
// no move making two threats: while the range is the one the scan saw, the
// count, tests and winCol the scan knows of the move, without asking the
// board; the board's count otherwise.
int CountWinsNearAsScanned(Game& game, int p, int col, const ScanMemory& scan);

// What CountReachNear(p, col, before) gives once p's box stands in the
// landing cell h of col, judged without writing the box: the count, winCol
// and the tests alike. The range has widened for the box already, and, as
// CountReachNear asks, p has no immediate win in the range before (nor one
// column beyond either end), so only the columns within three of the box
// can win.
int CountReachAfterBox(Game& game, int p, int col, int h, Bounds before);

// p's threat-making moves, leaving aside every move on top of which the
// opponent would complete four: 0 none, 1 exactly one single-threat move
// (replyCol, with winCol its threat), 2 a move giving CountWinsNear 2, 3
// several single-threat moves (all in doubleList, ascending, ended by
// kListEnd, and the threat of each in doubleThreats).
int ScanReplies(Game& game, int p);

// Whether q would complete four in the cell right above the landing cell h of
// col, that is on top of a box dropped into col. The landing cell is left
// empty for the test, so only q's boxes around count; the board is only
// read.
inline bool WinsOnTop(const Game& game, int q, int col, int h) {
  return game.WouldMakeFour(col, h + 1, q);
}

// doubleList holds at most this many columns; the entry after them stays
// kListEnd, so a consumer always meets the end inside the list.
inline constexpr int kDoubleListColumns = kDoubleListSize - 1;

}  // namespace potoran
