// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item text files the game keeps (records and statistics): lines ended by
// CR LF (LF or CR alone are read too), items separated by commas, each item
// ended by a comma or a line end.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace potoran {

// The lines of a text, without their line ends; blank lines at the end of the
// text are dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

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

// The longest piece of a file's item that a message quotes, in characters.
inline constexpr std::size_t kShownItemChars = 40;

}  // namespace potoran
