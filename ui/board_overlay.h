// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board shows on top of its retained picture, beside the design: the
// marks on a winning four, a box while it falls, and numbered ghost boxes of a
// line the player studies. It covers the picture, takes no mouse event and
// paints only what it holds; with nothing held it paints nothing at all.
#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/platform/retained_surface.h"

namespace potoran::ui {

class BoardOverlay : public QWidget {
  Q_OBJECT
 public:
  // Made as a child of the picture, covering it, under the pointers.
  explicit BoardOverlay(RetainedSurface* picture);

  struct CellAt {
    int col = 0;
    int h = 0;
  };

  // ---- The winning four ----
  void ShowWinningCells(const std::vector<CellAt>& cells, int winner);
  void ClearWinningCells();
  const std::vector<CellAt>& winningCells() const { return winning_; }

  // ---- A falling box ----
  // The box of player at (col, y): y in view units, between cells while it
  // falls.
  void ShowFallingBox(int col, double y, int player);
  void ClearFallingBox();
  bool falling() const { return falling_.has_value(); }

  // ---- Ghost boxes ----
  struct Ghost {
    int col = 0;
    int h = 0;
    int player = 0;
    int number = 0;  // 1, 2, 3, ... as they are played
  };
  // Shows the ghosts with a number up to shown (0: none).
  void ShowGhosts(const std::vector<Ghost>& ghosts, int shown);
  void ClearGhosts();
  int ghostsShown() const { return ghostsShown_; }

  // Whether anything is held (and so painted).
  bool Empty() const { return winning_.empty() && !falling_ && ghostsShown_ == 0; }

  // The glyph of a player's box at the centre (x, y) in view units, pixel for
  // pixel as the picture draws it.
  static void PaintBox(QPainter& p, const RetainedSurface& picture, double x, double y, int player);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Changed();
  void PaintWinningCell(QPainter& p, const CellAt& cell) const;
  void PaintGhost(QPainter& p, const Ghost& ghost) const;

  RetainedSurface* picture_;
  std::vector<CellAt> winning_;
  int winner_ = 0;
  struct Falling {
    int col;
    double y;
    int player;
  };
  std::optional<Falling> falling_;
  std::vector<Ghost> ghosts_;
  int ghostsShown_ = 0;
};

}  // namespace potoran::ui
