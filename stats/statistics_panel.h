#pragma once
// Where the statistics file lives and when it is read and written: at start-up
// and when the main window closes, and the "対戦表" command.
#include <QString>

namespace potoran::ui {

class MainWindow;

// potora.ini beside the program when that folder is writable; otherwise in the
// user's application data folder, so that an installed game keeps its results.
QString StatisticsFilePath();

// Reads the file into the game's results; a file that is not a statistics
// file leaves them at their initial values, with a warning on stderr.
void ReadStatistics(MainWindow& window, const QString& path);
// Writes the results; a failure gives one message box, nothing more.
void WriteStatistics(MainWindow& window, const QString& path);

void InstallStatistics(MainWindow& window, const QString& path = StatisticsFilePath());

}  // namespace potoran::ui
