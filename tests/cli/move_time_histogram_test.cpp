// SPDX-License-Identifier: GPL-3.0-or-later
// The match's move times in fixed memory: below 65.536 ms its median and
// percentiles print as those of the sorted times do, above it they are within
// 0.1 %, and the longest time is the one measured.
#include "cli/move_time_histogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using potoran::cli::MoveTimeHistogram;

// What the summary printed when it kept every time: the sorted list's entry.
double SortedPercentile(std::vector<double> v, double fraction) {
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(fraction * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(k, v.size() - 1)];
}

std::string Printed(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f ms", seconds * 1000.0);
  return text;
}

// Times spread evenly over the logarithm between two bounds, in seconds.
std::vector<double> Times(std::size_t n, double low, double high, unsigned seed) {
  std::mt19937 engine(seed);
  std::uniform_real_distribution<double> exponent(std::log(low), std::log(high));
  std::vector<double> v;
  for (std::size_t i = 0; i < n; ++i) v.push_back(std::exp(exponent(engine)));
  return v;
}

struct TimeSet {
  const char* name;
  std::vector<double> times;
};

TEST(MoveTimeHistogram, BelowTheExactLimitPrintsAsTheSortedTimes) {
  std::vector<double> clustered(500, 0.000004);  // many equal times, as a weak player's
  for (double t : Times(7, 0.00002, 0.0002, 9)) clustered.push_back(t);
  const std::vector<TimeSet> sets = {
      {"one time", {0.0123456}},
      {"two times", {0.000001, 0.0654}},
      {"weak-like", Times(20000, 0.000001, 0.0002, 1)},
      {"strong-like", Times(5001, 0.000005, 0.060, 2)},
      {"clustered", clustered},
      {"under a microsecond", Times(100, 1e-8, 4e-7, 3)},
  };
  for (const TimeSet& set : sets) {
    MoveTimeHistogram h;
    for (double t : set.times) h.Add(t);
    EXPECT_EQ(h.count(), set.times.size()) << set.name;
    for (double f : {0.0, 0.5, 0.99, 1.0})
      EXPECT_EQ(Printed(h.Percentile(f)), Printed(SortedPercentile(set.times, f))) << set.name << " at " << f;
    EXPECT_EQ(h.max(), *std::max_element(set.times.begin(), set.times.end())) << set.name;
  }
}

TEST(MoveTimeHistogram, AboveTheExactLimitWithinAThousandth) {
  const std::vector<TimeSet> sets = {
      {"long thinking", Times(3000, 0.070, 30.0, 4)},
      {"both sides of the limit", Times(3000, 0.030, 0.200, 5)},
  };
  for (const TimeSet& set : sets) {
    MoveTimeHistogram h;
    for (double t : set.times) h.Add(t);
    for (double f : {0.5, 0.99}) {
      const double exact = SortedPercentile(set.times, f);
      EXPECT_NEAR(h.Percentile(f), exact, exact * 0.001) << set.name << " at " << f;
    }
    EXPECT_EQ(h.max(), *std::max_element(set.times.begin(), set.times.end())) << set.name;
  }
}

TEST(MoveTimeHistogram, EdgesOfTheBuckets) {
  MoveTimeHistogram empty;
  EXPECT_EQ(empty.Percentile(0.5), 0.0);
  EXPECT_EQ(empty.max(), 0.0);

  // Every bucket edge above the limit: a time falls into the bucket whose
  // time is within half a bucket of it, and the buckets keep their order.
  for (double seconds : {0.065535, 0.065536, 0.0655365, 0.131071, 0.131072, 1.0, 3600.0, 1e6}) {
    const std::size_t b = MoveTimeHistogram::Bucket(seconds);
    ASSERT_LT(b, MoveTimeHistogram::kBuckets) << seconds;
    EXPECT_NEAR(MoveTimeHistogram::BucketTime(b), seconds, seconds * 0.0005 + 5e-7) << seconds;
    EXPECT_LE(MoveTimeHistogram::Bucket(seconds * 0.999), b) << seconds;
    EXPECT_GE(MoveTimeHistogram::Bucket(seconds * 1.001), b) << seconds;
  }
  // Beyond the last bucket, and times no clock should give: counted, and the
  // figures stay within what was added.
  MoveTimeHistogram odd;
  for (double t : {-1.0, 0.0, 1e9, 2e9}) odd.Add(t);
  EXPECT_EQ(MoveTimeHistogram::Bucket(1e9), MoveTimeHistogram::kBuckets - 1);
  EXPECT_EQ(odd.max(), 2e9);
  EXPECT_LE(odd.Percentile(1.0), 2e9);
  EXPECT_GT(odd.Percentile(1.0), 1e6);
  EXPECT_EQ(odd.Percentile(0.0), 0.0);
}

}  // namespace
