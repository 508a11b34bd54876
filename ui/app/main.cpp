// ぽとらん: the desktop game.
#include <QApplication>

#include "dialogs/help_commands.h"
#include "face/face_controller.h"
#include "record/record_panel.h"
#include "stats/statistics_panel.h"
#include "ui/main_window.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("potoran"));
  QApplication::setApplicationDisplayName(QStringLiteral("ぽとらん"));
  // Controls without a font of their own write Japanese too.
  QApplication::setFont(potoran::ui::GothicFont(9));
  // The main window decides when the program ends (after a computer that is
  // thinking has stopped).
  app.setQuitOnLastWindowClosed(false);

  potoran::ui::MainWindow window;
  potoran::ui::InstallFaceWindow(window);
  potoran::ui::InstallRecordCommands(window);
  potoran::ui::InstallStatistics(window);
  potoran::ui::InstallHelpCommands(window);
  if (!window.StartUp()) return 0;
  window.show();
  return app.exec();
}
