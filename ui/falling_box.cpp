// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/falling_box.h"

#include <cmath>

namespace potoran::ui {

namespace {
// About the display's frame rate.
constexpr int kFrameMs = 16;
}  // namespace

int FallMilliseconds(double distance, double visibleHeight, int fullMs) {
  if (distance <= 0 || visibleHeight <= 0) return 0;
  return static_cast<int>(std::lround(fullMs * std::sqrt(std::min(distance, visibleHeight) / visibleHeight)));
}

FallingBox::FallingBox(BoardOverlay* overlay, QObject* parent) : QObject(parent), overlay_(overlay) {
  frames_.setInterval(kFrameMs);
  frames_.setTimerType(Qt::PreciseTimer);
  connect(&frames_, &QTimer::timeout, this, &FallingBox::Tick);
}

void FallingBox::Start(int col, double fromY, double toY, int player, int milliseconds) {
  if (running_) Finish();
  col_ = col;
  player_ = player;
  fromY_ = fromY;
  toY_ = toY;
  ms_ = milliseconds;
  running_ = true;
  clock_.start();
  overlay_->ShowFallingBox(col_, fromY_, player_);
  frames_.start();
}

void FallingBox::AfterLanding(std::function<void()> draw) {
  if (running_) held_.push_back(std::move(draw));
  else draw();
}

void FallingBox::Tick() {
  if (!running_) return;
  const double t = ms_ > 0 ? static_cast<double>(clock_.elapsed()) / ms_ : 1.0;
  if (t >= 1.0) {
    Finish();
    return;
  }
  // Falling from rest: the way grows with the square of the time.
  overlay_->ShowFallingBox(col_, fromY_ - (fromY_ - toY_) * t * t, player_);
}

void FallingBox::Finish() {
  if (!running_) return;
  running_ = false;
  frames_.stop();
  overlay_->ClearFallingBox();
  // What was drawn meanwhile may start another fall: it holds its own drawing.
  std::vector<std::function<void()>> held;
  held.swap(held_);
  for (auto& draw : held) draw();
  emit landed();
}

}  // namespace potoran::ui
