// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace potoran::ui {

// Shows the file dialogs for records and turns their filter text into Qt's form, so "Text|*.txt"
// becomes "Text (*.txt)". ShowOpen and ShowSave share fileName: it is the starting point of each
// dialog, and they replace it only with a name the user accepted.
QString ToolkitFilter(const QString& pairs) {
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList out;
  // Pieces are taken two at a time, and a last one without a partner is dropped: "A|*.a|B" gives
  // "A (*.a)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const QString pattern = parts[i + 1];
    // The description may already name its pattern in parentheses.
    if (!description.contains(QLatin1Char('('))) description += QStringLiteral(" (") + pattern + QLatin1Char(')');
    out << description;
  }
  return out.join(QStringLiteral(";;"));
}

QString ExtensionOfFilter(const QString& filter) {
  // The first pattern in the parentheses, when it is "*.extension" with a
  // plain extension ("*.*" and "*" add nothing).
  static const QRegularExpression pattern(QStringLiteral("\\(\\s*\\*\\.([^*?\\s;)]+)[\\s;)]"));
  return pattern.match(filter).captured(1);
}

QString FileDialogs::StartFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

bool FileDialogs::ShowOpen(QWidget* parent, const QString& pairs) { return Show(parent, pairs, false); }

bool FileDialogs::ShowSave(QWidget* parent, const QString& pairs) { return Show(parent, pairs, true); }

bool FileDialogs::Show(QWidget* parent, const QString& pairs, bool save) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = ToolkitFilter(pairs).split(QStringLiteral(";;"));
  dialog.setNameFilters(filters);
  // A name without a folder (or none at all) is looked for in the folder
  // last used; a name with one opens there.
  dialog.setDirectory(folder.isEmpty() || !QFileInfo(folder).isDir() ? StartFolder() : folder);
  if (!fileName.isEmpty()) dialog.selectFile(fileName);
  if (save) {
    // A name typed without an extension gets the one of the selected type;
    // with every file selected it is used as typed.
    dialog.setDefaultSuffix(ExtensionOfFilter(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOfFilter(filter)); });
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return false;
  fileName = chosen.first();
  folder = QFileInfo(fileName).absolutePath();
  return true;
}

}  // namespace potoran::ui
