// SPDX-License-Identifier: GPL-3.0-or-later
#include "face/face_controller.h"

#include "ui/platform/image_control.h"

namespace potoran::ui {

// Keeps the face window, the small face and the menu's check mark in step. Window() builds the
// face window on demand; as that window deletes itself on closing, the QPointer turns null and the
// next request builds another.
FaceController::FaceController(Game& game, QWidget* imgFace, QAction* mnuFace, std::function<void()> retry,
                               QWidget* focusTarget)
    : game_(game), imgFace_(imgFace), mnuFace_(mnuFace), retry_(std::move(retry)), focusTarget_(focusTarget) {}

FaceController::~FaceController() { delete window_.data(); }

FaceWindow& FaceController::Window() {
  if (!window_) {
    auto* w = new FaceWindow(game_);
    window_ = w;
    QObject::connect(w, &FaceWindow::doubleClicked, w, [this] { HideFace(); });
    QObject::connect(w, &FaceWindow::closed, w, [this] { Closed(); });
    QObject::connect(w, &FaceWindow::retryClicked, w, [this] {
      if (retry_) retry_();
      if (focusTarget_) {
        focusTarget_->raise();
        focusTarget_->activateWindow();
      }
    });
    // Load: on top, in place, shown without taking the focus; then visible
    // exactly while the small face is not.
    w->show();
    // isVisible() is also false while a parent of the small face is hidden, and then the face
    // window stays shown.
    w->setVisible(!(imgFace_ && imgFace_->isVisible()));
  }
  return *window_;
}

void FaceController::ShowFace() {
  FaceWindow& w = Window();
  w.show();
  if (imgFace_) imgFace_->hide();
  if (mnuFace_) mnuFace_->setChecked(true);
}

void FaceController::HideFace() {
  if (window_) window_->hide();
  if (imgFace_) imgFace_->show();
  if (mnuFace_) mnuFace_->setChecked(false);
}

void FaceController::MenuToggled() {
  if (mnuFace_ && mnuFace_->isChecked()) ShowFace();
  else HideFace();
}

// Goes by window_ rather than Window(), so that closing never builds a window just to close it.
void FaceController::CloseFace() {
  if (window_) window_->close();
}

// Runs inside the window's closeEvent, while window_ is still set, so it leaves the window alone.
void FaceController::Closed() {
  if (imgFace_) imgFace_->show();
  if (mnuFace_) mnuFace_->setChecked(false);
}

}  // namespace potoran::ui
