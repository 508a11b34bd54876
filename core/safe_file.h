// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and replacing the small text files the game keeps (the results
// file, records) so that they never hang the game and are never left half
// written:
// - a read opens without blocking and takes only a regular file, so a FIFO or
//   a device named like one answers at once instead of waiting for a writer;
// - a replace writes a temporary file beside the target, flushes it and
//   renames it over the target; a symbolic link is followed, so the file it
//   points to is replaced and the link stays.
// Every failure is described in Japanese, for the game's message boxes.
#include <cstddef>
#include <string>

namespace potoran {

enum class FileFault {
  kNone,
  kMissing,     // there is no such file
  kNotRegular,  // a folder, FIFO, device or socket
  kTooLarge,    // longer than the reader's limit
  kSystem,      // any other failure; err says which
};

struct FileText {
  std::string text;  // the whole file when fault is kNone
  FileFault fault = FileFault::kNone;
  int err = 0;             // the system's error number for kSystem (and kMissing)
  bool directory = false;  // with kNotRegular: the name is a folder
};

// The whole file at path, when it is a regular file of at most limit bytes.
FileText ReadRegularFile(const std::string& path, std::size_t limit);

// Why a read failed, as a Japanese phrase for a message's parentheses.
std::string FileFaultText(const FileText& read);

// A Japanese phrase for a system error number ("ファイルがありません").
std::string SystemErrorText(int err);

// The folder of a file's path: "." for a bare name.
std::string DirectoryOf(const std::string& path);

// The file path names once its symbolic links are followed: the path itself
// when it is not a link (or does not exist). A chain of links that does not
// end gives the last name reached and sets err to ELOOP.
std::string FollowLinks(const std::string& path, int* err = nullptr);

// Replaces the file at path (following symbolic links) with text, through a
// temporary file named path + ".tmp-XXXXXX" beside the target. A target that is
// there keeps its permissions. On failure the old file is as it was, no
// temporary file is left, and problem (if given) is a Japanese phrase saying
// why.
bool ReplaceFile(const std::string& path, const std::string& text, std::string* problem = nullptr);

// Whether name is the temporary file of a replace of the file base, as an
// interrupted replace may leave it behind: base followed by ".tmp-" and six
// letters or digits, or, as earlier versions of the game named them, by "."
// and six letters or digits. A name of the earlier kind made of lower-case
// letters alone ("potora.ini.backup") is a player's own and is never taken
// for one; the game's random names almost never are.
bool IsTemporaryName(const std::string& name, const std::string& base);

}  // namespace potoran
