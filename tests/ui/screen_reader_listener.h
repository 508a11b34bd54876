// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen reader as the window tests meet it: on a platform that has none of
// its own (offscreen), the toolkit tells nobody what changes in the windows.
// While a ScreenReaderListener lives, the toolkit counts a reader as present
// and hands it every accessibility event it sends.
#include <QAccessible>

namespace potoran::testing {

class ScreenReaderListener {
 public:
  explicit ScreenReaderListener(QAccessible::UpdateHandler heard);
  ~ScreenReaderListener();
  ScreenReaderListener(const ScreenReaderListener&) = delete;
  ScreenReaderListener& operator=(const ScreenReaderListener&) = delete;

  // Whether the toolkit now sends its events (it has a platform to tell).
  static bool Listening();

 private:
  QAccessible::UpdateHandler previous_;
};

}  // namespace potoran::testing
