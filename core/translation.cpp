// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translation.h"

#include <string>
#include <vector>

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
  if (installed) return installed(context, source, count);
  std::string text(source);
  if (count < 0) return text;
  const std::string number = std::to_string(count);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
  return text;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
      if (k < values.size()) {
        out += values[k];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace potoran
