// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move list's buttons and list, the undo command and the two record file
// commands of the main window.
#include <QString>

#include "record/move_history.h"

namespace potoran::ui {

class MainWindow;

// The type filter of the record file dialog.
QString RecordFileFilter();

// LstHis and its four buttons as the review sees them.
class HistoryListControls : public HistoryControls {
 public:
  explicit HistoryListControls(MainWindow& window) : window_(window) {}
  int EntryCount() const override;
  void SelectEntry(int index) override;
  void SetBackEnabled(bool on) override;
  void SetNextEnabled(bool on) override;

 private:
  MainWindow& window_;
};

// Saves the game to the file chosen in the save dialog; a file that cannot be
// written gives a message box.
void SaveCommand(MainWindow& window);
// Opens the file chosen in the open dialog; a file that is not a record or
// cannot be read gives a message box and changes nothing.
void OpenCommand(MainWindow& window);
// The same for a file already chosen; opening returns whether the record is
// now the game.
void SaveRecordTo(MainWindow& window, const QString& path);
bool OpenRecordFrom(MainWindow& window, const QString& path);
// Opens a record named outside the dialog (on the command line) as "開く"
// opens the one chosen in it; the dialogs then offer its name.
bool OpenNamedRecord(MainWindow& window, const QString& path);

// Wires "<<", "<", ">", ">>", the list, " 待った  ", "名前をつけて保存" and "開く".
void InstallRecordCommands(MainWindow& window);

}  // namespace potoran::ui
