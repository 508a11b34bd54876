// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs of the record files.
#include <QString>
#include <QWidget>

namespace potoran::ui {

// Converts a filter of pairs "description|pattern|description|pattern" to the
// toolkit's form.
QString ToolkitFilter(const QString& pairs);
// Open and save dialogs with a type filter that remember the file name between
// uses. A cancelled dialog leaves the name as it was and answers false.
class FileDialogs {
 public:
  QString fileName;
  bool ShowOpen(QWidget* parent, const QString& pairs);
  bool ShowSave(QWidget* parent, const QString& pairs);
};

}  // namespace potoran::ui
