// SPDX-License-Identifier: GPL-3.0-or-later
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

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  return text;
}

std::string_view TrimItem(std::string_view item) {
  const std::size_t a = item.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const std::size_t b = item.find_last_not_of(" \t");
  return item.substr(a, b - a + 1);
}

}  // namespace potoran

namespace potoran {

namespace {

// The length of the UTF-8 sequence at text[i] and its code point, or 0 when
// the bytes there are not one.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t* cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t len = 0;
  char32_t value = 0;
  if (lead < 0x80) return *cp = lead, 1;
  if (lead >= 0xC2 && lead <= 0xDF) len = 2, value = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF) len = 3, value = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4) len = 4, value = lead & 0x07;
  else return 0;
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

std::string Hex(unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("\\x") + digits[(value >> 4) & 0xF] + digits[value & 0xF];
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t mostChars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++chars) {
    if (chars == mostChars) {
      out += "…";
      break;
    }
    char32_t cp = 0;
    const std::size_t len = Utf8Sequence(text, i, &cp);
    if (len == 0) {
      out += Hex(static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (cp == '\r') out += "\\r";
    else if (cp == '\n') out += "\\n";
    else if (cp == '\t') out += "\\t";
    else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) out += Hex(static_cast<unsigned>(cp));
    else out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace potoran
