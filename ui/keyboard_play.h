// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing from the keyboard. While a human is to move and the board takes
// input, Left and Right move a focus between the shown pointers, Home and End
// jump to the outermost ones, and Down, Enter or Space drops a box in the
// focused column as a click on its pointer does. The keys are taken from
// whichever control of the board's window has the keyboard focus (the menu
// bar excepted) while a game is in play, so they never scroll the bars or
// move between buttons then.
#include <QObject>
#include <QWidget>

#include "core/game.h"
#include "ui/platform/image_control.h"

namespace potoran::ui {

class KeyboardPlay : public QObject {
  Q_OBJECT
 public:
  // pointers: the board's column pointers, numbered by PointerElement; view:
  // the board picture they sit on, where the focus outline is drawn.
  KeyboardPlay(const Game& game, const ImageControlArray& pointers, QWidget* view, QObject* parent = nullptr);

  // The column the keys drop into.
  int keyColumn() const { return keyCol_; }
  // The outline around the focused pointer; shown exactly when the keys play.
  QWidget* keyOutline() const { return outline_; }
  // Whether the keys play now: a game in play, a human to move, no move being
  // taken or chosen, and the focused column's pointer shown.
  bool KeysPlay() const;
  // Moves the focus onto the nearest shown pointer (the left one on a tie)
  // when its own has gone, and places or hides the outline. With no pointer
  // shown the focus keeps its column for when they come back. The board view
  // runs it after every change of the pointers; the main window runs it when
  // the side to move changes.
  void UpdateKeyFocus();
  // A new game, or a review from its start: the focus goes back to column 0.
  void Restart();
  // One key press (Qt::Key_*). Returns whether the key is one of the board's.
  bool HandleKey(int key, bool autoRepeat = false);

 signals:
  // A drop key on the focused pointer; element = PointerElement(column).
  void dropped(int element);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PointerShown(int col) const;

  const Game& game_;
  const ImageControlArray& pointers_;
  QWidget* view_;
  QWidget* outline_;
  int keyCol_ = 0;
};

}  // namespace potoran::ui
