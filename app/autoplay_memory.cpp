// SPDX-License-Identifier: GPL-3.0-or-later
// Leaves two strong computers (強 against 強) playing in the game's own
// windows, game after game, as a player does who presses the play image and,
// after each game, OK in the game-end message and Retry!, and prints the heap
// in use as the games go by:
//
//   potoran-autoplay-memory [--games N] [--every N] [--no-fall] [--exit-at-once]
//
// Every window is wired as the game wires it (face window, move list, record
// and statistics commands; the statistics file in a folder of its own that is
// removed at the end), the pace is 速い. --no-fall switches 落下を見せる off
// (a game then takes a fraction of a second instead of several);
// --exit-at-once ends the program without freeing anything, so that a heap
// profiler's list of what was never freed is what the windows held after the
// last game. Each line gives the games played, the bytes the allocator has
// handed out and not got back (mallinfo2's uordblks, which also counts the
// small blocks it keeps in its per-thread caches), and the change since the
// first line. It is a measurement, not a test: run it on the offscreen
// platform (the default here) or on a display (QT_QPA_PLATFORM=xcb).
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/game_windows.h"
#include "core/game.h"
#include "dialogs/new_game_dialog.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/main_window.h"

namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

int Count(const QCommandLineParser& options, const QString& name, int fallback) {
  if (!options.isSet(name)) return fallback;
  bool ok = false;
  const int n = options.value(name).toInt(&ok);
  return ok && n >= 1 ? n : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The desktop's language, as the game takes it.
  potoran::ui::SetUpApplication(potoran::ui::SystemLanguage());
  QCommandLineParser options;
  options.addHelpOption();
  options.addOption({QStringLiteral("games"), QStringLiteral("Games to play (default 1000)."), QStringLiteral("n")});
  options.addOption(
      {QStringLiteral("every"), QStringLiteral("A line every n games (default 100)."), QStringLiteral("n")});
  options.addOption({QStringLiteral("no-fall"), QStringLiteral("Boxes land at once.")});
  options.addOption({QStringLiteral("exit-at-once"), QStringLiteral("End without freeing anything.")});
  options.process(app);
  const int games = Count(options, QStringLiteral("games"), 1000);
  const int every = Count(options, QStringLiteral("every"), 100);
  if (games < 1 || every < 1) {
    std::fprintf(stderr, "potoran-autoplay-memory: --games and --every take a whole number from 1\n");
    return 2;
  }

  QTemporaryDir folder;
  potoran::app::Parts parts;
  parts.statisticsPath = folder.filePath(QStringLiteral("potora.ini"));
  potoran::ui::MainWindow window;
  potoran::app::GameWindows::Wire(window, parts);

  // The game-end message is the real box, answered with OK once it is open.
  int messages = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&messages] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++messages;
      box->button(QMessageBox::Ok)->click();
    }
  });
  answer.start(5);

  // The first dialog: 強 in both seats, the first player chosen at random.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<potoran::ui::NewGameDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      std::fprintf(stderr, "potoran-autoplay-memory: no new-game dialog\n");
      std::exit(1);
    }
    dialog->seatOption(1, potoran::kStrong)->setChecked(true);
    dialog->seatOption(2, potoran::kStrong)->setChecked(true);
    dialog->senRnd()->setChecked(true);
    dialog->okButton()->click();
  });
  if (!window.StartUp()) return 1;
  window.show();
  window.SetPace(potoran::ui::Pace::kFast);
  if (options.isSet(QStringLiteral("no-fall")) && window.menuItem("MnuFall")->isChecked())
    window.menuItem("MnuFall")->trigger();

  int played = 0;
  std::size_t first = 0;
  std::function<void()> next = [&] {
    // The play image runs the game to its end, the window's own events
    // running between the moves; Retry! waits for the event loop, as a
    // player's click does.
    window.OnPlayClick();
    if (window.game().inPlay) {
      std::fprintf(stderr, "potoran-autoplay-memory: game %d did not end\n", played + 1);
      app.exit(1);
      return;
    }
    ++played;
    QTimer::singleShot(0, [&] {
      if (played == 1 || played % every == 0 || played == games) {
        const std::size_t now = HeapInUse();
        if (played == 1) first = now;
        std::printf("games %6d  heap in use %10zu bytes  since game 1 %+9lld\n", played, now,
                    static_cast<long long>(now) - static_cast<long long>(first));
        std::fflush(stdout);
      }
      if (played == games) {
        app.quit();
        return;
      }
      window.OnRetryClick();
      QTimer::singleShot(0, next);
    });
  };
  QTimer::singleShot(0, next);
  const int status = app.exec();
  std::printf("games %d, game-end messages answered %d\n", played, messages);
  std::fflush(stdout);
  if (options.isSet(QStringLiteral("exit-at-once"))) std::_Exit(status);
  return status;
}
