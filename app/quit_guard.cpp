// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_guard.h"

#include <QCoreApplication>

namespace potoran::app {

// Nested work is counted: a quit asked for at depth 2 sets quitPending_ and happens when the count
// returns to 0.
void QuitGuard::Run(const std::function<void()>& work) {
  ++depth_;
  work();
  --depth_;
  if (depth_ == 0 && quitPending_) QuitWhenIdle();
}

void QuitGuard::QuitWhenIdle() {
  if (depth_ > 0) {
    quitPending_ = true;
    return;
  }
  quitPending_ = false;
  QCoreApplication::quit();
}

}  // namespace potoran::app
