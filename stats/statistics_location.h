// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the statistics file lives. It is read at start-up and written after
// every game that changes the results and when the main window closes (the
// application wires those moments); what goes wrong with the file is told in
// a message box (see results_file.h).
#include <QString>

namespace potoran::ui {

// potora.ini beside the program when that folder is writable; otherwise in the
// user's application data folder, so that an installed game keeps its results.
QString StatisticsFilePath();

}  // namespace potoran::ui
