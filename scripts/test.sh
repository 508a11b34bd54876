#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up (packages included), builds and runs the whole test suite:
#   1. the normal build and every test;
#   2. the play command's build of the two programs, warnings as errors;
#   3. the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. the fuzz targets (clang, libFuzzer), each for a bounded time;
#   5. the Debian package: built (without running the suite a third time),
#      checked by lintian, installed, tried as a player would, purged.
# Any failing test, sanitizer report or fuzzer crash fails the run.
#
# POTORAN_JOBS sets the build and test parallelism (default: all cores);
# POTORAN_FUZZ_SECONDS the time per fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh test
export QT_QPA_PLATFORM=offscreen
jobs=${POTORAN_JOBS:-$(nproc)}
fuzz_seconds=${POTORAN_FUZZ_SECONDS:-30}
started=$SECONDS

stage() {
  echo
  echo "== $1 == (at $((SECONDS - started)) s)"
}

stage "build and test"
# The game's optimisation without debug information, which only slows the build.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPOTORAN_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300

stage "the play command's build, warnings as errors"
# scripts/play.sh builds the two programs in CMake's own Release form (-O3),
# where the compiler warns about other things than at the tests' -O2.
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOTORAN_TESTS=OFF -DPOTORAN_WERROR=ON
cmake --build build-play -j "$jobs" --target potoran potoran-cli

stage "sanitizers (address, undefined behaviour)"
# Light optimisation and line tables only: the instrumented build of the
# header-heavy sources is the slowest part of the run, and stacks stay exact.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-Og -g1" \
  -DPOTORAN_WERROR=ON -DPOTORAN_SANITIZE=ON
cmake --build build-san -j "$jobs"
# Undefined behaviour stops the program (the build does not recover from it);
# every report carries a stack.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks count as failures too, in the window tests as well; only the font
# libraries' caches, which live until exit by design, are not reported.
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions="$PWD/scripts/leak-suppressions.txt":print_suppressions=0 \
  ctest --test-dir build-san --output-on-failure -j "$jobs" --timeout 600

stage "fuzzing (${fuzz_seconds} s per target)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DPOTORAN_FUZZ=ON -DPOTORAN_GUI=OFF -DPOTORAN_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target potoran_fuzzers
# All targets at once: the run takes the time of one target.
scripts/run-fuzzers.sh build-fuzz "$fuzz_seconds" "$(find fuzz/corpus -mindepth 1 -maxdepth 1 -type d | wc -l)"

stage "Debian package"
scripts/build-deb.sh --nocheck
# Installing and purging a package changes the system: done where CI runs
# (as root), or when asked for with POTORAN_CHECK_DEB=1.
if [ "$(id -u)" -eq 0 ] || [ "${POTORAN_CHECK_DEB:-0}" = 1 ]; then
  scripts/check-deb.sh
else
  echo "not installing the package (not root; POTORAN_CHECK_DEB=1 installs, checks and purges it)"
fi

stage "all passed"
echo "total $((SECONDS - started)) s"
