// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_windows.h"

#include <QFile>

#include "dialogs/help_commands.h"
#include "players/choosers.h"
#include "record/move_history.h"
#include "record/record_commands.h"
#include "stats/results_file.h"
#include "stats/results_window.h"
#include "stats/statistics_location.h"

namespace potoran::app {

using ui::Command;

// Connects one main window to the rest of the program by giving its commands their handlers. The
// constructor first sets up what is always there, then goes through the optional parts, each of
// which gets either its real handlers or empty ones. Handlers hold a reference to the window or to
// an object that lives alongside it, and do their work only when a command runs. The object made
// here belongs to the window through QObject's parent link, so callers keep the reference and must
// not delete it.
GameWindows& GameWindows::Wire(ui::MainWindow& window, const Parts& parts) {
  return *new GameWindows(window, parts);
}

GameWindows::GameWindows(ui::MainWindow& window, const Parts& parts)
    : QObject(&window), window_(window), dialogs_(window) {
  window_.SetWorkGuard(&guard_);
  // The computer seats play with the game's own players.
  UseComputerPlayers(window_.game());
  // Set whatever the parts say, because history() dereferences the pointer without a check.
  history_ = new ui::HistoryPanel(window_.game(), window_.client());
  window_.SetHistoryPanel(history_, history_);
  // NewGame returns only after its dialog has finished, running a nested event loop meanwhile;
  // ChangeConditions returns as soon as its dialog is shown.
  window_.SetCommandHandler(Command::NewGame, [this] { dialogs_.NewGame(); });
  window_.SetCommandHandler(Command::ChangeConditions, [this] { dialogs_.ChangeConditions(); });
  window_.SetCommandHandler(Command::CloseConditionsDialog, [this] { dialogs_.CloseConditions(); });

  // Both branches of each part name the same commands: one added to a Wire function belongs in its
  // LeaveOut list too.
  if (parts.faceWindow) WireFaceWindow();
  else LeaveOut({Command::FaceToggle, Command::ShowFaceWindow, Command::CloseFaceWindow});
  if (parts.recordCommands) WireRecordCommands();
  else LeaveOut({Command::Save, Command::Open, Command::Undo, Command::Redo});
  if (parts.statistics)
    WireStatistics(parts.statisticsPath.isEmpty() ? ui::StatisticsFilePath() : parts.statisticsPath);
  else LeaveOut({Command::ReadStatistics, Command::WriteStatistics, Command::Results});
  if (parts.helpCommands) WireHelpCommands();
  else LeaveOut({Command::Rule, Command::Version, Command::Download, Command::Decoy});
}

// Runs while the window's own children go, after the window itself: the
// window must not be touched here.
GameWindows::~GameWindows() { delete face_; }

// Installs a handler that does nothing rather than none. With Parts::None() that covers 3 + 4 + 3
// + 4 = 14 commands.
void GameWindows::LeaveOut(std::initializer_list<Command> commands) {
  for (Command c : commands) window_.SetCommandHandler(c, [] {});
}

void GameWindows::WireFaceWindow() {
  ui::MainWindow& w = window_;
  face_ = new ui::FaceController(
      w.game(), w.smallFace(), w.faceMenuItem(), [&w] { w.OnRetryClick(); }, &w);
  w.SetFaceSink(face_);
  // The handlers copy this pointer, not face_, so a controller put into face_ later would need
  // them installed again.
  ui::FaceController* face = face_;
  QObject::connect(w.smallFace(), &ui::ImageControl::clicked, &w, [face] { face->ShowFace(); });
  w.SetCommandHandler(Command::FaceToggle, [face] { face->MenuToggled(); });
  w.SetCommandHandler(Command::ShowFaceWindow, [face] { face->ShowFace(); });
  w.SetCommandHandler(Command::CloseFaceWindow, [face] { face->CloseFace(); });
}

void GameWindows::WireRecordCommands() {
  ui::MainWindow& w = window_;
  // Undo and Redo keep this reference to the game, while Save and Open ask the window for it at
  // each call.
  Game& game = w.game();
  w.SetCommandHandler(Command::Undo, [&game] { UndoMoves(game); });
  w.SetCommandHandler(Command::Redo, [&game] { RedoMoves(game); });
  w.SetCommandHandler(Command::Save, [&w] { ui::SaveCommand(w.game(), w.fileDialogs(), &w); });
  w.SetCommandHandler(Command::Open, [&w] { ui::OpenCommand(w.game(), w.fileDialogs(), &w); });
}

// Does not go through the Open handler, so it works even when the record commands are left out.
bool GameWindows::OpenNamedRecord(const QByteArray& path) {
  return ui::OpenNamedRecord(window_.game(), window_.fileDialogs(), path);
}

void GameWindows::WireStatistics(const QString& path) {
  ui::MainWindow& w = window_;
  // Shared by the read and write handlers, which outlive this call and together keep the file
  // object alive.
  auto file = std::make_shared<ResultsFile>(QFile::encodeName(path).toStdString());
  // An empty message shows nothing.
  auto tell = [&w](const std::string& message) {
    if (!message.empty()) w.ShowMessage(message);
  };
  w.SetCommandHandler(Command::ReadStatistics, [&w, file, tell] { tell(file->Open(w.game().results)); });
  w.SetCommandHandler(Command::WriteStatistics, [&w, file, tell] { tell(file->Save(w.game().results)); });
  // Takes the game's results as they stand in memory, without going through the file object.
  w.SetCommandHandler(Command::Results, [&w] { ui::ShowResultsWindow(w.game().results, &w); });
}

void GameWindows::WireHelpCommands() {
  ui::MainWindow& w = window_;
  w.SetCommandHandler(Command::Rule, [&w] { ui::OpenHelpPage(&w); });
  w.SetCommandHandler(Command::Version, [&w] { ui::ShowVersionWindow(&w); });
  w.SetCommandHandler(Command::Download, [] { ui::OpenDownloadPage(); });
  // The button is looked up when the command runs, not while wiring.
  w.SetCommandHandler(Command::Decoy, [&w] { ui::StartDecoy(w.decoyButton()); });
}

}  // namespace potoran::app
