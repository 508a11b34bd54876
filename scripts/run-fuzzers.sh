#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time:
#   scripts/run-fuzzers.sh BUILD_DIR [SECONDS]
# Target fuzz_<name> starts from the seed corpus fuzz/corpus/<name>/ (copied,
# the repository's seeds stay as they are). A crash, a sanitizer report or a
# broken invariant fails the run; the input that caused it is kept in
# BUILD_DIR/fuzz-artifacts/. Prints executions and corpus size per target.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: run-fuzzers.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

summary=()
failed=0
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target="$build/fuzz/fuzz_$name"
  if [ ! -x "$target" ]; then
    echo "fuzz target $target is missing" >&2
    exit 1
  fi
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  cp -n "$seeds"* "$corpus"/ 2>/dev/null || true
  log="$build/fuzz-$name.log"
  echo "-- fuzz_$name for ${seconds} s (seeds: $(ls "$seeds" | wc -l))"
  status=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$corpus" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  files=$(ls "$corpus" | wc -l)
  bytes=$(cat "$corpus"/* 2>/dev/null | wc -c)
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -n 60 "$log"
    summary+=("fuzz_$name: FAILED (exit $status), ${runs:-?} executions; see $log and $artifacts/")
  else
    summary+=("fuzz_$name: ${runs:-?} executions, corpus $files files ($bytes bytes)")
  fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
