// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bad_input.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>

#include "core/item_text.h"

namespace potoran::cli {

// Words the refusal of command-line input as one line in which the offending item is cut short and
// escaped. The validators run on an option's text and return an empty string to accept it or a
// message to refuse it, while ParseErrorLine rewords what the parser itself refused. Both ways
// quote items through this function, so they look alike in every message.
std::string Quoted(std::string_view item) { return "'" + ShownText(item, kShownItemChars) + "'"; }

CLI::Validator WholeNumberIn(long long least, long long most) {
  const std::string range = std::to_string(least) + " to " + std::to_string(most);
  return CLI::Validator(
      [least, most, range](std::string& text) -> std::string {
        // The option reads its number as strtoll does (base prefixes included).
        char* end = nullptr;
        // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
        // number.
        errno = 0;
        // Base 0 reads "0x10" as 16 and "010" as 8.
        const long long value = text.empty() ? 0 : std::strtoll(text.c_str(), &end, 0);
        // A number must use up the whole text: for "12x" end stops at the x.
        if (text.empty() || end != text.c_str() + text.size())
          return "must be a whole number from " + range + ", not " + Quoted(text);
        // On overflow strtoll returns the nearest limit with ERANGE, so the sign tells which bound
        // was passed, even when least is itself the lowest long long.
        if (value < least || (errno == ERANGE && value < 0))
          return "must be at least " + std::to_string(least) + " (at most " + std::to_string(most) + "), not " +
                 Quoted(text);
        if (value > most || errno == ERANGE)
          return "must be at most " + std::to_string(most) + " (at least " + std::to_string(least) + "), not " +
                 Quoted(text);
        return {};
      },
      "");
}

CLI::Validator OneOf(std::vector<std::string> words) {
  std::string choices, listed;
  for (std::size_t k = 0; k < words.size(); ++k) {
    choices += (k == 0 ? "" : ",") + words[k];
    // For a, b and c this gives "a, b or c", and choices becomes "a,b,c".
    listed += (k == 0 ? "" : k + 1 == words.size() ? " or " : ", ") + words[k];
  }
  return CLI::Validator(
      [words, listed](std::string& text) -> std::string {
        for (const std::string& word : words)
          if (text == word) return {};
        return "must be " + listed + ", not " + Quoted(text);
      },
      "{" + choices + "}");
}

namespace {

// The arguments nobody took, the first few quoted.
std::string NotExpected(const std::vector<std::string>& extras) {
  constexpr std::size_t kNamed = 3;
  std::string line = extras.size() == 1 ? "The following argument was not expected: "
                                        : "The following arguments were not expected: ";
  for (std::size_t k = 0; k < extras.size() && k < kNamed; ++k) line += (k == 0 ? "" : ", ") + Quoted(extras[k]);
  // Five extras give three quoted ones and " and 2 more".
  if (extras.size() > kNamed) line += " and " + std::to_string(extras.size() - kNamed) + " more";
  return line;
}

}  // namespace

std::string ParseErrorLine(const CLI::App& app, const CLI::ParseError& error, int argc, const char* const* argv) {
  const std::vector<std::string> extras = app.remaining(true);
  const bool unexpected = dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr;
  const bool missing = dynamic_cast<const CLI::RequiredError*>(&error) != nullptr;
  // Other kinds of error keep the parser's words even if arguments are left over.
  if (!extras.empty() && (unexpected || missing)) return NotExpected(extras);
  // The parser's own words may repeat an argument, or the value of an
  // --option=value, as it was given.
  std::string line = error.what();
  for (int i = 1; i < argc; ++i) {
    const std::string_view item = argv[i];
    const std::size_t equals = item.find('=');
    // The whole item goes first; the value after '=' is tried separately because the message may
    // repeat it alone.
    line = WithShortQuote(std::move(line), item, Quoted(item));
    if (item.starts_with('-') && equals != std::string_view::npos)
      line = WithShortQuote(std::move(line), item.substr(equals + 1), Quoted(item.substr(equals + 1)));
  }
  return ShownText(line);
}

std::string WithShortQuote(std::string line, std::string_view item, std::string_view quote) {
  // An empty item would be found at every position, and one that is shown unchanged needs no
  // replacing.
  if (item.empty() || ShownText(item, kShownItemChars) == item) return line;
  // The search resumes behind the inserted quote, so the replacement is never searched itself.
  for (std::size_t at = line.find(item); at != std::string::npos; at = line.find(item, at + quote.size()))
    line.replace(at, item.size(), quote);
  return line;
}

}  // namespace potoran::cli
