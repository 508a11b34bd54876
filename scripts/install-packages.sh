#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the project:
#   scripts/install-packages.sh game   what building and running the game and
#                                      the engine tool need
#   scripts/install-packages.sh test   those and what the tests, the install
#                                      checks, the fuzzers and the package need
#                                      (the default)
#   scripts/install-packages.sh package  the game's set and what building,
#                                      checking and trying the Debian package
#                                      needs (scripts/build-deb.sh)
# Runs apt-get only when something is missing; uses sudo when not root.
set -euo pipefail

# Building and running the game and the engine tool.
game=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libcli11-dev nlohmann-json3-dev
  fonts-ipafont-gothic
  librsvg2-bin
)

# The tests and their tools: GoogleTest; the toolkit's private headers (the
# accessibility test listens as a screen reader); the distribution's default
# clang and its fuzzing runtime; the desktop's validators and its look-up of
# file types for the install test; the manual pages' renderer; a display
# server for the screenshots; the desktop's accessibility bus, its Python
# client, a window manager and a key presser for the screen reader's check.
test=(
  libgtest-dev libgmock-dev
  qt6-base-private-dev
  clang libclang-rt-dev
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  groff-base
  xvfb xauth
  at-spi2-core dbus-daemon python3-pyatspi openbox xdotool x11-utils
)

# The Debian package: debhelper and the package tools, lintian, and what the
# check of the installed package uses (the manual reader, a display server and
# a look at its windows).
package=(
  debhelper dpkg-dev lintian
  man-db xvfb xauth x11-utils xdg-utils desktop-file-utils shared-mime-info
)

case "${1:-test}" in
  game) packages=("${game[@]}") ;;
  test) packages=("${game[@]}" "${test[@]}" "${package[@]}") ;;
  package) packages=("${game[@]}" "${package[@]}") ;;
  *)
    echo "usage: $0 [game|test|package]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
