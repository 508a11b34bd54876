// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commands.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace potoran::ui {

// Looks up a command's stored handler and hands it to the caller's guard, which decides how it
// runs; the plain guard quits the application directly.
void WorkGuard::QuitWhenIdle() { QCoreApplication::quit(); }

void CommandRegistry::Set(Command command, std::function<void()> handler) {
  handlers_[command] = std::move(handler);
}

bool CommandRegistry::Has(Command command) const {
  auto it = handlers_.find(command);
  // An entry holding an empty function counts as no handler, so setting one unwires the command.
  return it != handlers_.end() && it->second;
}

void CommandRegistry::Run(Command command, WorkGuard& guard) const {
  auto it = handlers_.find(command);
  const bool wired = it != handlers_.end() && it->second;
  Q_ASSERT_X(wired, "CommandRegistry::Run", "a command of the main window has no handler");
  if (!wired) return;
  // A copy: the handler may replace itself while it runs.
  const std::function<void()> handler = it->second;
  guard.Run(handler);
}

}  // namespace potoran::ui
