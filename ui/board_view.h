// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board view: the frame area Picture1, the board picture view inside it
// with the boxes, the last-move marker and the column pointers, and the two
// scroll bars that move the picture.
#include <QColor>
#include <QObject>
#include <QScrollBar>
#include <QWidget>

#include "ui/platform.h"

namespace potoran {
class Game;
}

namespace potoran::ui {

inline const QColor kBoardBackground(0, 64, 64);
inline const QColor kFirstBoxColour(255, 255, 255);
inline const QColor kSecondBoxColour(255, 255, 0);
inline const QColor kMarkerColour(255, 0, 0);
// The pointer picture's colours, also those of the keyboard focus outline.
inline const QColor kPointerArrow(255, 255, 128);
inline const QColor kPointerGround(0, 64, 0);

struct ViewScale {
  double x1, y1, x2, y2;
};
inline constexpr ViewScale kLargeBoxes{-825, 500, 825, -50};
inline constexpr ViewScale kSmallBoxes{-1000, 640, 1000, -26.7};

class BoardView : public QObject {
  Q_OBJECT
 public:
  // The controls are made children of container (the main window's client
  // area), in their designed places.
  BoardView(Game& game, QWidget* container);

  QWidget* frameArea() const { return picture1_; }
  RetainedSurface* picture() const { return view_; }
  QScrollBar* hScroll() const { return hscr_; }
  QScrollBar* vScroll() const { return vscr_; }
  ImageControlArray* pointers() const { return pointers_; }
  ImageControl* pointer(int col) const { return pointers_->at(col + 100); }

  // The picture is made three times as wide as tall and the large boxes come
  // into force.
  void StartUpScale();
  void ToggleBoxSize();
  void RedrawBoxes();
  // Places the picture from the two scroll bars' values.
  void Scroll();
  // Moves the picture down by delta twips.
  void MovePictureDown(double delta);

  // The view hooks.
  void DrawBox(int col, int h, int player);
  void EraseCell(int col, int h);
  void MarkMove(int col, int h);
  void UnmarkMove(int col, int h);
  void ClearView();
  void RefreshView();
  void CreatePointer(int col);
  void DestroyPointer(int col);
  void SetPointerVisible(int col, bool on);
  void ShowPointers();
  void HidePointers();

  // ---- Keyboard play ----
  // While a human is to move and the board takes input, Left and Right move a
  // focus between the shown pointers, Home and End jump to the outermost ones,
  // and Down, Enter or Space drops a box in the focused column as a click on
  // its pointer does. The keys are taken from whichever control of the main
  // window has the keyboard focus (the menu bar excepted) while a game is in
  // play, so they never scroll the bars or move between buttons then.
  //
  // The column the keys drop into.
  int keyColumn() const { return keyCol_; }
  // The outline around the focused pointer; shown exactly when the keys play.
  QWidget* keyOutline() const { return outline_; }
  // Whether the keys play now: a game in play, a human to move, no move being
  // taken or chosen, and the focused column's pointer shown.
  bool KeysPlay() const;
  // Moves the focus onto a shown pointer when its own has gone, and places or
  // hides the outline. The view runs it after every change of the pointers;
  // the main window runs it when the side to move changes.
  void UpdateKeyFocus();
  // The board picture's description for a screen reader: move number, side
  // to move, last move. Kept up to date with the pointers and the move number.
  void UpdateDescription();
  // One key press (Qt::Key_*). Returns whether the key is one of the board's.
  bool HandleKey(int key, bool autoRepeat = false);

 signals:
  // A click on a pointer while a game is in play; element = column + 100.
  void pointerClicked(int element);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A pointer's click, or a drop key on the focused one.
  void PointerClicked(int element);
  bool HumanToMove() const;
  bool PointerShown(int col) const;

  Game& game_;
  QWidget* picture1_;
  RetainedSurface* view_;
  ImageControlArray* pointers_;
  QScrollBar* hscr_;
  QScrollBar* vscr_;
  QWidget* outline_;
  int keyCol_ = 0;
};

}  // namespace potoran::ui
