// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/safe_file.h"

#include "core/translation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace potoran {

// Reads regular files up to a size limit, and replaces files so that the target name leads to the
// old content or the complete new one. ReplaceFile resolves symbolic links, writes a temporary
// file beside the target, syncs and closes it, and only then renames it over the target; this
// order keeps half-written content away from the target name. Descriptor closes what is still open
// on early returns. Failures come back as a fault with its errno or as a translated sentence, not
// as exceptions of this code's own.
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

namespace {

// Closes a descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up ownership, so that the caller's own close is the only one; a second close could hit a
  // descriptor number already reused.
  int Release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

// The permissions a new file gets from the process's file-creation mask.
mode_t NewFileMode() {
  // umask can be read only by setting it, so it is set to 0 and put back at once. A mask of 022
  // gives mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A FIFO, a device or a socket where a file was looked for.
std::string NotRegularText() { return Translate("FileError", "通常のファイルではありません"); }

}  // namespace

std::string SystemErrorText(int err) {
  switch (err) {
    case ENOENT: return Translate("FileError", "ファイルがありません");
    case EACCES:
    case EPERM: return Translate("FileError", "アクセスが許可されていません");
    case EISDIR: return Translate("FileError", "フォルダーです");
    case ENOTDIR: return Translate("FileError", "途中のフォルダーがありません");
    case ENOSPC: return Translate("FileError", "ディスクに空きがありません");
    case EDQUOT: return Translate("FileError", "ディスクの使用量の上限に達しています");
    case EROFS: return Translate("FileError", "書き込みのできない場所です");
    case EFBIG: return Translate("FileError", "ファイルが大きすぎます");
    case ELOOP: return Translate("FileError", "シンボリックリンクが循環しています");
    case ENAMETOOLONG: return Translate("FileError", "ファイル名が長すぎます");
    case EIO: return Translate("FileError", "読み書き中に装置のエラーが起きました");
    case EMFILE:
    case ENFILE: return Translate("FileError", "開いているファイルが多すぎます");
    case ENOMEM: return Translate("FileError", "メモリーが足りません");
    case EBUSY:
    case ETXTBSY: return Translate("FileError", "ファイルが使用中です");
    case EEXIST: return Translate("FileError", "同じ名前のファイルがあります");
    case EXDEV: return Translate("FileError", "別のドライブへは移せません");
    case ENXIO:
    case ENODEV: return Translate("FileError", "装置がありません");
    case EAGAIN: return Translate("FileError", "今は読み書きできません");
    case EINTR: return Translate("FileError", "読み書きが中断されました");
    case EINVAL: return Translate("FileError", "ファイル名か操作が正しくありません");
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH: return Translate("FileError", "ネットワーク上のファイルに届きません");
    default: return FillIn(Translate("FileError", "システムのエラーが起きました（エラー番号 %1）"), {std::to_string(err)});
  }
}

std::string FileFaultText(const FileText& read) {
  switch (read.fault) {
    case FileFault::kNone: return {};
    case FileFault::kMissing: return SystemErrorText(ENOENT);
    case FileFault::kNotRegular: return read.directory ? SystemErrorText(EISDIR) : NotRegularText();
    case FileFault::kTooLarge: return SystemErrorText(EFBIG);
    case FileFault::kSystem: break;
  }
  return SystemErrorText(read.err);
}

FileText ReadRegularFile(const std::string& path, std::size_t limit) {
  FileText read;
  auto fail = [&read](FileFault fault, int err) {
    read.text.clear();
    // Text read before the failure is dropped, so a fault never comes with partial content.
    read.fault = fault;
    read.err = err;
    return read;
  };
  // Without O_NONBLOCK opening a FIFO waits for a writer, for ever.
  Descriptor f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) return fail(errno == ENOENT ? FileFault::kMissing : FileFault::kSystem, errno);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return fail(FileFault::kSystem, errno);
  // The check is made on the open descriptor, not the path, so the file tested is the one read.
  if (!S_ISREG(st.st_mode)) {
    read.directory = S_ISDIR(st.st_mode);
    return fail(FileFault::kNotRegular, 0);
  }
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(f.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(FileFault::kSystem, errno);
    }
    if (n == 0) break;
    read.text.append(buffer, static_cast<std::size_t>(n));
    // Checked after each block, so at most one buffer beyond the limit is held; a file of exactly
    // limit bytes is accepted.
    if (read.text.size() > limit) return fail(FileFault::kTooLarge, 0);
  }
  return read;
}

std::string FollowLinks(const std::string& path, int* err) {
  std::string p = path;
  // The limit of the system's own lookups.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    // A name that does not exist also ends the walk, so a link to a missing file yields the name
    // where that file would be created.
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    // One byte more than the link's reported length: if readlink fills the whole buffer, the
    // target may be cut off, and p is returned unfollowed. A reported size of 0 falls back to 255.
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = ::readlink(p.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return p;
    const std::string to(target.data(), static_cast<std::size_t>(n));
    // A relative target counts from the link's own folder: /a/b pointing to c becomes /a/c.
    p = !to.empty() && to[0] == '/' ? to : DirectoryOf(p) + "/" + to;
  }
  if (err) *err = ELOOP;
  return p;
}

bool ReplaceFile(const std::string& path, const std::string& text, std::string* problem) {
  auto fail = [problem](std::string why) {
    if (problem) *problem = std::move(why);
    return false;
  };
  int loop = 0;
  // Renaming over a link would replace the link itself; with its target resolved, the link stays
  // and the file behind it changes.
  const std::string target = FollowLinks(path, &loop);
  if (loop != 0) return fail(SystemErrorText(loop));
  mode_t mode = NewFileMode();
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    // Renaming over a FIFO or a device would remove it; over a folder it fails.
    if (S_ISDIR(st.st_mode)) return fail(SystemErrorText(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(NotRegularText());
    mode = st.st_mode & 07777;
  }

  // The temporary file sits in the target's folder because rename cannot cross file systems.
  // mkstemp overwrites the six X's in place, so temp then holds the real name.
  std::string temp = target + ".tmp-XXXXXX";
  Descriptor f{::mkstemp(temp.data())};
  if (f.fd < 0) return fail(errno == ENOENT ? Translate("FileError", "フォルダーがありません") : SystemErrorText(errno));
  // err is passed by value, so the close and unlink here cannot change the errno being reported.
  auto discard = [&](int err) {
    ::close(f.Release());
    ::unlink(temp.c_str());
    return fail(SystemErrorText(err));
  };
  // mkstemp creates the file for its owner alone, so the replaced file's permissions, or those for
  // a new file, are set explicitly.
  if (::fchmod(f.fd, mode) != 0) return discard(errno);
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(f.fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return discard(errno);
    }
    // write may take fewer bytes than offered; the loop goes on from where it stopped.
    done += static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target name on
  // incomplete content.
  if (::fsync(f.fd) != 0) return discard(errno);
  // close can still report a write error, so it is checked before the old file is given up.
  if (::close(f.Release()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail(SystemErrorText(err));
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return fail(SystemErrorText(err));
  }
  // The rename itself reaches the disk with the folder.
  Descriptor dir{::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // The new content is already in place under its name, so a failure here does not turn the result
  // into false.
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

bool IsTemporaryName(const std::string& name, const std::string& base) {
  constexpr std::size_t kLetters = 6;  // the X's of mkstemp
  if (name.compare(0, base.size(), base) != 0) return false;
  const std::string rest = name.substr(base.size());
  const bool current = rest.size() == 5 + kLetters && rest.compare(0, 5, ".tmp-") == 0;
  const bool earlier = rest.size() == 1 + kLetters && rest[0] == '.';
  if (!current && !earlier) return false;
  bool onlyLowerCase = true;
  for (std::size_t i = rest.size() - kLetters; i < rest.size(); ++i) {
    const char c = rest[i];
    const bool lower = c >= 'a' && c <= 'z';
    if (!(lower || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    onlyLowerCase = onlyLowerCase && lower;
  }
  // The form with ".tmp-" is distinctive enough by itself. The short form also needs a capital or
  // a digit, so that for the base "scores" the name "scores.backup" is not taken for a temporary
  // file, while "scores.a1B2c3" is.
  return current || !onlyLowerCase;
}

}  // namespace potoran
