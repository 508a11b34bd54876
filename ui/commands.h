// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's commands whose work lives in other windows (record,
// statistics, face window, help, the new-game dialog), and how work that may
// let events run is wrapped. The application wires a handler to every command
// and supplies the guard (app/); the main window only runs them.
#include <functional>
#include <map>

namespace potoran::ui {

enum class Command {
  NewGame,           // "新規": the dialog modally, then a new game unless cancelled
  ChangeConditions,  // "対戦条件の変更": the dialog without waiting
  Save,              // "名前をつけて保存"
  Open,              // "開く"
  Undo,              // " 待った  "
  Redo,              // "やり直し", beside it
  FaceToggle,        // "顔" (the check mark is left to the handler)
  Results,           // "対戦表"
  Rule,              // "ルール"
  Version,           // "バージョン情報"
  Download,          // "最新版のダウンロード"
  Decoy,             // "こんなゲームつまんねえ"
  ReadStatistics,    // start-up, before the first game
  ShowFaceWindow,    // start-up, after the first game started
  WriteStatistics,   // after every game that changes the results, and the closing sequence's first step
  CloseConditionsDialog,  // closing sequence: the dialog of "対戦条件の変更", when open
  CloseFaceWindow,   // closing sequence, last step
};
// The commands are numbered from 0 without gaps; CloseFaceWindow is the last.
inline constexpr int kCommandCount = static_cast<int>(Command::CloseFaceWindow) + 1;

// Runs work that may let window events run (a computer choosing, a modal
// dialog), so that any command may start inside it. The application's guard
// quits the program only after the outermost such work has returned; this
// plain one runs the work as it comes and quits at once.
class WorkGuard {
 public:
  virtual ~WorkGuard() = default;
  virtual void Run(const std::function<void()>& work) { work(); }
  virtual void QuitWhenIdle();
};

// One handler per command. Running a command that has no handler is a wiring
// fault: a checked build stops there; a release build does nothing.
class CommandRegistry {
 public:
  void Set(Command command, std::function<void()> handler);
  bool Has(Command command) const;
  // Runs the command's handler inside the guard.
  void Run(Command command, WorkGuard& guard) const;

 private:
  std::map<Command, std::function<void()>> handlers_;
};

}  // namespace potoran::ui
