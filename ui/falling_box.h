// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A placed box falling into its cell. The game has placed it already; only the
// picture lags behind: the box is drawn in the overlay on its way down, and
// whatever the picture was told meanwhile (the box itself, the last-move
// marker, the marks of a winning four) is held back and drawn, in order, the
// moment the box lands. Finish() lands it at once.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/board_overlay.h"

namespace potoran::ui {

// How long a fall lasts, in milliseconds: full for a fall of the whole visible
// height, shorter for a shorter one, as a falling body's time grows with the
// square root of its way. No fall (distance 0 or less) takes no time.
int FallMilliseconds(double distance, double visibleHeight, int fullMs = 150);

class FallingBox : public QObject {
  Q_OBJECT
 public:
  explicit FallingBox(BoardOverlay* overlay, QObject* parent = nullptr);

  // The box of player falls in column col from y = fromY to y = toY (view
  // units); the picture's drawing waits for its landing.
  void Start(int col, double fromY, double toY, int player, int milliseconds);
  bool running() const { return running_; }
  // Drawing held back until the landing (in order); run at once when no box
  // is falling.
  void AfterLanding(std::function<void()> draw);
  // Lands the box now: the overlay lets it go and the held-back drawing runs.
  void Finish();

 signals:
  void landed();

 private:
  void Tick();

  BoardOverlay* overlay_;
  QTimer frames_;
  QElapsedTimer clock_;
  bool running_ = false;
  int col_ = 0, player_ = 0, ms_ = 0;
  double fromY_ = 0, toY_ = 0;
  std::vector<std::function<void()>> held_;
};

}  // namespace potoran::ui
