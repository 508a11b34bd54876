// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board view: the frame area Picture1, the board picture view inside it
// with the boxes, the last-move marker and the column pointers, and the two
// scroll bars that move the picture.
#include <QColor>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>
#include <QScrollBar>
#include <QWidget>

#include "core/turn_driver.h"
#include "ui/board_overlay.h"
#include "ui/falling_box.h"
#include "ui/keyboard_play.h"
#include "ui/platform/image_control.h"
#include "ui/platform/retained_surface.h"

namespace potoran {
class Game;
}

namespace potoran::ui {

inline const QColor kBoardBackground(0, 64, 64);
inline const QColor kFirstBoxColour(255, 255, 255);
inline const QColor kSecondBoxColour(255, 255, 0);
inline const QColor kMarkerColour(255, 0, 0);
// The colour of a player's boxes (1 first, 2 second).
inline QColor BoxColour(int player) { return player == 1 ? kFirstBoxColour : kSecondBoxColour; }
// The pointer picture's colours, also those of the keyboard focus outline.
inline const QColor kPointerArrow(255, 255, 128);
inline const QColor kPointerGround(0, 64, 0);

// A user scale of the board picture: its left, top, right and bottom edges.
struct ViewScale {
  double x1, y1, x2, y2;
  constexpr double width() const { return x2 - x1; }
};
inline constexpr ViewScale kLargeBoxes{-825, 500, 825, -50};
inline constexpr ViewScale kSmallBoxes{-1000, 640, 1000, -26.7};
// View coordinates: x to the right, y upwards. The cell of column c at height
// h is centred on (kCellSize·c, kCellSize·h); its box square reaches
// kBoxHalfSize to each side, leaving a gap of 2 units to each neighbour.
inline constexpr double kCellSize = 32.0;
inline constexpr double kBoxHalfSize = 15.0;
// The ring of the first player's box.
inline constexpr double kFirstBoxRingRadius = 10;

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
  ImageControl* pointer(int col) const { return pointers_->at(PointerElement(col)); }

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

  // ---- Beside the design: settings of the 表示 menu ----
  // The winning four marked on the board (and named to a screen reader).
  void SetWinningMarksShown(bool on);
  bool winningMarksShown() const { return marksShown_; }
  // Placed boxes fall into their cells.
  void SetFallShown(bool on);
  bool fallShown() const { return fallShown_; }
  // Boxes placed while this is on are moves to be seen falling: the window
  // turns it on around the pass of a click. Redrawing, review, undo and
  // opening a record draw at once.
  void SetMovesFall(bool on) {
    if (!on) FlushPendingMark();
    movesFall_ = on;
  }
  bool Falling() const { return fall_->running(); }
  // Lands a falling box at once.
  void FinishFall() { fall_->Finish(); }
  // Lets window events run until a falling box has landed.
  void WaitForLanding();
  // The clock (milliseconds, steady) that times when the last box landed.
  void SetClock(std::function<qint64()> clock);
  qint64 lastLanding() const { return lastLanding_; }

  // The winning four as the game found it; drawn while the marks are shown.
  void ShowWinningLine(const std::vector<BoardOverlay::CellAt>& cells, int winner);
  void ClearWinningLine();
  // Draws the game's own marks again (after the overlay showed others), as
  // the setting and the game have them.
  void ShowWinningMarks();
  BoardOverlay* overlay() const { return overlay_; }

  // Keyboard play on this board's pointers.
  KeyboardPlay& keyboard() const { return *keys_; }
  // The board picture's description for a screen reader: move number, side
  // to move, last move and whose it was; and each pointer's: its column's
  // boxes from the ground up (ColumnText). Kept up to date with the
  // pointers and the move number; a column's also with each box drawn or
  // erased in it.
  void UpdateDescription();
  // What column col holds, from the ground up: "下から 先手、後手", or
  // "この列にはこはありません".
  QString ColumnText(int col) const;

 signals:
  // A click on a pointer while a game is in play; element = PointerElement(column).
  void pointerClicked(int element);

 private:
  // A pointer's click, or a drop key on the focused one.
  void PointerClicked(int element);
  void DrawBoxNow(int col, int h, int player);
  void DrawMarkNow(int col, int h);
  // A marker held back for the box that follows it; drawn at once when
  // anything else comes first.
  void FlushPendingMark();
  // Starts the fall of a box placed at (col, h); false when it has no way
  // to fall in view.
  bool StartFall(int col, int h, int player);
  // After every change of the pointers: the keyboard focus and the
  // description follow.
  void PointersChanged();
  // The description of col's pointer, after a box came or went there.
  void DescribeColumn(int col);

  Game& game_;
  QWidget* picture1_;
  RetainedSurface* view_;
  ImageControlArray* pointers_;
  QScrollBar* hscr_;
  QScrollBar* vscr_;
  KeyboardPlay* keys_;
  BoardOverlay* overlay_;
  FallingBox* fall_;
  bool marksShown_ = true;
  bool fallShown_ = true;
  bool movesFall_ = false;
  std::vector<BoardOverlay::CellAt> winning_;
  std::optional<BoardOverlay::CellAt> pendingMark_;
  int winner_ = 0;
  std::function<qint64()> clock_;
  qint64 lastLanding_ = 0;
};

}  // namespace potoran::ui
