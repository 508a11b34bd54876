// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/statistics_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "stats/results_file.h"
#include "stats/results_window.h"
#include "ui/main_window.h"

namespace potoran::ui {

QString StatisticsFilePath() {
  const QString programDir = QCoreApplication::applicationDirPath();
  if (QFileInfo(programDir).isWritable()) return QDir(programDir).filePath(QStringLiteral("potora.ini"));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(data).filePath(QStringLiteral("potora.ini"));
}

// The handlers run later, when their commands do, and fetch window.game().results anew each time.
// They hold window by reference, so none may run once it is gone.
void InstallStatistics(MainWindow& window, const QString& path) {
  using C = MainWindow::Command;
  // The read and write handlers each keep a copy of this pointer, so one ResultsFile serves both
  // and lives on after this function returns.
  auto file = std::make_shared<ResultsFile>(QFile::encodeName(path).toStdString());
  auto tell = [&window](const std::string& message) {
    // An empty message means there is nothing to tell, so no box appears.
    if (!message.empty()) window.ShowMessage(message);
  };
  window.SetCommandHandler(C::ReadStatistics, [&window, file, tell] { tell(file->Open(window.game().results)); });
  window.SetCommandHandler(C::WriteStatistics, [&window, file, tell] { tell(file->Save(window.game().results)); });
  window.SetCommandHandler(C::Results, [&window] { ShowResultsWindow(window.game().results, &window); });
}

}  // namespace potoran::ui
