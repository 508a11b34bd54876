// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The move times of a match in memory of a fixed size, however many games it
// plays: a count per time bucket, and the longest time as measured.
//
// Up to kExactMicros a bucket is one whole microsecond, the step the summary
// prints, so that a median or percentile below that is the one a sorted list
// of every time would give (rounded to the microsecond). Above it each
// doubling of time is split into kStepsPerDoubling buckets, a bucket under
// 0.1 % of its time wide; times beyond the last bucket count in it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace potoran::cli {

class MoveTimeHistogram {
 public:
  static constexpr std::int64_t kExactMicros = std::int64_t{1} << 16;  // 65.536 ms
  static constexpr int kStepBits = 10;
  static constexpr int kStepsPerDoubling = 1 << kStepBits;
  static constexpr int kFirstDoubling = 16;  // kExactMicros = 2^16
  static constexpr int kLastDoubling = 39;   // up to 2^40 µs, about 12 days
  static constexpr std::size_t kBuckets =
      static_cast<std::size_t>(kExactMicros) +
      static_cast<std::size_t>(kLastDoubling - kFirstDoubling + 1) * kStepsPerDoubling;

  void Add(double seconds) {
    // The buckets up to the longest time so far: a match of quick moves
    // touches a few pages of them, not all of them at its first move.
    const std::size_t b = Bucket(seconds);
    if (b >= counts_.size()) counts_.resize(std::max(b + 1, std::min(2 * counts_.size(), kBuckets)), 0);
    ++counts_[b];
    if (count_ == 0 || seconds > max_) max_ = seconds;
    ++count_;
  }

  std::uint64_t count() const { return count_; }
  // The longest time added, exactly as measured (0 when there is none).
  double max() const { return max_; }

  // The time at rank round(fraction × (count − 1)) among the times in
  // ascending order, as the bucket holding it gives it, never above max();
  // 0 when there is none.
  double Percentile(double fraction) const {
    if (count_ == 0) return 0.0;
    const auto k = std::min(
        static_cast<std::uint64_t>(fraction * static_cast<double>(count_ - 1) + 0.5), count_ - 1);
    std::uint64_t below = 0;
    for (std::size_t b = 0; b < counts_.size(); ++b) {
      below += counts_[b];
      if (below > k) return std::min(BucketTime(b), max_);
    }
    return max_;
  }

  // The bucket of a time, and the time that stands for a bucket.
  static std::size_t Bucket(double seconds) {
    const double micros = std::round(seconds * 1e6);
    if (!(micros > 0)) return 0;  // also a NaN
    if (micros < static_cast<double>(kExactMicros)) return static_cast<std::size_t>(micros);
    if (micros >= std::ldexp(1.0, kLastDoubling + 1)) return kBuckets - 1;
    const auto u = static_cast<std::uint64_t>(micros);
    int doubling = kFirstDoubling;
    while ((u >> (doubling + 1)) != 0) ++doubling;
    const std::uint64_t step = (u >> (doubling - kStepBits)) - kStepsPerDoubling;
    return static_cast<std::size_t>(kExactMicros) +
           static_cast<std::size_t>(doubling - kFirstDoubling) * kStepsPerDoubling + step;
  }
  static double BucketTime(std::size_t bucket) {
    if (bucket < static_cast<std::size_t>(kExactMicros)) return static_cast<double>(bucket) / 1e6;
    const std::size_t above = bucket - static_cast<std::size_t>(kExactMicros);
    const int doubling = kFirstDoubling + static_cast<int>(above / kStepsPerDoubling);
    const auto step = static_cast<double>(kStepsPerDoubling + above % kStepsPerDoubling);
    // The middle of the bucket.
    return std::ldexp(step + 0.5, doubling - kStepBits) / 1e6;
  }

 private:
  std::vector<std::uint64_t> counts_;  // the first buckets, up to the longest time's
  std::uint64_t count_ = 0;
  double max_ = 0.0;
};

}  // namespace potoran::cli
