#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what the game needs (packages included), builds the game and the
# engine tool, without the tests, and starts the game; arguments go to the
# game (a record file, for example). scripts/test.sh builds everything else.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh game
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOTORAN_TESTS=OFF
if grep -q '^POTORAN_GUI:BOOL=ON$' build/CMakeCache.txt; then
  cmake --build build --target potoran potoran-cli
  exec build/potoran "$@"
else
  cmake --build build --target potoran-cli
  exec build/cli/potoran-cli position "$@"
fi
