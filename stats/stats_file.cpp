// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the statistics file.
#include "stats/stats_file.h"

#include "core/item_text.h"
#include "core/safe_file.h"
#include "core/translation.h"

#include <charconv>
#include <limits>
#include <vector>

namespace potoran {

namespace {

// The items of a line, without the spaces around them.
std::vector<std::string_view> TrimmedItems(std::string_view line) {
  std::vector<std::string_view> items = SplitItems(line);
  for (std::string_view& item : items) item = TrimItem(item);
  return items;
}

// Accepts a decimal number that fills the whole item and fits 16 bits. from_chars takes a leading
// minus but no plus sign and no space, so items have to come in trimmed.
std::optional<std::int16_t> Counter(std::string_view s) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The ptr test refuses leftovers: "12x" reads as 12 but stops one character before the end.
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  // Reading into an int first lets 40000 arrive here and be refused; cast straight to 16 bits it
  // would become -25536.
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace

// The order of the fields here must match the counters table in ParseStats, or a saved file loads
// into the wrong counters.
std::string FormatStats(const Results& r) {
  auto n = [](std::int16_t v) { return std::to_string(v); };
  return n(r.winNum1) + "," + n(r.winNum2) + "," + n(r.winNum3) + "\r\n" + n(r.lostNum1) + "," + n(r.lostNum2) +
         "," + n(r.lostNum3) + "\r\n" + n(r.sW) + "," + n(r.sL) + "," + n(r.rWin) + "," + n(r.rLost) + "," +
         (r.NowWin ? "#TRUE#" : "#FALSE#") + "," + n(r.NowNum) + "\r\n";
}

std::optional<Results> ParseStats(std::string_view text, std::string* problem) {
  // Gives the reason to a caller who asked for one and returns the empty result, so a check below
  // can fail in one statement.
  auto fail = [problem](std::string why) -> std::optional<Results> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  text = WithoutByteOrderMark(text);
  const std::vector<std::string_view> lines = SplitLines(text);
  static const std::size_t kItems[3] = {3, 3, 6};
  const int lineCount = static_cast<int>(lines.size());
  // With this check and the next one, exactly three lines remain, which keeps lines[l] in range in
  // the loop below.
  if (lineCount < 3) return fail(Translate("StatsFile", "%n行しかありません", nullptr, lineCount));
  if (lines.size() > 3) return fail(Translate("StatsFile", "4行目以降に余計なものがあります"));
  // The writer ends every line; a last line without its end may have been cut
  // short in the middle of a number.
  if (text.empty() || (text.back() != '\n' && text.back() != '\r'))
    return fail(Translate("StatsFile", "3行目が途中で切れています"));
  Results r;
  std::int16_t* const counters[3][6] = {
      {&r.winNum1, &r.winNum2, &r.winNum3},
      {&r.lostNum1, &r.lostNum2, &r.lostNum3},
      {&r.sW, &r.sL, &r.rWin, &r.rLost, nullptr, &r.NowNum},
  };
  for (int l = 0; l < 3; ++l) {
    const std::vector<std::string_view> items = TrimmedItems(lines[l]);
    const std::string line = std::to_string(l + 1);
    if (const int itemCount = static_cast<int>(items.size()); items.size() != kItems[l])
      return fail(FillIn(Translate("StatsFile", "%1行目の項目が%n個です（%2個のはずです）", nullptr, itemCount),
                         {line, std::to_string(kItems[l])}));
    for (std::size_t k = 0; k < items.size(); ++k) {
      // The shortened copy is for messages only; the comparisons and Counter work on the full
      // item.
      const std::string item = ShownText(items[k], kShownItemChars);
      if (counters[l][k] == nullptr) {
        if (items[k] == "#TRUE#") r.NowWin = true;
        else if (items[k] == "#FALSE#") r.NowWin = false;
        else return fail(FillIn(Translate("StatsFile", "%1行目の「%2」は #TRUE# でも #FALSE# でもありません"), {line, item}));
        continue;
      }
      const auto v = Counter(items[k]);
      if (!v) return fail(FillIn(Translate("StatsFile", "%1行目の「%2」は -32768～32767 の数ではありません"), {line, item}));
      *counters[l][k] = *v;
    }
  }
  return r;
}

StatsRead ReadStatsFile(const std::string& path, Results& results, std::string* problem) {
  // The file is a few dozen bytes; anything far longer is not one of ours.
  const FileText read = ReadRegularFile(path, 65536);
  switch (read.fault) {
    case FileFault::kNone: break;
    case FileFault::kMissing: return StatsRead::kMissing;
    // Too long counts as malformed, the same answer as for a text that ParseStats refuses.
    case FileFault::kTooLarge:
      if (problem) *problem = FileFaultText(read);
      return StatsRead::kMalformed;
    case FileFault::kNotRegular:
      if (problem) *problem = FileFaultText(read);
      return StatsRead::kNotRegular;
    case FileFault::kSystem:
      if (problem) *problem = FileFaultText(read);
      return StatsRead::kUnreadable;
  }
  // Parsing goes into a separate value, so a file that fails at its last item leaves results
  // untouched.
  const std::optional<Results> parsed = ParseStats(read.text, problem);
  if (!parsed) return StatsRead::kMalformed;
  results = *parsed;
  return StatsRead::kLoaded;
}

bool WriteStatsFile(const std::string& path, const Results& results, std::string* problem) {
  return ReplaceFile(path, FormatStats(results), problem);
}

}  // namespace potoran
