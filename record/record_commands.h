// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two record file commands of the main window, "名前をつけて保存" and
// "開く", and opening a record named on the command line. What goes wrong is
// told through the game's message hook.
#include <QByteArray>
#include <QString>

#include "core/game.h"
#include "ui/platform/file_dialogs.h"

class QWidget;

namespace potoran::ui {

// The type filter of the record file dialog.
QString RecordFileFilter();

// Saves the game to the file chosen in the save dialog; a file that cannot be
// written gives a message box.
void SaveCommand(Game& game, FileDialogs& files, QWidget* parent);
// Opens the file chosen in the open dialog; a file that is not a record or
// cannot be read gives a message box and changes nothing.
void OpenCommand(Game& game, FileDialogs& files, QWidget* parent);
// The same for a file already chosen (a name as the dialog gives it);
// opening returns whether the record is now the game.
void SaveRecordTo(Game& game, const QString& path);
bool OpenRecordFrom(Game& game, const QString& path);
// Opens a record named outside the dialog (on the command line, as the
// system's bytes) as "開く" opens the one chosen in it; the dialogs then
// offer its name.
bool OpenNamedRecord(Game& game, FileDialogs& files, const QByteArray& path);

}  // namespace potoran::ui
