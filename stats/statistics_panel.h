// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the statistics file lives and when it is read and written: at start-up,
// after every game that changes the results and when the main window closes;
// and the "対戦表" command. What goes wrong with the file is told in a message
// box (see results_file.h).
#include <QString>

namespace potoran::ui {

class MainWindow;

// potora.ini beside the program when that folder is writable; otherwise in the
// user's application data folder, so that an installed game keeps its results.
QString StatisticsFilePath();

void InstallStatistics(MainWindow& window, const QString& path = StatisticsFilePath());

}  // namespace potoran::ui
