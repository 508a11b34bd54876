// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's random generator: uniform values in [0, 1) as 32-bit floats.
// It is injected into the game so tests and tools can fix the sequence.
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace potoran {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // One draw, uniform in [0, 1).
  virtual float Next() = 0;
  // A new sequence from the clock (the new-game command does this).
  virtual void ReseedFromClock() {}
};

// A Mersenne twister; seeded from the clock unless a seed is given.
class TwisterRandom : public RandomSource {
 public:
  TwisterRandom();
  explicit TwisterRandom(std::uint32_t seed) : engine_(seed) {}
  float Next() override;
  void ReseedFromClock() override;

 private:
  std::mt19937 engine_;
};

// Replays a fixed list of values, from the first again when it is used up.
// Reseeding does not change it: a fixed sequence stays fixed.
class ListRandom : public RandomSource {
 public:
  explicit ListRandom(std::vector<float> values) : values_(std::move(values)) {}
  float Next() override;
  std::size_t draws() const { return draws_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
  std::size_t draws_ = 0;
};

}  // namespace potoran
