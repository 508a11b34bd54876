// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing from the keyboard. While a human is to move and the board takes
// input, Left and Right move a focus between the shown pointers, Home and End
// jump to the outermost ones, and Down, Enter or Space drops a box in the
// focused column as a click on its pointer does. The keys are taken from
// whichever control of the board's window has the keyboard focus (the menu
// bar excepted) while a game is in play, so they never scroll the bars or
// move between buttons then. A screen reader hears the focused pointer as
// focused and selected, with the column's boxes as its description, while the
// window has the keyboard.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "core/board.h"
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

  // ---- Beside the design: advice names its column ----
  // The advice showed col's pointer alone: the focus goes onto it, so that a
  // drop key plays it, and its pointer reads as the advice to a screen reader.
  // The advice is kept for the position it was given in, until a box is placed
  // or taken away; Left, Right, Home and End bring the other pointers back
  // (pointersWanted) while it still stands alone, and move on from it.
  void Advise(int col);
  // The advised column while the position is the one the advice was given in;
  // kNoColumn otherwise.
  int advisedColumn() const;
  // What a screen reader hears of the advice: "アドバイス: 列 n".
  static QString AdviceText(int col);

 signals:
  // A drop key on the focused pointer; element = PointerElement(column).
  void dropped(int element);
  // A key that moves the focus, while the advised pointer stands alone: the
  // board shows every pointer again.
  void pointersWanted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool PointerShown(int col) const;
  // Whether some column that takes a box has its pointer hidden.
  bool PointerMissing() const;
  // Drops the advice once its position has gone, giving its pointer back its
  // own name.
  void ForgetStaleAdvice();
  void ForgetAdvice();
  // Tells a screen reader which pointer the keys act on now, if that changed.
  void TellKeyFocus();

  const Game& game_;
  const ImageControlArray& pointers_;
  QWidget* view_;
  QWidget* outline_;
  int keyCol_ = 0;
  // The pointer a screen reader was last told the keys act on; null when none.
  QPointer<ImageControl> heard_;
  // The advice and the position it was given in.
  struct Advice {
    int col = 0;
    int moveNo = 0;
    Board board;
    QPointer<ImageControl> pointer;
    QString pointerName;  // the pointer's own accessible name
  };
  std::unique_ptr<Advice> advice_;
};

}  // namespace potoran::ui
