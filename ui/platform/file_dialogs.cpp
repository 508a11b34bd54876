// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/file_dialogs.h"

#include <QFileDialog>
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

bool FileDialogs::ShowOpen(QWidget* parent, const QString& pairs) {
  const QString chosen = QFileDialog::getOpenFileName(parent, QString(), fileName, ToolkitFilter(pairs));
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

bool FileDialogs::ShowSave(QWidget* parent, const QString& pairs) {
  const QString chosen = QFileDialog::getSaveFileName(parent, QString(), fileName, ToolkitFilter(pairs));
  if (chosen.isEmpty()) return false;
  fileName = chosen;
  return true;
}

}  // namespace potoran::ui
