// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tool says about input it cannot take: always one short line that
// names the option and quotes the item, whatever bytes the item holds.
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class ParseError;
class Validator;
}

namespace potoran::cli {

// A failure that ends the tool with exit status 2 and this line on stderr.
struct UsageError {
  std::string message;
};

// An item from the command line as a message shows it: in single quotes, cut
// short after as many characters as the game's record messages quote, with
// control characters and bytes that are not UTF-8 escaped.
std::string Quoted(std::string_view item);

// The check of an option that takes a whole number from least to most (as the
// option's own reading accepts it): anything else is refused with a message
// naming the range and quoting what was given.
CLI::Validator WholeNumberIn(long long least, long long most);

// The check of an option that takes one of a few words; its help shows them
// as {a,b}.
CLI::Validator OneOf(std::vector<std::string> words);

// line with item, wherever it stands whole, replaced by quote, when item is
// too long or holds bytes that a message has to escape.
std::string WithShortQuote(std::string line, std::string_view item, std::string_view quote);

// The line for an argument the parser refused: the arguments it did not
// expect, when there are any (an unknown option is a likelier mistake than a
// missing one), otherwise its own words, with every item from the command
// line in them quoted.
std::string ParseErrorLine(const CLI::App& app, const CLI::ParseError& error, int argc, const char* const* argv);

}  // namespace potoran::cli
