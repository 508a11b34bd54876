#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the game from a clean copy of the tree (the
# files git tracks or would track, without any build folder), then checks it
# with lintian: any error or warning fails. The package and lintian's report
# land in build-deb/.
#
#   scripts/build-deb.sh           builds and runs the test suite in the build
#   scripts/build-deb.sh --nocheck builds without the tests (the CI run has
#                                  just run them on the same tree)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh package

profiles=()
case "${1:-}" in
  --nocheck)
    export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
    profiles=(--build-profiles=nocheck)
    ;;
  "") ;;
  *)
    echo "usage: $0 [--nocheck]" >&2
    exit 2
    ;;
esac
jobs=${POTORAN_JOBS:-$(nproc)}
export DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}"

version=$(dpkg-parsechangelog -S Version)
out=$PWD/build-deb
src=$out/potoran-$version
rm -rf "$out"
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$src" --
(cd "$src" && dpkg-buildpackage -us -uc -b "${profiles[@]}")

changes=$out/potoran_${version}_$(dpkg --print-architecture).changes
# Errors and warnings fail; informational tags and the overridden ones (each
# with its reason in debian/) are listed.
lintian --fail-on error,warning --info --display-info "$changes" | tee "$out/lintian.txt"
echo "built $(ls "$out"/*.deb | tr '\n' ' ')"
