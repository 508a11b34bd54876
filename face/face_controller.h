// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face hooks of the main window: they reach the face window, making it
// anew when the user has closed it. Also the commands that hide and show it
// (double click on the window, Img_face, MnuFace) and its Retry! button.
#include <QAction>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/hooks.h"
#include "face/face_window.h"

namespace potoran::ui {

class FaceController : public Hooks {
 public:
  // imgFace is the small face of the main window, mnuFace the "顔" item;
  // retry runs the retry command; focusTarget gets the focus back after it.
  FaceController(Game& game, QWidget* imgFace, QAction* mnuFace, std::function<void()> retry,
                 QWidget* focusTarget);
  ~FaceController() override;

  // Hooks of the face window. Each makes the window when it does not exist.
  void FaceCtrl(int id) override { Window().FaceCtrl(id); }
  int LastFaceId() override { return Window().LastFaceId(); }
  void SetFaceCaption(const std::string& text) override { Window().SetCaption(QString::fromStdString(text)); }
  void SetFaceWords(const std::string& text) override { Window().SetWords(QString::fromStdString(text)); }
  void SetProgressWidth(int w) override { Window().SetProgressWidth(w); }
  int GetProgressWidth() override { return Window().GetProgressWidth(); }
  int FullProgressWidth() override { return Window().FullProgressWidth(); }
  void SetRetryVisible(bool on) override { Window().SetRetryVisible(on); }

  // Img_face clicked, or the start-up: the window shown, Img_face hidden,
  // MnuFace checked.
  void ShowFace();
  // Double click on the window: hidden, Img_face shown, MnuFace unchecked.
  void HideFace();
  // MnuFace clicked; its check mark has already been reversed.
  void MenuToggled();
  // The main window's closing sequence.
  void CloseFace();

  // The window as it is now; null after the user has closed it.
  FaceWindow* window() const { return window_; }

 private:
  FaceWindow& Window();
  void Closed();

  Game& game_;
  QPointer<QWidget> imgFace_;
  QPointer<QAction> mnuFace_;
  std::function<void()> retry_;
  QPointer<QWidget> focusTarget_;
  QPointer<FaceWindow> window_;
};

}  // namespace potoran::ui
