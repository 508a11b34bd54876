// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A retained drawing surface with a user coordinate system: what the board
// picture is drawn on.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

namespace potoran::ui {

// Keeps everything drawn on it until Clear, in an image at the screen's device
// resolution. Drawing uses a user scale: (x1, y1) is the top-left corner and
// (x2, y2) the bottom-right one, so y may grow upwards.
class RetainedSurface : public QWidget {
  Q_OBJECT
 public:
  RetainedSurface(QColor background, QWidget* parent = nullptr);

  void SetScale(double x1, double y1, double x2, double y2);
  double ScaleLeft() const { return x1_; }
  double ScaleTop() const { return y1_; }
  double ScaleWidth() const { return x2_ - x1_; }
  double ScaleHeight() const { return y2_ - y1_; }

  // Logical pixel position of a user point, relative to the surface.
  QPointF ToPixels(double x, double y) const;
  // Length of dx user units along x, in logical pixels.
  double XUnitsToPixels(double dx) const;
  // The pixel a user point falls in, and the pixels from one corner's to the
  // other's (both included): where lines and rectangles are drawn.
  QPoint PixelOf(double x, double y) const;
  QRect PixelBox(double xa, double ya, double xb, double yb) const;

  void Line(double xa, double ya, double xb, double yb, QColor c);
  void OutlineRect(double xa, double ya, double xb, double yb, QColor c);
  void FillRect(double xa, double ya, double xb, double yb, QColor c);
  void Circle(double x, double y, double radius, QColor c);
  void Clear();
  // Shows what is drawn so far now, without waiting for the event to end.
  void Refresh();

  // Places a child by its top-left corner given in user units; the child stays
  // clipped by this surface and by its own parent.
  void PlaceChild(QWidget* child, double x, double y);

  QColor background() const { return background_; }
  const QImage& image() const { return image_; }

 signals:
  void pressed();
  void released();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void EnsureImage();
  QColor background_;
  QImage image_;
  double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace potoran::ui
