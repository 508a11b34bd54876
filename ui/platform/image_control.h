// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small clickable pictures, and control arrays of them copied at run time
// from a designed one.
#include <QLabel>
#include <QObject>
#include <QWidget>
#include <map>

namespace potoran::ui {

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

}  // namespace potoran::ui
