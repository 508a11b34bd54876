// SPDX-License-Identifier: GPL-3.0-or-later
// ぽとらん: the desktop game.
#include <QApplication>
#include <QByteArray>
#include <QCommandLineParser>
#include <cstdio>
#include <functional>

#include "app/game_windows.h"
#include "core/version.h"
#include "dialogs/help_commands.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/platform/file_names.h"

namespace {

void Name(QCoreApplication& app) {
  app.setApplicationName(QStringLiteral("potoran"));
  app.setApplicationVersion(QStringLiteral(POTORAN_VERSION_TEXT));
}

// The options that answer on the terminal without opening a window (and
// without needing a display): --help, --version and --help-page.
bool AnswersOnTheTerminal(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--help-page" || a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
      return true;
  }
  return false;
}

// The whole command line, for both ways of starting: processing it answers
// --help and --version and ends there, or ends with a message on an unknown
// option.
void ProcessCommandLine(QCommandLineParser& options, const QCoreApplication& app) {
  // The terminal's texts are English; only the game's name follows the language.
  options.setApplicationDescription(QCoreApplication::translate("main", "ぽとらん: four in a row on a board that widens"));
  options.addHelpOption();
  options.addVersionOption();
  options.addOption({QStringLiteral("help-page"),
                     QStringLiteral("Print the help page the game opens, and exit (1 when none is found).")});
  options.addPositionalArgument(QStringLiteral("file"),
                                QStringLiteral("A game record (*.pto) to start with instead of the new-game dialog."),
                                QStringLiteral("[file.pto]"));
  options.process(app);
}

int AnswerOnTheTerminal(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Name(app);
  potoran::ui::InstallLanguage(potoran::ui::SystemLanguage());
  QCommandLineParser options;
  ProcessCommandLine(options, app);  // --help and --version answer and end here
  const QString page = potoran::ui::HelpPagePath();
  if (page.isEmpty()) {
    std::fprintf(stderr, "potoran: no help page beside the program\n");
    return 1;
  }
  std::printf("%s\n", qPrintable(page));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (AnswersOnTheTerminal(argc, argv)) return AnswerOnTheTerminal(argc, argv);

  QApplication app(argc, argv);
  Name(app);
  // The desktop's language: Japanese, or English for every other one.
  potoran::ui::SetUpApplication(potoran::ui::SystemLanguage());
  QCommandLineParser options;
  ProcessCommandLine(options, app);
  // The main window decides when the program ends (after a computer that is
  // thinking has stopped).
  app.setQuitOnLastWindowClosed(false);

  potoran::ui::MainWindow window;
  potoran::app::GameWindows& windows = potoran::app::GameWindows::Wire(window);
  // A record named on the command line (the launcher entry passes the file
  // the desktop opens) is the first game in place of the new-game dialog.
  std::function<bool()> openRecord;
  // The name goes to the file as the system's bytes, which need not be UTF-8.
  if (const QStringList files = options.positionalArguments(); !files.isEmpty())
    openRecord = [&windows, file = potoran::ui::CommandLineFileName(argc, argv, files.first())] {
      return windows.OpenNamedRecord(file);
    };
  if (!window.StartUp(openRecord)) return 0;
  window.show();
  return app.exec();
}
