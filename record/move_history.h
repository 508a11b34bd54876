// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list's commands: stepping a finished game backwards and forwards
// (review), taking moves back during play (undo, " 待った  ") and playing
// them again (redo).
//
// Review changes only the board, the displayed move count (moveNo) and the
// drawing; the threat map, the range and the pointers stay as the end of the
// game left them. The list itself (LstHis) and its four buttons belong to the
// main window, which passes them in as HistoryControls.
namespace potoran {

class Game;

// What the review needs of the list and its buttons. Selecting an entry from
// here must not start a navigation of its own.
class HistoryControls {
 public:
  virtual ~HistoryControls() = default;
  virtual int EntryCount() const = 0;          // N, one entry per move
  virtual void SelectEntry(int index) = 0;     // from 0
  virtual void SetBackEnabled(bool on) = 0;    // HisBack
  virtual void SetNextEnabled(bool on) = 0;    // HisNext
};

// His1st: clears the picture and shows no move.
void HistoryRewind(Game& game, HistoryControls& list);
// HisBack: takes the last displayed move off the picture.
void HistoryBack(Game& game, HistoryControls& list);
// HisNext: shows the next move.
void HistoryNext(Game& game, HistoryControls& list);
// LstHis: shows moves 1 to index + 1.
void HistoryGoTo(Game& game, HistoryControls& list, int index);
// HisEnd: shows the whole game.
void HistoryEnd(Game& game, HistoryControls& list);

// The undo command during play. Takes back two moves, or one when a human
// faces a human or a computer is choosing (busy), never going below move 1;
// then shows the pointers, rebuilds the threat map and stops a running choice.
// Returns the number of moves taken back. What it takes back can be played
// again by redo.
int UndoMoves(Game& game);

// Whether redo has moves to play again: an undo has taken moves back and
// since then no move has been made, no game started or opened, and the seats
// and the gap mode are those of the undo.
bool CanRedo(const Game& game);

// Redo: plays again the moves the latest undo took back, in the same group
// (the human's move and the computer's reply together, when undo took both),
// each through PlayMove as if it were played now, so the move list, the
// threat map, the range and its pointers follow as for any move. Then shows
// the reach labels and the pointers as a turn leaves them and enables undo
// from move 3, and stops a computer that was choosing; a computer to move does
// not start by itself, as after an undo. Returns the number of moves played
// again (0 when there is nothing to redo).
int RedoMoves(Game& game);

}  // namespace potoran
