// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics file potora.ini: three lines of counters, each ending in
// CR LF, items separated by commas, the truth value as #TRUE# or #FALSE#:
//
//   winNum1,winNum2,winNum3
//   lostNum1,lostNum2,lostNum3
//   sW,sL,rWin,rLost,NowWin,NowNum
//
// It is written so that a crash or a full disk never loses the results kept
// before: the new contents go into a file beside it, which replaces the old
// one only once it is complete and on disk. A counter goes no higher than
// 32767; a file with a higher one is not a statistics file.
#include <optional>
#include <string>
#include <string_view>

#include "core/results.h"

namespace potoran {

std::string FormatStats(const Results& results);

// The counters of a file's text, or nothing when the text is not exactly
// three lines of the items above, each ended (missing or extra lines or
// items, items that are not numbers or not truth values, numbers beyond 16
// bits, a last line cut short); problem then says in Japanese what is wrong.
std::optional<Results> ParseStats(std::string_view text, std::string* problem = nullptr);

enum class StatsRead {
  kLoaded,      // the counters were read
  kMissing,     // no file: the counters keep their values
  kMalformed,   // not a statistics file: the counters keep their values
  kUnreadable,  // the file exists but cannot be read: the counters keep their values
  kNotRegular,  // a folder, FIFO or device of that name: nothing was read
};

// Reads the file at path into results, without ever waiting (a FIFO of that
// name is refused at once); on anything but kLoaded results is unchanged and
// problem (if given) describes the failure in Japanese.
StatsRead ReadStatsFile(const std::string& path, Results& results, std::string* problem = nullptr);

// Replaces the file at path (or the file a symbolic link there points to)
// with the counters. On failure the file that was there stays as it was, no
// temporary file is left, and problem says in Japanese why.
bool WriteStatsFile(const std::string& path, const Results& results, std::string* problem = nullptr);

}  // namespace potoran
