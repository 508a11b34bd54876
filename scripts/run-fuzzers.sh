#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a fuzz build for a bounded time:
#   scripts/run-fuzzers.sh BUILD_DIR [SECONDS] [PARALLEL]
# Target fuzz_<name> starts from the seed corpus fuzz/corpus/<name>/ (copied,
# the repository's seeds stay as they are); PARALLEL targets (default: the
# number of cores) run at a time, each on one core. A crash, a sanitizer report
# or a broken invariant fails the run; the input that caused it is kept in
# BUILD_DIR/fuzz-artifacts/. Prints executions and corpus size per target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: run-fuzzers.sh BUILD_DIR [SECONDS] [PARALLEL]}
seconds=${2:-30}
parallel=${3:-$(nproc)}
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs one target; leaves its summary line in BUILD_DIR/fuzz-NAME.result.
fuzz_one() {
  local name=$1 seeds=$2
  local target="$build/fuzz/fuzz_$name"
  local corpus="$build/fuzz-corpus/$name"
  local log="$build/fuzz-$name.log"
  local result="$build/fuzz-$name.result"
  if [ ! -x "$target" ]; then
    echo "fuzz_$name: FAILED, $target is missing" >"$result"
    return 1
  fi
  mkdir -p "$corpus"
  cp -n "$seeds"* "$corpus"/ 2>/dev/null || true
  local status=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$corpus" >"$log" 2>&1 || status=$?
  local runs files bytes
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  files=$(find "$corpus" -type f | wc -l)
  bytes=$(find "$corpus" -type f -exec cat {} + | wc -c)
  if [ "$status" -ne 0 ]; then
    echo "fuzz_$name: FAILED (exit $status) after ${runs:-?} executions; log $log, input in $artifacts/" >"$result"
    return 1
  fi
  echo "fuzz_$name: ${runs:-?} executions, corpus $files files ($bytes bytes)" >"$result"
}

names=()
running=0
failed=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  names+=("$name")
  rm -f "$build/fuzz-$name.result"
  echo "-- fuzz_$name for ${seconds} s (seeds: $(find "$seeds" -type f | wc -l))"
  fuzz_one "$name" "$seeds" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

for name in "${names[@]}"; do
  result="$build/fuzz-$name.result"
  if [ -f "$result" ]; then cat "$result"; else echo "fuzz_$name: FAILED, no result"; failed=1; fi
  if grep -q FAILED "$result" 2>/dev/null; then
    failed=1
    tail -n 60 "$build/fuzz-$name.log" 2>/dev/null || true
  fi
done
exit "$failed"
