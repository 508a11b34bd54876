// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many cores a match may spread its games over.
#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace potoran::cli {

// The cores the calling thread may run on: those of its affinity mask
// (taskset, a container's cpuset), not every core of the machine.
inline int UsableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace potoran::cli
