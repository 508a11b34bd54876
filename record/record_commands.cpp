// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "record/record_file.h"

namespace potoran::ui {

QString RecordFileFilter() {
  return QCoreApplication::translate("RecordPanel", "ぽとらんファイル(*.pto)|*.pto|すべてのファイル(*.*)|*.*");
}

namespace {

std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void SaveRecordTo(Game& game, const QString& path) {
  std::string message;
  if (!SaveRecordFile(FilePath(path), game, &message)) game.hooks().ShowMessage(message);
}

bool OpenRecordFrom(Game& game, const QString& path) {
  std::string message;
  if (!OpenRecordFile(FilePath(path), game, &message)) {
    game.hooks().ShowMessage(message);
    return false;
  }
  // Like a new game, the opened record stops a computer that was choosing in
  // the position it replaced.
  game.busy = false;
  return true;
}

bool OpenNamedRecord(Game& game, FileDialogs& files, const QString& path) {
  // Absolute, so that a later save dialog offers this very file whatever
  // folder it opens in.
  files.fileName = QFileInfo(path).absoluteFilePath();
  return OpenRecordFrom(game, files.fileName);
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
