// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board_overlay.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/board_view.h"

namespace potoran::ui {

namespace {

// The mark on a winning box: a band of the winner's colour along the inside
// of the box's square, as wide as the room between the square and the ring
// allows, so that the ring and the cross stay whole in both box sizes.
constexpr double kWinningBandUnits = 3.0;

// Ghost boxes are drawn in their side's colour at this opacity, clearly
// lighter than a real box, with their number in the middle.
constexpr double kGhostOpacity = 0.55;

}  // namespace

BoardOverlay::BoardOverlay(RetainedSurface* picture) : QWidget(picture), picture_(picture) {
  setObjectName(QStringLiteral("boardOverlay"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(picture->rect());
  lower();  // under the pointers and the keyboard's outline
  picture->installEventFilter(this);
  hide();
}

bool BoardOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_ && event->type() == QEvent::Resize) setGeometry(picture_->rect());
  return QWidget::eventFilter(watched, event);
}

void BoardOverlay::Changed() {
  // Nothing held: nothing of the overlay is on screen at all.
  setVisible(!Empty());
  update();
}

void BoardOverlay::ShowWinningCells(const std::vector<CellAt>& cells, int winner) {
  winning_ = cells;
  winner_ = winner;
  Changed();
}

void BoardOverlay::ClearWinningCells() {
  if (winning_.empty()) return;
  winning_.clear();
  Changed();
}

void BoardOverlay::ShowFallingBox(int col, double y, int player) {
  falling_ = Falling{col, y, player};
  Changed();
}

void BoardOverlay::ClearFallingBox() {
  if (!falling_) return;
  falling_.reset();
  Changed();
}

void BoardOverlay::ShowGhosts(const std::vector<Ghost>& ghosts, int shown) {
  ghosts_ = ghosts;
  ghostsShown_ = std::clamp(shown, 0, static_cast<int>(ghosts_.size()));
  Changed();
}

void BoardOverlay::ClearGhosts() {
  if (ghosts_.empty() && ghostsShown_ == 0) return;
  ghosts_.clear();
  ghostsShown_ = 0;
  Changed();
}

void BoardOverlay::PaintBox(QPainter& p, const RetainedSurface& picture, double x, double y, int player) {
  const QColor c = BoxColour(player);
  const double s = kBoxHalfSize;
  const QRect r = picture.PixelBox(x + s, y + s, x - s, y - s);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
  QPen pen(c);
  pen.setWidthF(1.0);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  if (player == 1) {
    const double radius = picture.XUnitsToPixels(kFirstBoxRingRadius);
    p.drawEllipse(picture.ToPixels(x, y), radius, radius);
  } else {
    p.drawLine(picture.PixelOf(x + s, y + s), picture.PixelOf(x - s, y - s));
    p.drawLine(picture.PixelOf(x + s, y - s), picture.PixelOf(x - s, y + s));
  }
}

void BoardOverlay::PaintWinningCell(QPainter& p, const CellAt& cell) const {
  const double x = kCellSize * cell.col, y = kCellSize * cell.h, s = kBoxHalfSize;
  const QRect outer = picture_->PixelBox(x + s, y + s, x - s, y - s);
  const int band = std::max(2, static_cast<int>(std::lround(picture_->XUnitsToPixels(kWinningBandUnits))));
  const QColor c = BoxColour(winner_);
  p.fillRect(QRect(outer.left(), outer.top(), outer.width(), band), c);
  p.fillRect(QRect(outer.left(), outer.bottom() - band + 1, outer.width(), band), c);
  p.fillRect(QRect(outer.left(), outer.top(), band, outer.height()), c);
  p.fillRect(QRect(outer.right() - band + 1, outer.top(), band, outer.height()), c);
}

void BoardOverlay::PaintGhost(QPainter& p, const Ghost& g) const {
  const double x = kCellSize * g.col, y = kCellSize * g.h;
  p.save();
  p.setOpacity(kGhostOpacity);
  PaintBox(p, *picture_, x, y, g.player);
  p.restore();
  // The number over the middle, in the side's colour on a dark disc, so that
  // it reads over the ring and the cross alike.
  const QPointF centre = picture_->ToPixels(x, y);
  const double radius = picture_->XUnitsToPixels(9);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(kBoardBackground);
  p.drawEllipse(centre, radius, radius);
  QFont f = font();
  f.setPixelSize(std::max(8, static_cast<int>(std::lround(radius * 1.3))));
  f.setBold(true);
  p.setFont(f);
  p.setPen(BoxColour(g.player));
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
             QString::number(g.number));
  p.restore();
}

void BoardOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < ghostsShown_; ++i) PaintGhost(p, ghosts_[static_cast<std::size_t>(i)]);
  for (const CellAt& cell : winning_) PaintWinningCell(p, cell);
  if (falling_) {
    // Behind the falling box the picture shows through: only the box is drawn.
    PaintBox(p, *picture_, kCellSize * falling_->col, falling_->y, falling_->player);
  }
}

}  // namespace potoran::ui
