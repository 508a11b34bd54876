// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file: ParseStats on any text. Counters it accepts must
// survive the writer: FormatStats of them reads back as the same counters, and
// that text written again is the same text. On disk, too: the file the writer
// replaces reads back as the same counters (checked on the first accepted
// inputs only, the disk being slow). A text it refuses must say why.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/rules_model.h"
#include "stats/stats_file.h"

namespace {

using namespace potoran;
using namespace potoran::fuzz;

void CheckOnDisk(const Results& results) {
  static int checked = 0;
  if (++checked > 50) return;
  static const std::string path = "/tmp/potoran-stats-fuzz-" + std::to_string(::getpid()) + ".ini";
  std::string problem;
  Require(WriteStatsFile(path, results, &problem), "cannot write the statistics file");
  Results read;
  Require(ReadStatsFile(path, read, &problem) == StatsRead::kLoaded, "cannot read the statistics file back");
  Require(read == results, "the statistics file changed the counters");
  ::unlink(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const std::optional<Results> results = ParseStats(text, &problem);
  if (!results) {
    Require(!problem.empty(), "a refused statistics file without a reason");
    return 0;
  }
  const std::string written = FormatStats(*results);
  const std::optional<Results> again = ParseStats(written, &problem);
  Require(again.has_value(), "the reader refuses what the writer wrote");
  Require(*again == *results, "counters changed through the writer");
  Require(FormatStats(*again) == written, "the writer's text changed after reading it back");
  CheckOnDisk(*results);
  return 0;
}
