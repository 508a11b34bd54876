// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs potoran-cli as another tool would and keeps its exit status and both
// outputs. A run that hangs is ended after 20 s (status 124), so a test of
// a hang fails instead of waiting for ever.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace potoran::testing {

struct CliRun {
  int status = -1;
  std::string out, err;
};

inline CliRun RunCli(const std::string& args) {
  // Each run gets a stderr file of its own: ctest runs the tests in parallel.
  std::string errFile = ::testing::TempDir() + "/potoran_cli_stderr_XXXXXX";
  const int fd = ::mkstemp(errFile.data());
  if (fd >= 0) ::close(fd);
  const std::string command = "timeout 20 " + std::string(POTORAN_CLI_PATH) + " " + args + " 2>" + errFile;
  CliRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) run.out.append(buf.data(), n);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* f = std::fopen(errFile.c_str(), "rb")) {
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f)) run.err.append(buf.data(), n);
    std::fclose(f);
  }
  std::remove(errFile.c_str());
  return run;
}

}  // namespace potoran::testing
