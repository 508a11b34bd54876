// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new-game dialog "新規ゲーム": who moves first, the kind of each player,
// reach display and gap mode. It writes its choices into the game's settings
// and starts nothing by itself. It is destroyed when it closes, so every
// showing starts from its designed state.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>

namespace potoran {
class Game;
}

namespace potoran::ui {

class NewGameDialog : public QDialog {
  Q_OBJECT
 public:
  // showPlayImage is called when two computers have been accepted: the main
  // window then shows its auto-play start image.
  NewGameDialog(Game& game, std::function<void()> showPlayImage, QWidget* parent = nullptr);

  // The controls, for the window tests.
  QRadioButton* senRnd() const { return senRnd_; }
  QRadioButton* sen1() const { return sen1_; }
  // The four options of a player frame (1 or 2), by seat kind.
  QRadioButton* seatOption(int player, int kind) const { return seats_[player - 1][kind]; }
  QCheckBox* check1() const { return check1_; }
  QCheckBox* chkSplit() const { return chkSplit_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 public slots:
  void Accept();
  void Cancel();
  // Closing by the close box (or by the program) runs neither button's
  // handler: cancel stays as the preset left it.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Preset();
  int SeatKind(int player) const;

  Game& game_;
  std::function<void()> showPlayImage_;
  QRadioButton* senRnd_;
  QRadioButton* sen1_;
  std::array<std::array<QRadioButton*, 4>, 2> seats_{};
  QCheckBox* check1_;
  QCheckBox* chkSplit_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace potoran::ui
