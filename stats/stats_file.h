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
// one only once it is complete and on disk.
#include <optional>
#include <string>
#include <string_view>

#include "core/game.h"

namespace potoran {

std::string FormatStats(const Results& results);

// The counters of a file's text, or nothing when the text is not three lines
// of the items above (missing lines or items, items that are not numbers or
// not truth values, numbers beyond 16 bits); problem then says what is wrong.
std::optional<Results> ParseStats(std::string_view text, std::string* problem = nullptr);

enum class StatsRead {
  kLoaded,     // the counters were read
  kMissing,    // no file: the counters keep their values
  kMalformed,  // not a statistics file: the counters keep their values
  kUnreadable, // the file exists but cannot be read: the counters keep their values
};

// Reads the file at path into results; on anything but kLoaded results is
// unchanged and problem (if given) describes the failure.
StatsRead ReadStatsFile(const std::string& path, Results& results, std::string* problem = nullptr);

// Replaces the file at path with the counters. On failure the file that was
// there stays as it was, no temporary file is left, and problem says why.
bool WriteStatsFile(const std::string& path, const Results& results, std::string* problem = nullptr);

}  // namespace potoran
