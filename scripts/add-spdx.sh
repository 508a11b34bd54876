#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence line of every source file: first in the file, or right after
# the #! line of a script.
#   scripts/add-spdx.sh          puts it into every source file that lacks it
#   scripts/add-spdx.sh --check  only names the files that lack it (exit 1)
# Source files are the repository's C++ sources and headers, CMake files and
# shell scripts (the tracked ones, or all under the tree outside a checkout).
set -euo pipefail
cd "$(dirname "$0")/.."
id='SPDX-License-Identifier: GPL-3.0-or-later'
check=false
case "${1:-}" in
  --check) check=true ;;
  '') ;;
  *)
    echo "usage: $0 [--check]" >&2
    exit 2
    ;;
esac

patterns=('*.cpp' '*.h' '*.hpp' '*.inc' '*.h.in' '*CMakeLists.txt' '*.cmake' '*.sh' '.ci/*')

source_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- "${patterns[@]}"
  else
    local names=() p
    for p in "${patterns[@]}"; do
      [ "$p" = '.ci/*' ] && continue
      names+=(-o -name "$p")
    done
    find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( -path './.ci/*' "${names[@]}" \) -print0 |
      sed -z 's|^\./||'
  fi
}

# The line as a comment of the file's language.
licence_line() {
  case "$1" in
    *.cpp | *.h | *.hpp | *.inc | *.h.in) echo "// $id" ;;
    *) echo "# $id" ;;
  esac
}

missing=0
while IFS= read -r -d '' f; do
  [ -f "$f" ] || continue  # tracked, but removed in the work tree
  line=$(licence_line "$f")
  first=$(head -n 1 "$f")
  at=1
  [[ "$first" == '#!'* ]] && at=2
  [ "$(sed -n "${at}p" "$f")" = "$line" ] && continue
  if $check; then
    echo "no licence line: $f"
    missing=$((missing + 1))
    continue
  fi
  if head -n 5 "$f" | grep -q 'SPDX-License-Identifier'; then
    echo "licence line out of place, left as it is: $f" >&2
    missing=$((missing + 1))
    continue
  fi
  tmp=$(mktemp)
  if [ "$at" = 2 ]; then
    { printf '%s\n' "$first" "$line"; tail -n +2 "$f"; } >"$tmp"
  else
    { printf '%s\n' "$line"; cat "$f"; } >"$tmp"
  fi
  cat "$tmp" >"$f"  # keeps the file's mode
  rm -f "$tmp"
done < <(source_files)

if [ "$missing" -ne 0 ]; then
  $check && echo "$missing source file(s) without the line '$id'" >&2
  exit 1
fi
