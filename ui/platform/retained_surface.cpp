// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/retained_surface.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace potoran::ui {

// ---- Geometry ----

void SetTwipGeometry(QWidget* w, const TwipRect& r) {
  w->setProperty("twLeft", r.left);
  w->setProperty("twTop", r.top);
  w->setProperty("twWidth", r.width);
  w->setProperty("twHeight", r.height);
  const int l = TwipsToPixels(r.left), t = TwipsToPixels(r.top);
  w->setGeometry(l, t, TwipsToPixels(r.left + r.width) - l, TwipsToPixels(r.top + r.height) - t);
}

TwipRect TwipGeometry(const QWidget* w) {
  const QVariant l = w->property("twLeft");
  if (!l.isValid()) {
    const QRect g = w->geometry();
    return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()), PixelsToTwips(g.height())};
  }
  return {l.toDouble(), w->property("twTop").toDouble(), w->property("twWidth").toDouble(),
          w->property("twHeight").toDouble()};
}

void SetTwipLeft(QWidget* w, double left) {
  TwipRect r = TwipGeometry(w);
  r.left = left;
  SetTwipGeometry(w, r);
}
void SetTwipTop(QWidget* w, double top) {
  TwipRect r = TwipGeometry(w);
  r.top = top;
  SetTwipGeometry(w, r);
}
void SetTwipWidth(QWidget* w, double width) {
  TwipRect r = TwipGeometry(w);
  r.width = width;
  SetTwipGeometry(w, r);
}
void SetTwipHeight(QWidget* w, double height) {
  TwipRect r = TwipGeometry(w);
  r.height = height;
  SetTwipGeometry(w, r);
}

// ---- Fonts ----

QString GothicFamily() {
  static const QString family = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic", "IPA Pゴシック"}) {
      const QString n = QString::fromUtf8(name);
      if (families.contains(n, Qt::CaseInsensitive)) return n;
    }
    // The nearest: a proportional Gothic, then any Gothic, then any family
    // that writes Japanese.
    for (const QString& f : families)
      if (f.contains(QStringLiteral("PGothic"), Qt::CaseInsensitive) ||
          f.contains(QString::fromUtf8("Pゴシック")))
        return f;
    for (const QString& f : families)
      if (f.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) || f.contains(QString::fromUtf8("ゴシック")))
        return f;
    return families.isEmpty() ? QString() : families.first();
  }();
  return family;
}

QFont GothicFont(double points, bool bold) {
  QFont f(GothicFamily());
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(bold);
  return f;
}

// ---- Retained drawing surface ----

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

// ---- Image controls ----

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) { InstallAccessibility(); }

void ImageControl::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    e->accept();
    if (!e->isAutoRepeat()) Press();
    return;
  }
  QLabel::keyPressEvent(e);
}

void ImageControl::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect();
  focus.backgroundColor = palette().color(backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

void ImageControl::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  e->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const bool inside = rect().contains(e->position().toPoint());
  if (pressed_ && inside) {
    pressed_ = false;
    emit clicked(index_);
    return;
  }
  pressed_ = false;
}

ImageControlArray::ImageControlArray(ImageControl* designed, QObject* parent)
    : QObject(parent), designed_(designed) {
  connect(designed_, &ImageControl::clicked, this, &ImageControlArray::clicked);
}

ImageControl* ImageControlArray::Create(int index) {
  if (ImageControl* existing = at(index)) return existing;
  auto* copy = new ImageControl(designed_->parentWidget());
  copy->setIndex(index);
  copy->setPixmap(designed_->pixmap());
  copy->setScaledContents(designed_->hasScaledContents());
  copy->resize(designed_->size());
  copy->setCursor(designed_->cursor());
  copy->setObjectName(designed_->objectName());
  copy->hide();
  connect(copy, &ImageControl::clicked, this, &ImageControlArray::clicked);
  copies_[index] = copy;
  return copy;
}

void ImageControlArray::Destroy(int index) {
  auto it = copies_.find(index);
  if (it == copies_.end()) return;
  // deleteLater: the control may be the one whose click is being handled.
  it->second->hide();
  it->second->deleteLater();
  copies_.erase(it);
}

ImageControl* ImageControlArray::at(int index) const {
  if (index == designed_->index()) return designed_;
  auto it = copies_.find(index);
  return it == copies_.end() ? nullptr : it->second;
}

// ---- Messages ----

namespace {
void ModalBox(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}
MessageSink& Sink() {
  static MessageSink sink = ModalBox;
  return sink;
}
}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink old = Sink();
  Sink() = sink ? std::move(sink) : MessageSink(ModalBox);
  return old;
}

void ShowMessageBox(QWidget* parent, const QString& text, const QString& title) { Sink()(parent, text, title); }

// ---- Events and pointer ----

void PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void SetBusyPointer(QWidget* window, bool on) {
  if (on) window->setCursor(Qt::WaitCursor);
  else window->setCursor(Qt::ArrowCursor);
}

// ---- File dialogs ----

QString ToolkitFilter(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString pattern = parts[i + 1];
    // The description may already name its pattern in parentheses.
    if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + pattern + QLatin1Char(')');
    out << description;
  }
  return out.join(QStringLiteral(";;"));
}

bool FileDialogs::ShowOpen(QWidget* parent, const QString& pairs) {
  const QString chosen = QFileDialog::getOpenFileName(parent, QString(), fileName, ToolkitFilter(pairs));
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

bool FileDialogs::ShowSave(QWidget* parent, const QString& pairs) {
  const QString chosen = QFileDialog::getSaveFileName(parent, QString(), fileName, ToolkitFilter(pairs));
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

}  // namespace potoran::ui
