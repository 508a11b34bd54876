// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace potoran::ui {

namespace {

// Paints the window's small pictures in code, so no image files are loaded. Each picture function
// gets a filled canvas from Blank, draws on it in logical coordinates and returns it; the play and
// stop pictures put ButtonFace under their symbol. Blank scales the pixel buffer by the device
// pixel ratio and records that ratio on the pixmap, so drawing coordinates do not depend on the
// screen: at ratio 2, a 24 x 22 picture holds 48 x 44 pixels.
QPixmap Blank(int w, int h, QColor fill) {
  const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap pm(static_cast<int>(w * dpr), static_cast<int>(h * dpr));
  pm.setDevicePixelRatio(dpr);
  pm.fill(fill);
  return pm;
}

// A raised grey button face with a one-pixel bevel.
void ButtonFace(QPainter& p, int w, int h) {
  // The edge lines do not overlap. At 24 x 22, white ends at x 22 and y 20, grey takes column 22
  // and row 20, and black takes column 23 and row 21.
  p.fillRect(0, 0, w, h, QColor(192, 192, 192));
  p.setPen(QColor(255, 255, 255));
  p.drawLine(0, 0, w - 2, 0);
  p.drawLine(0, 0, 0, h - 2);
  p.setPen(QColor(128, 128, 128));
  p.drawLine(1, h - 2, w - 2, h - 2);
  p.drawLine(w - 2, 1, w - 2, h - 2);
  p.setPen(QColor(0, 0, 0));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
}

}  // namespace

QPixmap PointerPicture() {
  QPixmap pm = Blank(24, 23, QColor(0, 64, 0));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 128));
  // Shaft and head of an arrow pointing down, centred.
  p.drawRect(QRectF(8.5, 2, 7, 10));
  // The head starts at y 11, inside the shaft that ends at 12, so no seam shows between them.
  p.drawPolygon(QPolygonF({QPointF(3, 11), QPointF(21, 11), QPointF(12, 21)}));
  return pm;
}

QPixmap PlayPicture() {
  QPixmap pm = Blank(24, 22, QColor(192, 192, 192));
  QPainter p(&pm);
  ButtonFace(p, 24, 22);
  // Smoothing starts only after the bevel, whose one-pixel lines it would blur.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({QPointF(8, 5), QPointF(8, 16), QPointF(16, 10.5)}));
  return pm;
}

QPixmap StopPicture() {
  QPixmap pm = Blank(24, 22, QColor(192, 192, 192));
  QPainter p(&pm);
  ButtonFace(p, 24, 22);
  p.fillRect(QRectF(7, 6, 9, 9), Qt::black);
  return pm;
}

QPixmap SmallFacePicture() {
  QPixmap pm = Blank(32, 32, QColor(255, 255, 225));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(255, 230, 180));
  p.drawEllipse(QRectF(3, 3, 26, 26));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(10, 11, 3, 3));
  p.drawEllipse(QRectF(19, 11, 3, 3));
  p.setBrush(Qt::NoBrush);
  // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: 200 to 340
  // degrees passes the bottom, which gives a smile.
  p.drawArc(QRectF(10, 13, 12, 9), 200 * 16, 140 * 16);
  return pm;
}

QIcon WindowIcon() {
  QPixmap pm = Blank(32, 32, QColor(0, 64, 64));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, false);
  // Two boxes of each side, as on the board.
  const auto white = [&](int x, int y) {
    p.setPen(QColor(255, 255, 255));
    p.setBrush(Qt::NoBrush);
    // The outline covers 14 pixels, one more than the width given: boxes at 1 and 17 fill 1 to 14
    // and 17 to 30, leaving equal margins in 32.
    p.drawRect(x, y, 13, 13);
    p.drawEllipse(QPointF(x + 7, y + 7), 4.5, 4.5);
  };
  const auto yellow = [&](int x, int y) {
    p.setPen(QColor(255, 255, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(x, y, 13, 13);
    p.drawLine(x, y, x + 13, y + 13);
    p.drawLine(x + 13, y, x, y + 13);
  };
  white(1, 17);
  yellow(17, 17);
  yellow(1, 1);
  white(17, 1);
  return QIcon(pm);
}

}  // namespace potoran::ui
