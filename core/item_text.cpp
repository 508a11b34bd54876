#include "core/item_text.h"

namespace potoran {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t") == std::string_view::npos) lines.pop_back();
  return lines;
}

std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    items.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return items;
}

std::string_view TrimItem(std::string_view item) {
  const std::size_t a = item.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const std::size_t b = item.find_last_not_of(" \t");
  return item.substr(a, b - a + 1);
}

}  // namespace potoran
