// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The life of the new-game dialog for one main window: "新規" shows it modally
// and starts a new game unless it was cancelled; "対戦条件の変更" shows it
// without waiting, and while that one is open "新規" brings it forward and
// waits for it instead of opening a second one.
#include <QPointer>

#include "dialogs/new_game_dialog.h"
#include "ui/main_window.h"

namespace potoran::app {

class NewGameDialogs {
 public:
  explicit NewGameDialogs(ui::MainWindow& window) : window_(window) {}

  void NewGame();
  void ChangeConditions();
  // The closing sequence closes the dialog of "対戦条件の変更".
  void CloseConditions();
  ui::NewGameDialog* openConditionsDialog() const { return conditions_; }

 private:
  ui::MainWindow& window_;
  QPointer<ui::NewGameDialog> conditions_;
};

}  // namespace potoran::app
