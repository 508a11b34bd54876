// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the statistics file lives. It is read at start-up and written after
// every game that changes the results and when the main window closes (the
// application wires those moments); what goes wrong with the file is told in
// a message box (see results_file.h).
#include <QString>

namespace potoran::ui {

// potora.ini beside the program while it runs from its build folder (CMake's
// cache is there) and that folder is writable; otherwise, and always once the
// game is installed, in the user's application data folder. An installed game
// never writes beside itself, not even for root, whose /usr/games is writable.
QString StatisticsFilePath();

// The same choice for a given program folder and data folder.
QString StatisticsFilePath(const QString& programDir, const QString& dataDir);

}  // namespace potoran::ui
