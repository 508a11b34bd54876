// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small layer the windows stand on: twips, fonts, a retained drawing
// surface with a user coordinate system, image controls copied from a designed
// one, message boxes, letting events run, the busy pointer and file dialogs.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

namespace potoran::ui {

// ---- Geometry in twips (1/1440 inch) at 96 logical dots per inch ----
inline constexpr double kTwipsPerPixel = 15.0;
inline int TwipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double PixelsToTwips(int px) { return px * kTwipsPerPixel; }

// A control's designed or computed place in twips. The exact figures are kept
// on the widget, so repeated changes in twips do not accumulate pixel rounding.
struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
};
void SetTwipGeometry(QWidget* w, const TwipRect& r);
TwipRect TwipGeometry(const QWidget* w);
void SetTwipLeft(QWidget* w, double left);
void SetTwipTop(QWidget* w, double top);
void SetTwipWidth(QWidget* w, double width);
void SetTwipHeight(QWidget* w, double height);

// ---- Fonts ----
// The Japanese proportional Gothic: "ＭＳ Ｐゴシック" where present, else
// IPAPGothic, else the nearest proportional Gothic with Japanese glyphs.
QString GothicFamily();
// That font at a size in points (at 96 dots per inch), optionally bold.
QFont GothicFont(double points, bool bold = false);

// ---- Retained drawing surface ----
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

// ---- Image controls ----
// A small picture that reports a click (press and release on it). Given a
// focus policy, it also takes the keyboard focus, shows it with a focus
// frame, and Space or Enter presses it. To a screen reader it is a button.
class ImageControl : public QLabel {
  Q_OBJECT
 public:
  explicit ImageControl(QWidget* parent = nullptr);
  int index() const { return index_; }
  void setIndex(int i) { index_ = i; }
  // Presses the control as a click does.
  void Press() { emit clicked(index_); }
 signals:
  void clicked(int index);
 protected:
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void paintEvent(QPaintEvent*) override;
 private:
  int index_ = 0;
  bool pressed_ = false;
};

// A control array of image controls: the designed element and the copies made
// of it at run time, each hidden when created, with the same picture, size,
// mouse pointer and parent.
class ImageControlArray : public QObject {
  Q_OBJECT
 public:
  ImageControlArray(ImageControl* designed, QObject* parent = nullptr);
  ImageControl* Create(int index);  // a hidden copy of the designed element
  void Destroy(int index);          // never the designed element
  ImageControl* at(int index) const;  // null when absent
  bool Exists(int index) const { return at(index) != nullptr; }
  int designedIndex() const { return designed_->index(); }
 signals:
  void clicked(int index);
 private:
  ImageControl* designed_;
  std::map<int, ImageControl*> copies_;
};

// ---- Messages ----
// Every message box goes through the sink; the default shows a modal box with
// one OK button. Tests install one that records instead of blocking.
using MessageSink = std::function<void(QWidget* parent, const QString& text, const QString& title)>;
MessageSink SetMessageSink(MessageSink sink);  // returns the previous one
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title);

// ---- Events and pointer ----
// Lets every pending window event run (user commands included), then returns.
void PumpEvents();
// The hourglass (on) or the normal arrow (off) over a window.
void SetBusyPointer(QWidget* window, bool on);

// ---- File dialogs ----
// Converts a filter of pairs "description|pattern|description|pattern" to the
// toolkit's form.
QString ToolkitFilter(const QString& pairs);
// Open and save dialogs with a type filter that remember the file name between
// uses. A cancelled dialog leaves the name as it was and answers false.
class FileDialogs {
 public:
  QString fileName;
  bool ShowOpen(QWidget* parent, const QString& pairs);
  bool ShowSave(QWidget* parent, const QString& pairs);
};

}  // namespace potoran::ui
