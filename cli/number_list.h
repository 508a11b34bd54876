// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The comma-separated number lists the tool's options take (--moves,
// --random): one reader, each option with its own test of a value and its own
// words for a bad item.
#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "cli/bad_input.h"

namespace potoran::cli {

// Reads list as items separated by commas, each wholly one number of type T.
// An item that is empty, holds anything else or a value that accept refuses
// throws UsageError{describe(n, quoted)}, n counting the items from 1 and
// quoted being the item as Quoted shows it. An empty list is a single empty
// item; an option that allows none says so before.
template <typename T, typename Accept, typename Describe>
std::vector<T> ParseNumberList(const std::string& list, Accept accept, Describe describe) {
  std::vector<T> values;
  std::size_t start = 0;
  for (int n = 1;; ++n) {
    const std::size_t end = list.find(',', start);
    const std::string item = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    T value{};
    const char* last = item.data() + item.size();
    const auto [ptr, ec] = std::from_chars(item.data(), last, value);
    if (item.empty() || ec != std::errc() || ptr != last || !accept(value)) throw UsageError{describe(n, Quoted(item))};
    values.push_back(value);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return values;
}

}  // namespace potoran::cli
