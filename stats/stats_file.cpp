// Reading and writing the statistics file.
#include "stats/stats_file.h"

#include "core/item_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace potoran {

namespace {

// The items of a line, without the spaces around them.
std::vector<std::string_view> TrimmedItems(std::string_view line) {
  std::vector<std::string_view> items = SplitItems(line);
  for (std::string_view& item : items) item = TrimItem(item);
  return items;
}

std::optional<std::int16_t> Counter(std::string_view s) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::string ErrnoText(int err) { return std::strerror(err); }

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string FormatStats(const Results& r) {
  auto n = [](std::int16_t v) { return std::to_string(v); };
  return n(r.winNum1) + "," + n(r.winNum2) + "," + n(r.winNum3) + "\r\n" + n(r.lostNum1) + "," + n(r.lostNum2) +
         "," + n(r.lostNum3) + "\r\n" + n(r.sW) + "," + n(r.sL) + "," + n(r.rWin) + "," + n(r.rLost) + "," +
         (r.NowWin ? "#TRUE#" : "#FALSE#") + "," + n(r.NowNum) + "\r\n";
}

std::optional<Results> ParseStats(std::string_view text, std::string* problem) {
  auto fail = [problem](std::string why) -> std::optional<Results> {
    if (problem) *problem = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string_view> lines = SplitLines(text);
  static const std::size_t kItems[3] = {3, 3, 6};
  if (lines.size() < 3) return fail("only " + std::to_string(lines.size()) + " of 3 lines");
  Results r;
  std::int16_t* const counters[3][6] = {
      {&r.winNum1, &r.winNum2, &r.winNum3},
      {&r.lostNum1, &r.lostNum2, &r.lostNum3},
      {&r.sW, &r.sL, &r.rWin, &r.rLost, nullptr, &r.NowNum},
  };
  for (int l = 0; l < 3; ++l) {
    const std::vector<std::string_view> items = TrimmedItems(lines[l]);
    const std::string where = "line " + std::to_string(l + 1);
    if (items.size() != kItems[l])
      return fail(where + " has " + std::to_string(items.size()) + " items, not " + std::to_string(kItems[l]));
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (counters[l][k] == nullptr) {
        if (items[k] == "#TRUE#") r.NowWin = true;
        else if (items[k] == "#FALSE#") r.NowWin = false;
        else return fail(where + ": '" + std::string(items[k]) + "' is not #TRUE# or #FALSE#");
        continue;
      }
      const auto v = Counter(items[k]);
      if (!v) return fail(where + ": '" + std::string(items[k]) + "' is not a number from -32768 to 32767");
      *counters[l][k] = *v;
    }
  }
  return r;
}

StatsRead ReadStatsFile(const std::string& path, Results& results, std::string* problem) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const int err = errno;
    if (err == ENOENT) return StatsRead::kMissing;
    if (problem) *problem = ErrnoText(err);
    return StatsRead::kUnreadable;
  }
  std::string text;
  char buffer[1024];
  std::size_t got = 0;
  // The file is a few dozen bytes; anything far longer is not one of ours.
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0 && text.size() < 65536) text.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  const int err = errno;
  std::fclose(f);
  if (failed) {
    if (problem) *problem = ErrnoText(err);
    return StatsRead::kUnreadable;
  }
  const std::optional<Results> read = ParseStats(text, problem);
  if (!read) return StatsRead::kMalformed;
  results = *read;
  return StatsRead::kLoaded;
}

bool WriteStatsFile(const std::string& path, const Results& results, std::string* problem) {
  const std::string text = FormatStats(results);
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    if (problem) *problem = "cannot create a file beside " + path + ": " + ErrnoText(errno);
    return false;
  }
  ::fchmod(fd, 0644);
  auto fail = [&](const std::string& what) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    if (problem) *problem = what + ": " + ErrnoText(err);
    return false;
  };
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail("cannot write " + temp);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return fail("cannot flush " + temp);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    if (problem) *problem = "cannot close " + temp + ": " + ErrnoText(err);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    if (problem) *problem = "cannot replace " + path + ": " + ErrnoText(err);
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace potoran
