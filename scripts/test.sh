#!/usr/bin/env bash
# Sets everything up (packages included), builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test =="
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOTORAN_WERROR=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300
