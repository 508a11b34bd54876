// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/retained_surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace potoran::ui {

RetainedSurface::RetainedSurface(QColor background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetainedSurface::EnsureImage() {
  const qreal dpr = devicePixelRatioF();
  const QSize device(static_cast<int>(std::ceil(width() * dpr)), static_cast<int>(std::ceil(height() * dpr)));
  if (image_.size() == device && image_.devicePixelRatio() == dpr) return;
  QImage next(device, QImage::Format_RGB32);
  next.setDevicePixelRatio(dpr);
  next.fill(background_);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(QPointF(0, 0), image_);
  }
  image_ = next;
}

void RetainedSurface::SetScale(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
}

QPointF RetainedSurface::ToPixels(double x, double y) const {
  return {(x - x1_) * width() / (x2_ - x1_), (y - y1_) * height() / (y2_ - y1_)};
}

double RetainedSurface::XUnitsToPixels(double dx) const { return dx * width() / (x2_ - x1_); }

namespace {
// One-pixel lines without smoothing: the retained picture is drawn over and
// erased again in the same places, which must leave no fringe.
void SetUpPen(QPainter& p, QColor c) {
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(c);
  pen.setWidthF(1.0);
  p.setPen(pen);
}
}  // namespace

// Lines and rectangles are laid on whole pixels, each user point taken to the
// pixel it falls in: a rectangle then covers exactly the pixels from one
// corner's to the other's, and a line between two of its corners stays within
// them, so that filling the rectangle erases all that was drawn there.
QPoint RetainedSurface::PixelOf(double x, double y) const {
  const QPointF p = ToPixels(x, y);
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QRect RetainedSurface::PixelBox(double xa, double ya, double xb, double yb) const {
  const QPoint a = PixelOf(xa, ya), b = PixelOf(xb, yb);
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void RetainedSurface::Line(double xa, double ya, double xb, double yb, QColor c) {
  EnsureImage();
  QPainter p(&image_);
  SetUpPen(p, c);
  p.drawLine(PixelOf(xa, ya), PixelOf(xb, yb));
  update();
}

void RetainedSurface::OutlineRect(double xa, double ya, double xb, double yb, QColor c) {
  EnsureImage();
  QPainter p(&image_);
  const QRect r = PixelBox(xa, ya, xb, yb);
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
  update();
}

void RetainedSurface::FillRect(double xa, double ya, double xb, double yb, QColor c) {
  EnsureImage();
  QPainter p(&image_);
  p.fillRect(PixelBox(xa, ya, xb, yb), c);
  update();
}

void RetainedSurface::Circle(double x, double y, double radius, QColor c) {
  EnsureImage();
  QPainter p(&image_);
  SetUpPen(p, c);
  p.setBrush(Qt::NoBrush);
  const double r = XUnitsToPixels(radius);
  p.drawEllipse(ToPixels(x, y), r, r);
  update();
}

void RetainedSurface::Clear() {
  EnsureImage();
  image_.fill(background_);
  update();
}

void RetainedSurface::Refresh() {
  EnsureImage();
  if (isVisible()) repaint();
}

void RetainedSurface::PlaceChild(QWidget* child, double x, double y) {
  const QPointF p = ToPixels(x, y);
  child->move(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

void RetainedSurface::paintEvent(QPaintEvent* e) {
  EnsureImage();
  QPainter p(this);
  p.drawImage(QPointF(0, 0), image_);
  (void)e;
}

void RetainedSurface::resizeEvent(QResizeEvent*) { EnsureImage(); }

void RetainedSurface::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit pressed();
}

void RetainedSurface::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  emit released();
}

}  // namespace potoran::ui
