// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything around one main window: the move list panel, the face window,
// the record, statistics and help commands, the new-game dialog's life and
// the quit guard. This is the one place that knows every window; no window
// includes it.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "app/new_game_dialogs.h"
#include "app/quit_guard.h"
#include "face/face_controller.h"
#include "record/history_panel.h"
#include "ui/main_window.h"

namespace potoran::app {

// Which parts are wired. A part left out answers its commands by doing
// nothing, on purpose (tests leave out what they do not look at; the
// statistics file then is neither read nor written).
struct Parts {
  bool faceWindow = true;
  bool recordCommands = true;  // 名前をつけて保存, 開く, 待った
  bool statistics = true;
  QString statisticsPath;      // empty: beside the program (StatisticsFilePath)
  bool helpCommands = true;
  // The move list, the new-game dialog and the quit guard are always wired:
  // they belong to the designed window itself.
  static Parts None() { return {false, false, false, {}, false}; }
};

class GameWindows : public QObject {
 public:
  // Wires the parts into window; the object is the window's child and lives
  // as long as it.
  static GameWindows& Wire(ui::MainWindow& window, const Parts& parts = {});

  ui::MainWindow& window() const { return window_; }
  ui::HistoryPanel& history() const { return *history_; }
  // Null when the face window is not wired.
  ui::FaceController* face() const { return face_; }
  NewGameDialogs& dialogs() { return dialogs_; }
  QuitGuard& guard() { return guard_; }

  // Opens a record named on the command line (the system's bytes) as the
  // first game.
  bool OpenNamedRecord(const QByteArray& path);

  ~GameWindows() override;

 private:
  GameWindows(ui::MainWindow& window, const Parts& parts);
  void WireFaceWindow();
  void WireRecordCommands();
  void WireStatistics(const QString& path);
  void WireHelpCommands();
  void LeaveOut(std::initializer_list<ui::Command> commands);

  ui::MainWindow& window_;
  ui::HistoryPanel* history_;
  ui::FaceController* face_ = nullptr;
  NewGameDialogs dialogs_;
  QuitGuard guard_;
};

}  // namespace potoran::app
