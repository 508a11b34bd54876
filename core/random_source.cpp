// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_source.h"

#include <chrono>

namespace potoran {

namespace {
std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

TwisterRandom::TwisterRandom() : engine_(ClockSeed()) {}

float TwisterRandom::Next() {
  // 24 random bits give every float of [0, 1) with a step of 2^-24, and never 1.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

void TwisterRandom::ReseedFromClock() { engine_.seed(ClockSeed()); }

float ListRandom::Next() {
  ++draws_;
  if (values_.empty()) return 0.0f;
  float v = values_[next_];
  next_ = (next_ + 1) % values_.size();
  return v;
}

}  // namespace potoran
