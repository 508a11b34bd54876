// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translation.h"

#include <string>

namespace potoran {

namespace {

Translator installed = nullptr;

}  // namespace

Translator InstallTranslator(Translator translator) {
  const Translator old = installed;
  installed = translator;
  return old;
}

std::string Translate(const char* context, const char* source, const char* /*disambiguation*/, int count) {
  // The installed translator has to fill in %n itself, since the replacement below runs only
  // without one.
  if (installed) return installed(context, source, count);
  std::string text(source);
  if (count < 0) return text;
  const std::string number = std::to_string(count);
  // The search resumes after the inserted digits: with count 12, "%n/%n" becomes "12/%n" and the
  // next look starts at 2.
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
  return text;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::string_view* values = args.begin();
  std::size_t length = text.size();
  for (const std::string_view arg : args) length += arg.size();
  std::string out;
  out.reserve(length);
  // The text between markers goes in as whole runs.
  std::size_t run = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9') continue;
    const auto k = static_cast<std::size_t>(text[i + 1] - '1');
    // With two arguments, %3 gives k = 2 and is passed over; run stays put, so the marker is
    // copied with its surrounding text.
    if (k >= args.size()) continue;
    out.append(text, run, i - run);
    out.append(values[k]);
    run = i + 2;
    ++i;
  }
  // After a marker at the very end, run equals text.size(), which append accepts, adding nothing.
  out.append(text, run);
  return out;
}

}  // namespace potoran
