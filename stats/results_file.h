// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results file potora.ini over one run of the game: what start-up finds
// there, whether this run may save, and every message the player gets about
// it. The results are the player's only lasting data, so:
// - a file that cannot be read, is read-only, or is not a regular file is left
//   untouched and never written during the run;
// - a file that is not a statistics file is moved aside to a backup beside it
//   (never over an earlier backup) and the results start from zero;
// - temporary files that an interrupted save left beside it are removed;
// - a symbolic link stays: the file it points to is the one replaced.
#include <string>

#include "core/results.h"

namespace potoran {

// What the player is told about the results file, in Japanese, in one place.
struct ResultsNotice {
  enum Kind {
    kUnreadable,      // detail: why
    kNotRegular,      // detail: what it is
    kReadOnly,
    kMalformedMoved,  // detail: what is wrong; backup: where the file went
    kMalformedKept,   // detail: what is wrong; backup: why it could not be moved
    kNotSaved,        // detail: why
  };
  Kind kind;
  std::string file;
  std::string detail;
  std::string backup;
};
std::string ResultsNoticeText(const ResultsNotice& notice);

class ResultsFile {
 public:
  explicit ResultsFile(std::string path);

  // Start-up: removes the temporary files of interrupted saves, then reads the
  // file into results (which keep their values unless it holds results).
  // Returns what to tell the player, or an empty text.
  std::string Open(Results& results);

  // Replaces the file with results, when this run may write it. Returns what
  // to tell the player of a failure, the first one of the run only; otherwise
  // an empty text.
  std::string Save(const Results& results);

  // Whether this run writes the file.
  bool saving() const { return saving_; }

 private:
  void RemoveTemporaryFiles() const;
  // Moves the file aside to the first free backup name; returns that name,
  // or an empty text with why set.
  std::string MoveAside(std::string* why) const;

  std::string path_;    // as given
  std::string target_;  // with symbolic links followed
  bool saving_ = false;
  bool toldFailure_ = false;
};

}  // namespace potoran
