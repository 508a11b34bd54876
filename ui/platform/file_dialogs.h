// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs of the record files.
#include <QString>
#include <QWidget>

namespace potoran::ui {

// Converts a filter of pairs "description|pattern|description|pattern" to the
// toolkit's form.
QString ToolkitFilter(const QString& pairs);
// The extension a save dialog adds to a name typed without one while the
// choice of type `filter` (in the toolkit's form) is selected: "pto" for
// "… (*.pto)", none for a choice of every file.
QString ExtensionOfFilter(const QString& filter);

// Open and save dialogs with a type filter that remember the file name between
// uses. A cancelled dialog leaves the name as it was and answers false.
class FileDialogs {
 public:
  QString fileName;
  // The folder the dialogs open in when the name names none: the one a file
  // was last chosen in, at first StartFolder().
  QString folder;
  bool ShowOpen(QWidget* parent, const QString& pairs);
  bool ShowSave(QWidget* parent, const QString& pairs);

  // The user's documents folder, or the home folder when there is none.
  static QString StartFolder();

 private:
  bool Show(QWidget* parent, const QString& pairs, bool save);
};

}  // namespace potoran::ui
