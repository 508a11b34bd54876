// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/results_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/item_text.h"
#include "core/safe_file.h"
#include "core/translation.h"
#include "stats/stats_file.h"

namespace potoran {

namespace {

// The part after the last slash, so "/a/b.ini" gives "b.ini". A path without a slash is returned
// whole.
std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the player has made the file read-only. The permission bits count
// as well as the system's answer, which always says yes to the administrator.
bool IsReadOnly(const std::string& path) {
  // stat follows links, so the bits are those of the file itself. If it fails, the answer is
  // false, and a missing file is not reported as read-only.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // Mode 0444 counts as read-only even for root, through the bits; mode 0644 owned by another user
  // counts through access.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Renames from to to unless to exists; false with errno EEXIST when it does.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // Only these two errors mean that the exclusive rename is unsupported. Any other, EEXIST
  // included, is the real answer and goes to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the exclusive rename: look first.
  struct stat st {};
  // lstat rather than stat, so that a dangling link at the new name also counts as taken.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string ResultsNoticeText(const ResultsNotice& n) {
  // The file names go into the texts' quotes.
  const std::string file = ShownFileName(n.file);
  switch (n.kind) {
    case ResultsNotice::kUnreadable:
      return FillIn(Translate("ResultsFile",
                              "勝敗の記録「%1」を読み込めません（%2）。ファイルはそのまま残し、今回の勝敗は保存しません。"),
                    {file, n.detail});
    case ResultsNotice::kNotRegular:
      return FillIn(
          Translate("ResultsFile", "「%1」は勝敗の記録のファイルではありません（%2）。今回の勝敗は保存しません。"),
          {file, n.detail});
    case ResultsNotice::kReadOnly:
      return FillIn(
          Translate("ResultsFile", "勝敗の記録「%1」は書き込みが禁止されているため、今回の勝敗は保存しません。"),
          {file});
    case ResultsNotice::kMalformedMoved:
      return FillIn(
          Translate("ResultsFile", "勝敗の記録「%1」は壊れていました（%2）。「%3」に移して、勝敗を0から数え直します。"),
          {file, n.detail, ShownFileName(n.backup)});
    case ResultsNotice::kMalformedKept:
      return FillIn(
          Translate(
              "ResultsFile",
              "勝敗の記録「%1」は壊れていました（%2）が、別の名前に移せません（%3）。ファイルはそのまま残し、勝敗を0から数えますが、今回の勝敗は保存しません。"),
          {file, n.detail, n.backup});
    case ResultsNotice::kNotSaved:
      return FillIn(Translate("ResultsFile", "勝敗の記録を「%1」に保存できませんでした（%2）。"), {file, n.detail});
  }
  return {};
}

// The disk is not touched before Open, and saving_ is false until then, so an earlier Save does
// nothing.
ResultsFile::ResultsFile(std::string path) : path_(std::move(path)) {}

void ResultsFile::RemoveTemporaryFiles() const {
  // The directory and name come from target_, not path_: with a linked results file, the leftovers
  // searched for are those beside the real one.
  const std::string dir = DirectoryOf(target_), base = BaseName(target_);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (!IsTemporaryName(name, base)) continue;
    const std::string file = dir + "/" + name;
    struct stat st {};
    // Only regular files are unlinked; a directory or link whose name happens to match stays.
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
  }
  ::closedir(d);
}

std::string ResultsFile::MoveAside(std::string* why) const {
  for (int n = 1; n <= 999; ++n) {
    // Appended piece by piece: GCC 12 at -O3 misreads a literal joined to a
    // temporary string as an overlapping copy (-Wrestrict).
    std::string backup = target_ + ".bak";
    if (n > 1) {
      backup += '.';
      backup += std::to_string(n);
    }
    if (RenameWithoutReplacing(target_, backup)) return backup;
    if (errno != EEXIST) {
      *why = SystemErrorText(errno);
      return {};
    }
  }
  *why = SystemErrorText(EEXIST);
  return {};
}

std::string ResultsFile::Open(Results& results) {
  int loop = 0;
  // Set before anything else, because the cleanup, the move aside and every later Save work on
  // target_.
  target_ = FollowLinks(path_, &loop);
  // Saving is off until a branch below turns it on, so every early return leaves the file
  // unwritten for the whole run.
  saving_ = false;
  if (loop != 0) return ResultsNoticeText({ResultsNotice::kUnreadable, path_, SystemErrorText(loop), {}});
  RemoveTemporaryFiles();

  std::string problem;
  switch (ReadStatsFile(target_, results, &problem)) {
    // No file yet is the normal first start: nothing is told, and the first Save creates it.
    case StatsRead::kMissing:
      saving_ = true;
      return {};
    case StatsRead::kLoaded:
      if (IsReadOnly(target_)) return ResultsNoticeText({ResultsNotice::kReadOnly, path_, {}, {}});
      saving_ = true;
      return {};
    case StatsRead::kUnreadable:
      return ResultsNoticeText({ResultsNotice::kUnreadable, path_, problem, {}});
    case StatsRead::kNotRegular:
      return ResultsNoticeText({ResultsNotice::kNotRegular, path_, problem, {}});
    case StatsRead::kMalformed:
      break;
  }
  results = Results{};
  std::string why;
  // Checked before moving, since a rename needs write permission on the directory and not on the
  // file, and could therefore succeed on a file the player has locked.
  if (IsReadOnly(target_)) {
    why = Translate("ResultsFile", "書き込みが禁止されています");
  } else if (const std::string backup = MoveAside(&why); !backup.empty()) {
    saving_ = true;
    return ResultsNoticeText({ResultsNotice::kMalformedMoved, path_, problem, backup});
  }
  // saving_ is still false here, so the damaged file stays in place. The backup field carries the
  // reason, not a name.
  return ResultsNoticeText({ResultsNotice::kMalformedKept, path_, problem, why});
}

std::string ResultsFile::Save(const Results& results) {
  if (!saving_) return {};
  // The user's data folder of an installed game may not be there yet; when it
  // cannot be made, that is the reason to tell, not the missing folder the
  // write then meets.
  std::error_code made;
  std::filesystem::create_directories(DirectoryOf(target_), made);
  std::string problem;
  if (made) problem = SystemErrorText(made.value());
  else if (WriteStatsFile(target_, results, &problem)) return {};
  if (toldFailure_) return {};
  toldFailure_ = true;
  std::fprintf(stderr, "potoran: cannot save the results to %s\n", ShownFileName(path_).c_str());
  return ResultsNoticeText({ResultsNotice::kNotSaved, path_, problem, {}});
}

}  // namespace potoran
