// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/image_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/platform/accessibility.h"

namespace potoran::ui {

// Turns labels into clickable pictures and manages numbered copies of a designed one. Mouse,
// keyboard and Press all end in the clicked signal with the control's index, and the array
// forwards that signal from the designed control and its copies, so one connection serves them
// all. The map holds only the copies, which are children of the designed control's parent.
ImageControl::ImageControl(QWidget* parent) : QLabel(parent) { InstallAccessibility(); }

void ImageControl::keyPressEvent(QKeyEvent* e) {
  const int key = e->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
    e->accept();
    // A held key presses once; its repeats are accepted but do nothing.
    if (!e->isAutoRepeat()) Press();
    return;
  }
  QLabel::keyPressEvent(e);
}

void ImageControl::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  // The focus frame: a black line with a white one inside it, so that one of
  // the two stands out on whatever the control shows, the red of the reach
  // labels as the grey of the pictures.
  // Each line is one pixel of the window wide, on every screen.
  QPainter p(this);
  auto frame = [&p](const QRect& r, const QColor& c) {
    p.fillRect(r.left(), r.top(), r.width(), 1, c);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
    p.fillRect(r.left(), r.top(), 1, r.height(), c);
    p.fillRect(r.right(), r.top(), 1, r.height(), c);
  };
  frame(rect(), Qt::black);
  frame(rect().adjusted(1, 1, -1, -1), Qt::white);
}

void ImageControl::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  e->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  const bool inside = rect().contains(e->position().toPoint());
  if (pressed_ && inside) {
    // The flag is cleared before the signal, so a handler that lets events run does not find the
    // old press still pending.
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
  // The designed index also counts as existing, so asking for it returns the designed control,
  // neither copied nor hidden.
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
  // The designed control is not in the map, so its index ends here too.
  if (it == copies_.end()) return;
  // deleteLater: the control may be the one whose click is being handled.
  it->second->hide();
  it->second->deleteLater();
  // The entry goes at once, so Create can make a new control for this index while the old one
  // still waits for deletion.
  copies_.erase(it);
}

ImageControl* ImageControlArray::at(int index) const {
  if (index == designed_->index()) return designed_;
  auto it = copies_.find(index);
  return it == copies_.end() ? nullptr : it->second;
}

}  // namespace potoran::ui
