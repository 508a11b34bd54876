#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh CMAKE BUILD_DIR PREFIX APP_ID gui|nogui potoran|none VERSION
# Installs BUILD_DIR into PREFIX (emptied first) and checks the installed game:
# the launcher entry and the software-centre description pass their validators
# and name each other, the desktop takes *.pto files for records and opens
# them with the game, the icon exists as a drawing and as bitmaps of the size
# their folder says, the manual pages render without warnings, every place
# that tells the version tells VERSION, the installed engine tool runs from an
# unrelated folder, and the installed game finds its help page and starts.
set -uo pipefail
cmake=$1 build=$2 prefix=$3 id=$4 kind=$5 program=$6 version=$7
record_type=application/x-potoran-record
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

bin="$prefix/bin"
share="$prefix/share"
[ -x "$bin/potoran-cli" ] || fail "potoran-cli is not installed in bin/"
[ -f "$share/man/man1/potoran-cli.1" ] || fail "the manual page of potoran-cli is not in man1/"

# The installed tool works away from the build and the source tree.
out=$(cd / && "$bin/potoran-cli" position --moves 0,1 2>&1)
case "$out" in
  *'"moveNo":3'*) ;;
  *) fail "installed potoran-cli position --moves 0,1 printed: $out" ;;
esac
(cd / && "$bin/potoran-cli" position --moves 0,x >/dev/null 2>&1)
[ $? -eq 2 ] || fail "installed potoran-cli does not exit with 2 on a bad move list"
out=$("$bin/potoran-cli" --version 2>&1)
[ "$out" = "potoran-cli $version" ] || fail "potoran-cli --version printed '$out', not 'potoran-cli $version'"

check_man() {
  local page=$1
  [ -f "$page" ] || { fail "manual page $page is missing"; return; }
  local warnings
  warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
  grep -q "^\.TH .* \"ぽとらん $version\"" "$page" || fail "manual page $page is not of version $version"
}
check_man "$share/man/man1/potoran-cli.1"

if [ "$kind" = gui ]; then
  desktop="$share/applications/$id.desktop"
  metainfo="$share/metainfo/$id.metainfo.xml"
  check_man "$share/man/man6/potoran.6"
  check_man "$share/man/ja/man6/potoran.6"

  if [ -f "$desktop" ]; then
    "${DESKTOP_FILE_VALIDATE:-desktop-file-validate}" "$desktop" || fail "desktop-file-validate $desktop"
    grep -qx "Icon=$id" "$desktop" || fail "the launcher entry does not name the icon $id"
    grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the launcher entry is not in Game;BoardGame;"
    grep -q '^Name\[ja\]=ぽとらん$' "$desktop" || fail "the launcher entry has no Japanese name"
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ "$exec_name" = potoran ] || fail "the launcher starts '$exec_name', not potoran"
    grep -qx 'Exec=potoran %f' "$desktop" || fail "the launcher does not pass the file it opens (%f)"
    grep -qx "MimeType=$record_type;" "$desktop" || fail "the launcher entry does not take $record_type"
    if [ "$program" = potoran ]; then
      [ -x "$bin/$exec_name" ] || fail "the launcher starts '$exec_name', which is not installed in bin/"
    fi
  else
    fail "launcher entry $desktop is missing"
  fi

  if [ -f "$metainfo" ]; then
    "${APPSTREAMCLI:-appstreamcli}" validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
    grep -q "<id>$id</id>" "$metainfo" || fail "the description has another id than $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
      fail "the description does not launch $id.desktop"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
      fail "the description does not give the licence GPL-3.0-or-later"
    newest=$(sed -n 's/.*<release version="\([^"]*\)" date="[0-9-]*".*/\1/p' "$metainfo" | head -1)
    [ "$newest" = "$version" ] || fail "the newest release of the description is '$newest', not $version"
  else
    fail "software-centre description $metainfo is missing"
  fi

  # The desktop's own tools, run as in a session of a plain desktop with only
  # the system's and the installed data: a record is of the game's type, and
  # that type opens with the game's launcher entry.
  if [ -f "$share/mime/packages/$id.xml" ]; then
    desk=$(mktemp -d)
    "${UPDATE_MIME_DATABASE:-update-mime-database}" "$share/mime" >/dev/null 2>&1 ||
      fail "update-mime-database $share/mime"
    "${UPDATE_DESKTOP_DATABASE:-update-desktop-database}" "$share/applications" ||
      fail "update-desktop-database $share/applications"
    printf '0,3,"4"\r\n0\r\n1\r\n-1\r\n' >"$desk/game.pto"
    xdg() {
      env -u DISPLAY -u WAYLAND_DISPLAY XDG_CURRENT_DESKTOP=X-Generic HOME="$desk" XDG_RUNTIME_DIR="$desk" \
        XDG_CONFIG_HOME="$desk/config" XDG_CONFIG_DIRS="$desk/config" \
        XDG_DATA_HOME="$desk/data" XDG_DATA_DIRS="$share:/usr/local/share:/usr/share" \
        "${XDG_MIME:-xdg-mime}" "$@" 2>&1
    }
    type=$(xdg query filetype "$desk/game.pto")
    [ "$type" = "$record_type" ] || fail "xdg-mime query filetype game.pto gave '$type', not $record_type"
    opener=$(xdg query default "$record_type")
    [ "$opener" = "$id.desktop" ] || fail "xdg-mime query default $record_type gave '$opener', not $id.desktop"
    rm -rf "$desk"
  else
    fail "the type of the record files ($share/mime/packages/$id.xml) is not installed"
  fi

  icons="$share/icons/hicolor"
  [ -f "$icons/scalable/apps/$id.svg" ] || fail "the scalable icon is missing"
  for size in 16 24 32 48 64 128 256; do
    png="$icons/${size}x${size}/apps/$id.png"
    if [ ! -f "$png" ]; then
      fail "icon $png is missing"
      continue
    fi
    # A PNG starts with its 8-byte signature and the IHDR chunk: width and
    # height as 32-bit big-endian numbers at bytes 16 and 20.
    signature=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "icon $png is not a PNG"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "icon $png is ${w}x${h}, not ${size}x${size}"
  done
fi

if [ "$kind" = gui ] && [ "$program" = potoran ]; then
  # The game looks for its help page under share/ beside bin/.
  [ -f "$bin/../share/potoran/help/help.htm" ] || fail "the help page is not in share/potoran/help/"
  for page in help.en.htm help.css; do
    [ -f "$bin/../share/potoran/help/$page" ] || fail "$page is not in share/potoran/help/"
  done
  # ... and the installed game, started from an unrelated folder, finds it.
  found=$(cd / && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C QT_QPA_PLATFORM=offscreen "$bin/potoran" --help-page 2>&1)
  [ "$found" = "$(cd "$bin/../share/potoran/help" && pwd -P)/help.htm" ] ||
    fail "the installed game does not find its help page: $found"
  out=$(cd / && QT_QPA_PLATFORM=offscreen "$bin/potoran" --version 2>&1)
  [ "$out" = "potoran $version" ] || fail "potoran --version printed '$out', not 'potoran $version'"
  # ... and, on an English desktop, the English page and the English texts.
  [ -f "$bin/../share/potoran/translations/potoran_en.qm" ] ||
    fail "the English translation is not in share/potoran/translations/"
  found=$(cd / && LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 QT_QPA_PLATFORM=offscreen "$bin/potoran" --help-page 2>&1)
  [ "$found" = "$(cd "$bin/../share/potoran/help" && pwd -P)/help.en.htm" ] ||
    fail "the installed game on an English desktop does not find the English help page: $found"
  # The installed game starts without a display from an unrelated folder,
  # with a home of its own, and waits in its new-game dialog: still running
  # after a few seconds means it came up (a missing library, plug-in or
  # resource, or a crash at start-up, ends it at once).
  home=$(mktemp -d)
  (cd / && HOME="$home" XDG_DATA_HOME="$home/share" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    timeout 5 "$bin/potoran" >"$home/out.log" 2>&1)
  status=$?
  [ "$status" -eq 124 ] || fail "the installed game did not stay up (exit $status): $(head -c 2000 "$home/out.log")"
  rm -rf "$home"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures packaging check(s) failed" >&2
  exit 1
fi
echo "installed into $prefix: all packaging checks passed"
