// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/statistics_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace potoran::ui {

namespace {

// Chooses one of two folders for the statistics file: the two-argument overload decides from the
// folders it is given, and the other supplies it with the running program's folder and Qt's
// application data location.
const QString kFileName = QStringLiteral("potora.ini");

bool IsBuildFolder(const QString& dir) { return QFileInfo(QDir(dir).filePath(QStringLiteral("CMakeCache.txt"))).isFile(); }

}  // namespace

QString StatisticsFilePath(const QString& programDir, const QString& dataDir) {
  // Both tests must hold: a writable folder without CMakeCache.txt still falls through to dataDir,
  // whose own writability is not tested here.
  if (IsBuildFolder(programDir) && QFileInfo(programDir).isWritable()) return QDir(programDir).filePath(kFileName);
  return QDir(dataDir).filePath(kFileName);
}

QString StatisticsFilePath() {
  return StatisticsFilePath(QCoreApplication::applicationDirPath(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace potoran::ui
