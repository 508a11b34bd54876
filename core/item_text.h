// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item text files the game keeps (records and statistics): lines ended by
// CR LF (LF or CR alone are read too), items separated by commas, each item
// ended by a comma or a line end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace potoran {

// The lines of a text one by one, without their line ends; blank lines at
// the end of the text are dropped. Reading stops wherever its user does, so a
// huge text costs only the lines read.
class LineReader {
 public:
  explicit LineReader(std::string_view text);
  // The next line, or nothing after the last one.
  std::optional<std::string_view> Next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t blankTail_ = 0;  // where the blank lines at the end begin
};

// The lines of a text, as LineReader reads them.
std::vector<std::string_view> SplitLines(std::string_view text);

// The items of a text in order, each with the number of its line, read one at
// a time as LineReader reads lines.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : lines_(text) {}
  // The next item as it stands (spaces kept), or nothing after the last one.
  std::optional<std::string_view> Next();
  // The line of the item Next gave last, from 1.
  int line() const { return line_; }

 private:
  LineReader lines_;
  std::string_view rest_;  // what is left of the current line
  bool inLine_ = false;    // whether rest_ holds one more item at least
  int line_ = 0;
};

// text without the byte-order mark a text editor may put in front of UTF-8.
std::string_view WithoutByteOrderMark(std::string_view text);

// The items of one line, as they stand (spaces kept).
std::vector<std::string_view> SplitItems(std::string_view line);

// An item without the spaces and tabs around it.
std::string_view TrimItem(std::string_view item);

}  // namespace potoran

namespace potoran {

// text as a message may show it: control characters written as \r, \n, \t or
// \xNN, bytes that are not UTF-8 as \xNN, and after mostChars characters the
// rest left out and "…" in its place.
std::string ShownText(std::string_view text, std::size_t mostChars = std::string_view::npos);

// A file name as a message shows it: as ShownText shows text, except that
// each byte that is not UTF-8 shows as the replacement character "\uFFFD",
// as the desktop's file dialogs show such a name.
std::string ShownFileName(std::string_view path);

// The longest piece of a file's item that a message quotes, in characters.
inline constexpr std::size_t kShownItemChars = 40;

}  // namespace potoran
