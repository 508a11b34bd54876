#!/usr/bin/env bash
# Sets everything up (packages included), builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/potoran ]; then
  exec build/potoran "$@"
else
  exec build/cli/potoran-cli position "$@"
fi
