// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/new_game_dialogs.h"

#include <QEventLoop>

namespace potoran::app {

using ui::NewGameDialog;

void NewGameDialogs::NewGame() {
  if (window_.closing()) return;
  Game& game = window_.game();
  if (conditions_) {
    // The dialog of "対戦条件の変更" is open: it becomes the one this command
    // waits for.
    NewGameDialog* dlg = conditions_;
    dlg->hide();
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    QEventLoop wait;
    QObject::connect(dlg, &QObject::destroyed, &wait, &QEventLoop::quit);
    QObject::connect(dlg, &QDialog::finished, &wait, &QEventLoop::quit);
    if (conditions_) wait.exec();
  } else {
    NewGameDialog dlg(game, [this] { window_.ShowPlayImage(); }, &window_);
    QObject::connect(&dlg, &QDialog::accepted, &window_, [this] { window_.ShowReachSetting(); });
    dlg.exec();
  }
  if (window_.closing()) return;
  window_.ShowReachSetting();
  game.NewGameCommand();
}

void NewGameDialogs::ChangeConditions() {
  if (conditions_) {
    conditions_->raise();
    conditions_->activateWindow();
    return;
  }
  auto* dlg = new NewGameDialog(window_.game(), [this] { window_.ShowPlayImage(); }, &window_);
  dlg->setAttribute(Qt::WA_DeleteOnClose, true);
  QObject::connect(dlg, &QDialog::finished, dlg, &QObject::deleteLater);
  // A closed dialog is gone for the commands at once, not only once it has
  // been deleted: a new game must not wait for it.
  QObject::connect(dlg, &QDialog::finished, &window_, [this, dlg] {
    if (conditions_ == dlg) conditions_ = nullptr;
  });
  QObject::connect(dlg, &QDialog::accepted, &window_, [this] {
    window_.ShowReachSetting();
    // Other seats or another gap mode: the moves undo took back are not
    // this game's to play again, and the marks of a finished game's four go.
    window_.game().ForgetRedo();
    window_.ClearWinningLine();
  });
  conditions_ = dlg;
  dlg->setWindowModality(Qt::NonModal);
  dlg->show();
}

void NewGameDialogs::CloseConditions() {
  if (conditions_) conditions_->close();
}

}  // namespace potoran::app
