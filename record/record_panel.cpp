// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_panel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "record/record_file.h"
#include "ui/main_window.h"

namespace potoran::ui {

// Connects the main window's commands to the review, undo and record file functions.
// InstallRecordCommands registers the handlers; the review ones reach the list and its buttons
// through a shared HistoryListControls, while the save and open ones run a file dialog first. The
// chosen path stays in the window's fileDialogs() and goes on to SaveRecordTo or OpenRecordFrom,
// which show a message when the file operation fails.
QString RecordFileFilter() {
  return QCoreApplication::translate("RecordPanel", "ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*");
}

int HistoryListControls::EntryCount() const { return window_.historyList()->count(); }

void HistoryListControls::SelectEntry(int index) {
  // A selection made here never starts a navigation of its own.
  QListWidget* list = window_.historyList();
  const QSignalBlocker block(list);
  list->setCurrentRow(index);
  list->scrollToItem(list->item(index));
}

void HistoryListControls::SetBackEnabled(bool on) { window_.button("HisBack")->setEnabled(on); }

void HistoryListControls::SetNextEnabled(bool on) { window_.button("HisNext")->setEnabled(on); }

namespace {

// The record functions take the path as bytes, so the name is converted to the encoding Qt uses
// for file names on this system.
std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void SaveRecordTo(MainWindow& window, const QString& path) {
  std::string message;
  if (!SaveRecordFile(FilePath(path), window.game(), &message)) window.ShowMessage(message);
}

bool OpenRecordFrom(MainWindow& window, const QString& path) {
  Game& game = window.game();
  std::string message;
  // The whole file is checked before the game is touched, so this early return leaves the
  // position, and busy with it, unchanged.
  if (!OpenRecordFile(FilePath(path), game, &message)) {
    window.ShowMessage(message);
    return false;
  }
  // Like a new game, the opened record stops a computer that was choosing in
  // the position it replaced.
  game.busy = false;
  return true;
}

bool OpenNamedRecord(MainWindow& window, const QString& path) {
  // Absolute, so that a later save dialog offers this very file whatever
  // folder it opens in.
  window.fileDialogs().fileName = QFileInfo(path).absoluteFilePath();
  return OpenRecordFrom(window, window.fileDialogs().fileName);
}

// The name is not cleared before the dialog, unlike in OpenCommand, so one set by OpenNamedRecord
// is still there for it.
void SaveCommand(MainWindow& window) {
  if (!window.fileDialogs().ShowSave(&window, RecordFileFilter())) return;
  if (window.fileDialogs().fileName.isEmpty()) return;
  SaveRecordTo(window, window.fileDialogs().fileName);
}

void OpenCommand(MainWindow& window) {
  // Without this, the empty check below could pass on a name left from an earlier command.
  window.fileDialogs().fileName.clear();
  if (!window.fileDialogs().ShowOpen(&window, RecordFileFilter())) return;
  if (window.fileDialogs().fileName.isEmpty()) return;
  OpenRecordFrom(window, window.fileDialogs().fileName);
}

void InstallRecordCommands(MainWindow& window) {
  using C = MainWindow::Command;
  // Each review handler holds a copy of this pointer, which keeps the adapter alive after this
  // function returns. The window and game are held by reference and must outlive the handlers.
  auto list = std::make_shared<HistoryListControls>(window);
  Game& game = window.game();
  window.SetCommandHandler(C::HistoryFirst, [&game, list] { HistoryRewind(game, *list); });
  window.SetCommandHandler(C::HistoryBack, [&game, list] { HistoryBack(game, *list); });
  window.SetCommandHandler(C::HistoryNext, [&game, list] { HistoryNext(game, *list); });
  window.SetCommandHandler(C::HistoryEnd, [&game, list] { HistoryEnd(game, *list); });
  window.SetCommandHandler(C::HistorySelect, [&window, &game, list] {
    const int row = window.historyList()->currentRow();
    // The row is -1 when no entry is current. Rows count from 0, so row 4 shows moves 1 to 5.
    if (row >= 0) HistoryGoTo(game, *list, row);
  });
  window.SetCommandHandler(C::Undo, [&game] { UndoMoves(game); });
  window.SetCommandHandler(C::Save, [&window] { SaveCommand(window); });
  window.SetCommandHandler(C::Open, [&window] { OpenCommand(window); });
}

}  // namespace potoran::ui
