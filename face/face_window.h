// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frm_face: the companion window with a face made of text on a pale yellow
// disc, a speech balloon, the thinking-progress bar of the computer players and
// a second Retry! button. It stays on top of the other windows (the game's own
// dialogs and message boxes excepted, which lie above it), is shown
// without taking the focus and stays out of the task bar.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/hooks.h"

namespace potoran {
class Game;
}

namespace potoran::ui {

class FaceWindow : public QWidget {
  Q_OBJECT
 public:
  // The seats of the greeting and the random draws of the expressions come
  // from the game.
  explicit FaceWindow(Game& game, QWidget* parent = nullptr);

  // Records id, then shows expression id; ids outside 0 to 8 change nothing
  // else.
  void FaceCtrl(int id);
  // The id of the last FaceCtrl since the window was made, kNoFace before.
  int LastFaceId() const { return lastFaceId_; }
  void SetCaption(const QString& text);
  // Words of the balloon; a carriage return breaks the line.
  void SetWords(const QString& text);
  // Progress bar width in twips; its left edge stays, nothing limits it.
  void SetProgressWidth(int twips);
  int GetProgressWidth() const { return progressTwips_; }
  // Width of the bar's frame in twips.
  int FullProgressWidth() const { return kFrameTwips; }
  void SetRetryVisible(bool on);

  // Where the greeting's login name comes from; null restores the system.
  using NameSource = std::function<std::optional<std::string>()>;
  static void SetNameSource(NameSource source);

  // The controls, by their designed names: Lbl_eye2, Lbl_eye, Lbl_Kchi, Label3.
  QLabel* label(const char* name) const;
  QPushButton* retryButton() const { return btnRt_; }
  // Words as shown (line breaks as carriage returns, as they were given).
  QString words() const { return words_; }

 signals:
  void doubleClicked();
  void retryClicked();
  void closed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  static constexpr int kFrameTwips = 2655;
  void Brow(bool shown, const char* text = nullptr);
  void Eyes(const char* text);
  void Mouth(const char* text);
  void Words(const QString& text);
  void SetLabelText(QLabel* label, const QString& text);
  void ShowNow();

  Game& game_;
  QLabel* brow_;
  QLabel* eye_;
  QLabel* mouth_;
  QLabel* words3_;
  QPushButton* btnRt_;
  QString words_;
  int lastFaceId_ = kNoFace;
  int progressTwips_ = 1095;
  bool changed_ = false;  // something shown differs from the last painting
  int settledFace_ = kNoFace;  // the expression the labels show as FaceCtrl left them
};

}  // namespace potoran::ui
