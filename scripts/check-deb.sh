#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that scripts/build-deb.sh built, checks the installed
# game as a player would, then purges it and checks that nothing is left
# under /usr. Changes the system: meant for CI and throwaway machines (uses
# sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh package
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
deb=$(ls build-deb/potoran_*_"$(dpkg --print-architecture)".deb)
version=$(dpkg-deb -f "$deb" Version)
id=io.github.potoran.Potoran
signature=70390d43bee01385
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if dpkg-query -W -f='${Status}' potoran 2>/dev/null | grep -q "install ok installed"; then
  echo "potoran is installed already; this check would remove it" >&2
  exit 1
fi
before=$(mktemp)
find /usr -xdev | sort >"$before"
$sudo apt-get install -y --no-install-recommends "./$deb"

home=$(mktemp -d)
# A player's session: a home of its own and /usr/games on the path, as for
# every user but root, and the desktop's own window system (the test command
# runs everything else offscreen). The tools read and print UTF-8; the game runs on a
# Japanese desktop unless player_lang says otherwise (Qt takes the language
# from LANG even where that locale is not installed).
player_lang=ja_JP.UTF-8
as_player() {
  env -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    PATH="/usr/games:$PATH" LANGUAGE= LC_ALL=C.UTF-8 LC_MESSAGES= LANG=C.UTF-8 "$@"
}
game() { as_player env LC_ALL= LANG="$player_lang" "$@"; }

out=$(game potoran --version 2>&1) || true
[ "$out" = "potoran $version" ] || fail "potoran --version printed '$out'"
out=$(as_player potoran-cli --version 2>&1) || true
[ "$out" = "potoran-cli $version" ] || fail "potoran-cli --version printed '$out'"
out=$(cd / && as_player potoran-cli bench 2>&1) || true
grep -qx "signature: $signature" <<<"$out" || fail "potoran-cli bench did not print the signature $signature: $out"
out=$(cd / && game potoran --help-page 2>&1) || true
[ "$out" = /usr/share/potoran/help/help.htm ] || fail "the installed game's help page is '$out'"

# The installed game starts without a display and stays up in its new-game
# dialog (a missing library, plug-in or resource ends it at once).
status=0
(cd / && game env QT_QPA_PLATFORM=offscreen timeout 5 potoran >"$home/offscreen.log" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "the installed game did not stay up offscreen (exit $status): $(head -c 2000 "$home/offscreen.log")"

# On a display: the new-game dialog, and with a record named on the command
# line the record's game in place of the dialog.
printf '0,3,"4"\r\n0\r\n1\r\n-1\r\n' >"$home/game.pto"
windows_of() {
  # The names of the game's windows on an X display of its own, once the
  # main window is up (at most 20 s).
  as_player xvfb-run -a sh -c '
    env LC_ALL= LANG="$0" potoran "$@" >/dev/null 2>&1 &
    game=$!
    for _ in $(seq 100); do
      names=$(xwininfo -root -tree | sed -n "s/^ *0x[0-9a-f]* \"\([^\"]*\)\": (\"potoran\".*/\1/p")
      case "$names" in *ぽとらん*) break ;; esac
      sleep 0.2
    done
    sleep 1
    xwininfo -root -tree | sed -n "s/^ *0x[0-9a-f]* \"\([^\"]*\)\": (\"potoran\".*/\1/p"
    kill $game' "$player_lang" "$@" 2>/dev/null
}
names=$(windows_of)
grep -qx ぽとらん <<<"$names" || fail "no main window on a display: $names"
grep -qx 新規ゲーム <<<"$names" || fail "no new-game dialog on a display: $names"
names=$(windows_of "$home/game.pto")
grep -qx ぽとらん <<<"$names" || fail "no main window with a record: $names"
! grep -qx 新規ゲーム <<<"$names" || fail "the record named on the command line was not opened: $names"
# On an English desktop, the English texts from the installed translations.
player_lang=en_US.UTF-8
names=$(windows_of)
player_lang=ja_JP.UTF-8
grep -qx Potoran <<<"$names" || fail "no English main window on an English desktop: $names"
grep -qx "New game" <<<"$names" || fail "no English new-game dialog on an English desktop: $names"
# Installed, the game keeps nothing beside itself.
[ ! -e /usr/games/potora.ini ] || fail "the installed game wrote its results into /usr/games"

# The desktop opens records with the game's launcher entry.
opener=$(as_player xdg-mime query default application/x-potoran-record 2>&1) || true
[ "$opener" = "$id.desktop" ] || fail "xdg-mime query default application/x-potoran-record gave '$opener'"
type=$(as_player xdg-mime query filetype "$home/game.pto" 2>&1) || true
[ "$type" = application/x-potoran-record ] || fail "xdg-mime query filetype game.pto gave '$type'"

# The manual pages render, in English and in Japanese.
for page in "potoran" "potoran-cli" "-L ja potoran"; do
  # shellcheck disable=SC2086
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -P cat $page 2>"$home/man.err") || true
  grep -q "potoran" <<<"$text" && [ ! -s "$home/man.err" ] || fail "man $page did not render: $(cat "$home/man.err")"
done
grep -q "^書式" <<<"$(LC_ALL=C.UTF-8 MANWIDTH=80 man -L ja -P cat potoran 2>/dev/null)" || fail "man -L ja potoran is not the Japanese page"
rm -rf "$home"

$sudo apt-get purge -y potoran
after=$(mktemp)
find /usr -xdev | sort >"$after"
left=$(comm -13 "$before" "$after")
[ -z "$left" ] || fail "the purged package left behind: $left"
rm -f "$before" "$after"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) of the installed package failed" >&2
  exit 1
fi
echo "installed $deb, checked it as a player and purged it: nothing left under /usr"
