// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_commands.h"

#include <QCoreApplication>
#include <QFile>

#include "record/record_file.h"
#include "ui/platform/file_names.h"

namespace potoran::ui {

QString RecordFileFilter() {
  return QCoreApplication::translate("RecordPanel", "ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*");
}

namespace {

// The file a name chosen in a dialog stands for, as the system's bytes.
std::string FilePath(const QString& path) { return SystemFileName(path).toStdString(); }

bool OpenRecordAt(Game& game, const std::string& path) {
  std::string message;
  if (!OpenRecordFile(path, game, &message)) {
    game.hooks().ShowMessage(message);
    return false;
  }
  // Like a new game, the opened record stops a computer that was choosing in
  // the position it replaced.
  game.busy = false;
  return true;
}

}  // namespace

void SaveRecordTo(Game& game, const QString& path) {
  std::string message;
  if (!SaveRecordFile(FilePath(path), game, &message)) game.hooks().ShowMessage(message);
}

bool OpenRecordFrom(Game& game, const QString& path) { return OpenRecordAt(game, FilePath(path)); }

bool OpenNamedRecord(Game& game, FileDialogs& files, const QByteArray& path) {
  // Absolute, so that a later save dialog offers this very file whatever
  // folder it opens in; the dialog shows the name, the file is read by its
  // bytes.
  const QByteArray absolute = AbsoluteFileName(path);
  files.fileName = QFile::decodeName(absolute);
  return OpenRecordAt(game, absolute.toStdString());
}

void SaveCommand(Game& game, FileDialogs& files, QWidget* parent) {
  if (!files.ShowSave(parent, RecordFileFilter())) return;
  if (files.fileName.isEmpty()) return;
  SaveRecordTo(game, files.fileName);
}

void OpenCommand(Game& game, FileDialogs& files, QWidget* parent) {
  files.fileName.clear();
  if (!files.ShowOpen(parent, RecordFileFilter())) return;
  if (files.fileName.isEmpty()) return;
  OpenRecordFrom(game, files.fileName);
}

}  // namespace potoran::ui
