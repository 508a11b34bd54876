// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the program may end. Work that lets window events run (a computer
// choosing, a modal dialog) may have the window closed under it; the program
// then quits only once the outermost such work has returned, so no pass of
// the turn driver is cut off in the middle.
#include "ui/commands.h"

namespace potoran::app {

class QuitGuard : public ui::WorkGuard {
 public:
  void Run(const std::function<void()>& work) override;
  // Quits now when no guarded work is running, else when the outermost
  // returns.
  void QuitWhenIdle() override;
  bool running() const { return depth_ > 0; }

 private:
  int depth_ = 0;
  bool quitPending_ = false;
};

}  // namespace potoran::app
