// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/statistics_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace potoran::ui {

// Tests only the folder, not potora.ini itself, which need not exist yet. The result is just a
// path: neither the file nor the data folder is created here.
QString StatisticsFilePath() {
  const QString programDir = QCoreApplication::applicationDirPath();
  if (QFileInfo(programDir).isWritable()) return QDir(programDir).filePath(QStringLiteral("potora.ini"));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(data).filePath(QStringLiteral("potora.ini"));
}

}  // namespace potoran::ui
