// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/item_text.h"

#include <algorithm>

namespace potoran {

LineReader::LineReader(std::string_view text) : text_(text) {
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  blankTail_ = last == std::string_view::npos ? 0 : last + 1;
}

std::optional<std::string_view> LineReader::Next() {
  // A line that starts in the blank tail is one of the blank lines at the end.
  if (pos_ >= blankTail_) return std::nullopt;
  const std::size_t end = std::min(text_.find_first_of("\r\n", pos_), text_.size());
  const std::string_view line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n') ++pos_;
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  LineReader reader(text);
  while (const auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

namespace {

// Takes the first item of a line off rest, with the comma after it; more
// says whether another item follows.
std::string_view TakeItem(std::string_view& rest, bool& more) {
  const std::size_t comma = rest.find(',');
  const std::string_view item = rest.substr(0, comma);
  more = comma != std::string_view::npos;
  rest.remove_prefix(more ? comma + 1 : rest.size());
  return item;
}

}  // namespace

std::optional<std::string_view> ItemReader::Next() {
  if (!inLine_) {
    const std::optional<std::string_view> line = lines_.Next();
    if (!line) return std::nullopt;
    rest_ = *line;
    inLine_ = true;
    ++line_;
  }
  return TakeItem(rest_, inLine_);
}

std::vector<std::string_view> SplitItems(std::string_view line) {
  std::vector<std::string_view> items;
  for (bool more = true; more;) items.push_back(TakeItem(line, more));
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
  // The smallest code point that needs each length. The bytes E0 80 AF decode to 0x2F, below
  // 0x800, so this overlong form is refused, as are surrogates.
  const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

std::string Hex(unsigned value) {
  static const char digits[] = "0123456789ABCDEF";
  return std::string("\\x") + digits[(value >> 4) & 0xF] + digits[value & 0xF];
}

// text with control characters escaped, bytes that are not UTF-8 escaped or
// (badBytes given) replaced by it, cut after mostChars characters.
std::string Shown(std::string_view text, std::size_t mostChars, const char* badBytes) {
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
      out += badBytes ? std::string(badBytes) : Hex(static_cast<unsigned char>(text[i]));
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

}  // namespace

std::string ShownText(std::string_view text, std::size_t mostChars) { return Shown(text, mostChars, nullptr); }

std::string ShownFileName(std::string_view path) { return Shown(path, std::string_view::npos, "\uFFFD"); }

}  // namespace potoran
