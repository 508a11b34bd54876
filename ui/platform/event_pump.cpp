// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace potoran::ui {

// Runs pending events in the middle of a computation, so handlers may be entered again before the
// call returns.
void PumpEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void SetBusyPointer(QWidget* window, bool on) {
  if (on) window->setCursor(Qt::WaitCursor);
  else window->setCursor(Qt::ArrowCursor);
}

}  // namespace potoran::ui
