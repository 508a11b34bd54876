// SPDX-License-Identifier: GPL-3.0-or-later
// `match --jobs 0` runs one game thread per core the tool may use: a process
// held to a few cores (taskset, a container) gets that many, not one per core
// of the machine.
#include "cli/usable_cores.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>

#include <vector>

namespace {

using potoran::cli::UsableCores;

TEST(UsableCores, FollowTheAffinityMask) {
  cpu_set_t whole;
  CPU_ZERO(&whole);
  ASSERT_EQ(sched_getaffinity(0, sizeof whole, &whole), 0);
  std::vector<int> allowed;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &whole)) allowed.push_back(c);
  EXPECT_EQ(UsableCores(), static_cast<int>(allowed.size()));

  // Held to one core, then to two where there are two.
  for (std::size_t n = 1; n <= std::min<std::size_t>(2, allowed.size()); ++n) {
    cpu_set_t some;
    CPU_ZERO(&some);
    for (std::size_t k = 0; k < n; ++k) CPU_SET(allowed[k], &some);
    ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
    EXPECT_EQ(UsableCores(), static_cast<int>(n));
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof whole, &whole), 0);
}

}  // namespace
#endif
