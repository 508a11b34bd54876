#include "stats/statistics_panel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <iostream>

#include "stats/results_window.h"
#include "stats/stats_file.h"
#include "ui/main_window.h"

namespace potoran::ui {

namespace {

std::string FilePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QString StatisticsFilePath() {
  const QString programDir = QCoreApplication::applicationDirPath();
  if (QFileInfo(programDir).isWritable()) return QDir(programDir).filePath(QStringLiteral("potora.ini"));
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir(data).filePath(QStringLiteral("potora.ini"));
}

void ReadStatistics(MainWindow& window, const QString& path) {
  std::string problem;
  switch (ReadStatsFile(FilePath(path), window.game().results, &problem)) {
    case StatsRead::kLoaded:
    case StatsRead::kMissing:
      break;
    case StatsRead::kMalformed:
    case StatsRead::kUnreadable:
      std::cerr << "potoran: " << FilePath(path) << " does not hold the results (" << problem
                << "); the results start from zero and the file is replaced when the game closes\n";
      break;
  }
}

void WriteStatistics(MainWindow& window, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  std::string problem;
  if (!WriteStatsFile(FilePath(path), window.game().results, &problem)) {
    std::cerr << "potoran: " << problem << '\n';
    window.ShowMessage("勝敗の記録を「" + FilePath(path) + "」に保存できませんでした。");
  }
}

void InstallStatistics(MainWindow& window, const QString& path) {
  using C = MainWindow::Command;
  window.SetCommandHandler(C::ReadStatistics, [&window, path] { ReadStatistics(window, path); });
  window.SetCommandHandler(C::WriteStatistics, [&window, path] { WriteStatistics(window, path); });
  window.SetCommandHandler(C::Results, [&window] { ShowResultsWindow(window.game().results, &window); });
}

}  // namespace potoran::ui
