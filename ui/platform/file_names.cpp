// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/file_names.h"

#include <QFile>
#include <filesystem>
#include <string>
#include <system_error>

namespace potoran::ui {

namespace {

namespace fs = std::filesystem;

// Turns names as the toolkit shows them back into the bytes the system holds. Decoding to U+FFFD
// loses the original byte, so nothing here reverses it: candidates, either folder entries or
// program arguments, are decoded and compared with the shown text. Where no candidate settles it,
// the name's plain encoding is used.
constexpr QChar kReplacement(0xFFFD);

fs::path PathOf(const QByteArray& bytes) { return fs::path(bytes.toStdString()); }

QByteArray BytesOf(const fs::path& path) { return QByteArray::fromStdString(path.native()); }

bool Exists(const fs::path& path) {
  std::error_code ignored;
  // The link itself is examined, so a dangling link still counts as present.
  return fs::exists(fs::symlink_status(path, ignored));
}

// The entry of folder shown as `shown`, when there is exactly one.
QByteArray EntryShownAs(const fs::path& folder, const QString& shown) {
  std::error_code failed;
  QByteArray found;
  int matches = 0;
  for (fs::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    const QByteArray name = BytesOf(it->path().filename());
    // Counting goes on past the first match: entries with the bytes FF and FE look alike when
    // shown, and two matches give an empty result.
    if (QFile::decodeName(name) == shown && ++matches == 1) found = name;
  }
  return matches == 1 ? found : QByteArray();
}

}  // namespace

QByteArray SystemFileName(const QString& name) {
  const QByteArray written = QFile::encodeName(name);
  if (!name.contains(kReplacement) || Exists(PathOf(written))) return written;
  // Part by part from the root (or the working folder): every part that is
  // not there as written is looked for among its folder's entries.
  const QStringList parts = name.split(QLatin1Char('/'));
  fs::path path = name.startsWith(QLatin1Char('/')) ? fs::path("/") : fs::path();
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    fs::path next = path / PathOf(QFile::encodeName(part));
    if (part.contains(kReplacement) && !Exists(next)) {
      // An empty path cannot be iterated, so a relative name's first part is sought in ".".
      const QByteArray entry = EntryShownAs(path.empty() ? fs::path(".") : path, part);
      if (!entry.isEmpty()) next = path / PathOf(entry);
    }
    // Later parts are sought below the bytes found here, not below the shown text.
    path = std::move(next);
  }
  return BytesOf(path);
}

QByteArray CommandLineFileName(int argc, const char* const* argv, const QString& shown) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // After "--" a leading dash belongs to a file name.
    if (!optionsEnded && arg.startsWith('-')) continue;
    if (QFile::decodeName(arg) == shown) return arg;
  }
  return QFile::encodeName(shown);
}

QByteArray AbsoluteFileName(const QByteArray& path) {
  std::error_code failed;
  const fs::path absolute = fs::absolute(PathOf(path), failed);
  // Purely textual: "/a/link/../b" becomes "/a/b" even where link points elsewhere.
  return BytesOf((failed ? PathOf(path) : absolute).lexically_normal());
}

}  // namespace potoran::ui
