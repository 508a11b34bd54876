#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how quickly the game's window answers a click on a menu title while
# two strong computers (強) play on from the position that costs the strong
# player the most time:
#
#   scripts/measure-responsiveness.sh [BUILD_DIR]      (default: build)
#
# It writes a record of that position with both seats 強, starts the game
# (BUILD_DIR/potoran) on a private X server with it, presses the play image
# below the board and then clicks the first menu title (ファイル) again and
# again. Each answer time runs from the press of the mouse button on the title
# until the menu's popup window is mapped, found by asking the X server every
# few milliseconds, and until it is painted (a mapped popup stays black until
# the game paints it); the popup is then closed with Escape, and the time
# until it is unmapped is shown as well. Five clicks before the play image is
# pressed show what the same clicks take while nobody thinks (the tools' own
# share). A click counts when the computers were still playing after it. When
# the game is over the game is started again from the same position, until
# CLICKS clicks have counted.
#
# A game that does not open a record named on its command line (it shows the
# new-game dialog instead) gets the record through ファイル > 開く.
#
# It is a measurement on the machine it runs on, not a test. Settings from the
# environment:
#   CLICKS    answered clicks wanted (default 20)
#   INTERVAL  seconds between a closed popup and the next click (default 0.5)
#   TIMEOUT   seconds a click may wait for its popup, and Escape for its
#             closing (default 60)
#   KEEP      a folder to keep the record, the screenshots (the board after
#             every answer of 500 ms or more among them) and the logs in
#
# Needs Xvfb, xdotool, xwininfo (x11-utils) and import (imagemagick).
set -euo pipefail

BUILD=${1:-build}
CLICKS=${CLICKS:-20}
INTERVAL=${INTERVAL:-0.5}
TIMEOUT=${TIMEOUT:-60}

# The slowest position of the strong player in a 1000-game match between the
# computers: 110 moves played in gap mode, the first player (○) to move.
MOVES="0,1,-1,0,-3,-2,0,-1,1,-2,-3,0,-1,-2,-2,-1,1,1,-3,-3,-5,-6,2,0,0,-1,-2,-1,-1,-2,-2,-5,-3,-3,-3,0,-2,1,1,-6,-5,-6,-6,-8,-5,-5,-6,-9,-7,-7,-8,-8,-8,-10,-11,-8,-10,-11,-10,-10,-11,-10,-11,-11,-13,-14,-12,-12,-12,-14,-13,-13,-12,-12,-14,-14,-14,-15,-16,-15,-16,-16,-16,-16,-16,-16,-14,4,-15,-15,-15,-15,-15,-18,5,-19,-20,-20,-19,-19,-18,-21,-19,-20,-20,-18,-18,4,-19,5"

die() {
  echo "measure-responsiveness: $*" >&2
  exit 1
}

# ---- What it needs ----

missing=()
for tool in Xvfb:xvfb xdotool:xdotool xwininfo:x11-utils import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool%%:*} (package ${tool##*:})")
done
((${#missing[@]} == 0)) || die "missing: ${missing[*]}"
[[ -n ${EPOCHREALTIME:-} ]] || die "needs bash 5 or later (EPOCHREALTIME)"

GAME=$BUILD/potoran
[[ -x $GAME ]] || die "no game at $GAME"
CLI=$BUILD/potoran-cli
[[ -x $CLI ]] || CLI=$BUILD/cli/potoran-cli
[[ -x $CLI ]] || die "no engine tool at $BUILD/potoran-cli or $BUILD/cli/potoran-cli"

# ---- A private place: the folder, the X server and the game ----

WORK=$(mktemp -d /tmp/potoran-resp.XXXXXX)
XVFB_PID=
GAME_PID=
finish() {
  local pid
  for pid in $GAME_PID $XVFB_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n ${KEEP:-} ]]; then
    mkdir -p "$KEEP" && cp -r "$WORK"/. "$KEEP"/ && echo "kept: $KEEP"
  fi
  rm -rf "$WORK"
}
trap finish EXIT
trap 'exit 130' INT TERM

# The record: both seats 強 (3), the move number to play, one column a line,
# every line ending in CR LF.
RECORD=$WORK/slowest-position.pto
IFS=, read -r -a columns <<<"$MOVES"
{
  printf '3,3,"%d"\r\n' $((${#columns[@]} + 1))
  printf '%s\r\n' "${columns[@]}"
} >"$RECORD"
position=$("$CLI" position --record "$RECORD") || die "the engine tool does not read the record back"
[[ $position == *"\"moveNo\":$((${#columns[@]} + 1)),"* && $position == *'"inPlay":true'* ]] ||
  die "the record reads back as another position: ${position:0:80}"

# The game's own files go to a home of its own; its language is Japanese
# (the menu title clicked is ファイル). The X tools run in a locale that exists.
mkdir -p "$WORK/home/.config" "$WORK/home/.local/share" "$WORK/home/.cache" "$WORK/run"
chmod 700 "$WORK/run"
GAME_ENV=(HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
  XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/run" LANG=ja_JP.UTF-8 LANGUAGE=ja
  LC_ALL=ja_JP.UTF-8 QT_QPA_PLATFORM=xcb)
export LC_ALL=C.UTF-8

for n in $(seq 90 140); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  DISPLAY_NO=$n
  break
done
[[ -n ${DISPLAY_NO:-} ]] || die "no free display between :90 and :140"
Xvfb ":$DISPLAY_NO" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
export DISPLAY=:$DISPLAY_NO
for _ in $(seq 100); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.05
done
xwininfo -root >/dev/null 2>&1 || die "Xvfb did not start on $DISPLAY (see $WORK/xvfb.log)"

# ---- Looking at the game's windows ----

micro() { local t=$EPOCHREALTIME; echo "${t%.*}${t#*.}"; }

# A screenshot; a window that has gone meanwhile would leave import waiting
# for a window to be picked with the mouse.
shot() { timeout 3 import "$@" 2>/dev/null; }

visible() { xdotool search --onlyvisible --class potoran 2>/dev/null || true; }

# The main window: the widest visible window whose name is the game's.
main_window() {
  local w best='' bestw=0 WIDTH
  for w in $(visible); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == "ぽとらん" ]] || continue
    eval "$(xdotool getwindowgeometry --shell "$w" | grep '^WIDTH=')"
    ((WIDTH > bestw)) && best=$w bestw=$WIDTH
  done
  echo "$best"
}

# Waits (up to $2 seconds) until the command $1 prints something, and prints it.
wait_for() {
  local out i
  for ((i = 0; i < $2 * 20; ++i)); do
    out=$($1) && [[ -n $out ]] && { echo "$out"; return 0; }
    sleep 0.05
  done
  return 1
}

# A visible window other than the ones in $KNOWN.
KNOWN=
new_window() {
  local w
  for w in $(visible); do
    [[ " $KNOWN " == *" $w "* ]] || { echo "$w"; return 0; }
  done
}

# The play and stop images stand 2760 twips (184 px) from the client's left
# edge, 24 x 22 px, under the board's scroll bar; their top follows the board.
# A screenshot's column through the image finds it: the last long run of its
# face colour (192, 192, 192). Prints the image's top in window coordinates.
IMG_LEFT=184
image_top() {
  shot -window "$MAIN" -crop "1x2000+$((IMG_LEFT + 4))+0" txt:- 2>/dev/null |
    awk -F'[,: ]+' 'NR > 1 { grey = ($0 ~ /#C0C0C0/) }
      NR > 1 && grey { if (!run) start = $2; run++ }
      NR > 1 && !grey { if (run >= 15) top = start - 1; run = 0 }
      END { if (top != "") print top }'
}

# Whether the stop image is up (the computers are playing): its black square
# covers (15, 6) of the image, where the play image's triangle leaves the face.
playing() {
  [[ $(shot -window "$MAIN" -crop "1x1+$((IMG_LEFT + 15))+$((IMG_TOP + 6))" txt:- 2>/dev/null) == *'#000000'* ]]
}

# ---- Starting the game on the position ----

MAIN=
IMG_TOP=
rounds=0
start_game() {
  rounds=$((rounds + 1))
  env "${GAME_ENV[@]}" "$GAME" "$RECORD" >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for visible 20 >/dev/null || die "the game shows no window (see $WORK/game.log)"
  sleep 1
  MAIN=$(main_window)
  if [[ -z $MAIN ]]; then
    # The new-game dialog came first: its ok button is at {360, 4080, 1695,
    # 495} twips; then the record comes in through ファイル > 開く (Ctrl+O).
    local dialog
    dialog=$(visible | head -1)
    xdotool mousemove --window "$dialog" 80 288 click 1
    MAIN=$(wait_for main_window 10) || die "the new-game dialog did not give way to the main window"
    sleep 1
    KNOWN=$(visible | tr '\n' ' ')
    xdotool windowfocus --sync "$MAIN"
    xdotool key ctrl+o
    dialog=$(wait_for new_window 10) || die "ファイル > 開く showed no file dialog"
    sleep 0.5
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 5 "$RECORD"
    xdotool key Return
    for _ in $(seq 100); do
      [[ " $(visible | tr '\n' ' ') " == *" $dialog "* ]] || break
      sleep 0.05
    done
    sleep 1
  fi
  xdotool windowfocus --sync "$MAIN"
  IMG_TOP=$(image_top)
  [[ -n $IMG_TOP ]] || die "no play image below the board (is the record open with two computers?)"
  BASE=$(visible | sort | tr '\n' ' ')
}

press_play() {
  xdotool mousemove --window "$MAIN" $((IMG_LEFT + 12)) $((IMG_TOP + 11)) click 1
  sleep 0.2
  playing || die "the computers do not play after the play image was pressed"
}

stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

# ---- The clicks ----

# The first menu title, ファイル, in window coordinates (the menu bar is the
# window's top 18 px or so); its popup opens just below it.
TITLE_X=25
TITLE_Y=9

# No window beyond the ones the game showed at its start ($BASE): a popup
# left open from a late click gets Escape. Returns 1 when some window stays.
settle() {
  local i extra
  for ((i = 0; i < TIMEOUT * 20; ++i)); do
    KNOWN=$BASE
    extra=$(new_window)
    [[ -z $extra ]] && return 0
    ((i % 20 == 10)) && xdotool key Escape
    sleep 0.05
  done
  return 1
}

# One click on the title and the popup it opens, then Escape and the popup
# gone. The menu opens on the button's press (a whole click would add the
# tool's own pause before the release). Sets OPEN_MS (until the popup was
# mapped), PAINT_MS (until it was painted; empty when it was not within
# TIMEOUT) and CLOSE_MS (from Escape until the popup was unmapped; empty when
# it was still up after TIMEOUT) and returns 0; 1 when no popup came
# up in time, 2 when another window came up instead (the message at the end
# of a game), 3 when a window from before did not go away, 4 when a window
# came up before the click could be made.
polls=0
poll_us=0
one_click() {
  local t0 t1 t2 tp tc0 tc1 popup up px X Y
  settle || return 3
  KNOWN=$(visible | sort | tr '\n' ' ')
  # A window that came up just now (the message at the end of a game) would
  # take the click.
  [[ $KNOWN == "$BASE" ]] || return 4
  xdotool mousemove --window "$MAIN" "$TITLE_X" "$TITLE_Y"
  t0=$(micro)
  xdotool mousedown 1
  while :; do
    tp=$(micro)
    popup=$(new_window)
    t1=$(micro)
    polls=$((polls + 1))
    poll_us=$((poll_us + t1 - tp))
    [[ -n $popup ]] && break
    ((t1 - t0 > TIMEOUT * 1000000)) && break
    sleep 0.002
  done
  xdotool mouseup 1
  OPEN_MS=$(((t1 - t0 + 500) / 1000))
  CLOSE_MS=
  PAINT_MS=
  [[ -n $popup ]] || return 1
  # The popup stands just below the title.
  eval "$(xdotool getwindowgeometry --shell "$popup" | grep -E '^[XY]=')"
  if ((X < MAIN_X || X > MAIN_X + 60 || Y < MAIN_Y + 10 || Y > MAIN_Y + 40)); then
    OTHER="$popup at $X,$Y"
    return 2
  fi
  # A popup the game has mapped but not yet painted is black here; its
  # painted face is light at (3, 3).
  while :; do
    px=$(shot -window "$popup" -crop 1x1+3+3 txt:- 2>/dev/null | tail -1) || px=
    t2=$(micro)
    [[ -n $px ]] || break
    [[ $px == *"#000000"* ]] || { PAINT_MS=$(((t2 - t0 + 500) / 1000)); break; }
    ((t2 - t0 > TIMEOUT * 1000000)) && break
    sleep 0.002
  done
  [[ -e $WORK/menu-open.png ]] || shot -window root "$WORK/menu-open.png" 2>/dev/null || true
  tc0=$(micro)
  xdotool keydown Escape
  while :; do
    up=0
    [[ " $(visible | tr '\n' ' ') " == *" $popup "* ]] && up=1
    tc1=$(micro)
    ((up)) || { CLOSE_MS=$(((tc1 - tc0 + 500) / 1000)); break; }
    ((tc1 - tc0 > TIMEOUT * 1000000)) && break
    sleep 0.002
  done
  xdotool keyup Escape
  return 0
}

answers=()   # ms from the press until the popup was mapped, one per counted click
paints=()    # ms from the press until the popup was painted
closes=()    # ms from Escape until the popup was unmapped
idle=()      # mapped and painted, before the computers play
idle_paints=()
discarded=0
unanswered=0 # clicks whose popup did not come up within TIMEOUT
unpainted=0  # popups not painted within TIMEOUT
unclosed=0   # popups still up TIMEOUT after Escape
echo "game: $GAME"
echo "position: ${#columns[@]} moves, gap mode on, both seats 強"
start_game
eval "$(xdotool getwindowgeometry --shell "$MAIN" | grep -E '^[XY]=')"
MAIN_X=$X MAIN_Y=$Y
echo "main window $MAIN at $MAIN_X,$MAIN_Y; play image at (${IMG_LEFT}, $IMG_TOP)"

painted_text() { [[ -n $PAINT_MS ]] && printf 'painted after %5d ms' "$PAINT_MS" || printf 'not painted in %d s' "$TIMEOUT"; }
closed_text() { [[ -n $CLOSE_MS ]] && printf 'closed after %5d ms' "$CLOSE_MS" || printf 'not closed in %d s' "$TIMEOUT"; }

# For comparison, the same clicks while nobody thinks.
for i in 1 2 3 4 5; do
  one_click || die "the menu did not open and close while the game was idle"
  [[ -n $CLOSE_MS && -n $PAINT_MS ]] || die "the menu was not painted or did not close while the game was idle"
  idle+=("$OPEN_MS")
  idle_paints+=("$PAINT_MS")
  printf 'idle  %2d: menu mapped after %5d ms, %s, %s\n' "$i" "$OPEN_MS" "$(painted_text)" "$(closed_text)"
  sleep "$INTERVAL"
done
press_play

restart() {
  stop_game
  ((rounds < CLICKS + 5)) || die "the game had to be started $rounds times"
  start_game
  press_play
}

click=0
while ((${#answers[@]} < CLICKS)); do
  if ! playing; then
    # The game is over: the same position once more, in a new game process.
    shot -window "$MAIN" "$WORK/end-$rounds.png" 2>/dev/null || true
    restart
    continue
  fi
  click=$((click + 1))
  status=0
  one_click || status=$?
  case $status in
    1)
      if playing; then
        printf 'click %2d: no popup in %d s; not counted\n' "$click" "$TIMEOUT"
        unanswered=$((unanswered + 1))
      else
        printf 'click %2d: no popup in %d s, and the game ended meanwhile; not counted\n' "$click" "$TIMEOUT"
        discarded=$((discarded + 1))
      fi
      ;;
    2)
      printf 'click %2d: another window (%s) came up; not counted\n' "$click" "$OTHER"
      discarded=$((discarded + 1))
      restart
      ;;
    3)
      printf 'click %2d: a window from before stayed up %d s; not made\n' "$click" "$TIMEOUT"
      discarded=$((discarded + 1))
      restart
      ;;
    4)
      click=$((click - 1))
      continue
      ;;
    0)
      if playing; then
        answers+=("$OPEN_MS")
        if [[ -n $PAINT_MS ]]; then paints+=("$PAINT_MS"); else unpainted=$((unpainted + 1)); fi
        if [[ -n $CLOSE_MS ]]; then closes+=("$CLOSE_MS"); else unclosed=$((unclosed + 1)); fi
        printf 'click %2d: menu mapped after %5d ms, %s, %s (game %d)\n' "$click" "$OPEN_MS" "$(painted_text)" \
          "$(closed_text)" "$rounds"
        # The board of a slow answer, to see the position (kept with KEEP).
        ((${PAINT_MS:-500} < 500)) || shot -window "$MAIN" "$WORK/slow-click-$click.png" 2>/dev/null || true
      else
        printf 'click %2d: menu mapped after %5d ms, but the game ended meanwhile; not counted\n' "$click" "$OPEN_MS"
        discarded=$((discarded + 1))
      fi
      ;;
  esac
  sleep "$INTERVAL"
done

shot -window "$MAIN" "$WORK/last.png" 2>/dev/null || true

# ---- The figures ----

# The p-th percentile (nearest rank) of the numbers on standard input.
percentile() { sort -n | awk -v p="$1" '{ v[NR] = $1 } END { r = int((p * NR + 99) / 100); if (r < 1) r = 1; print v[r] }'; }
summary() {
  local name=$1
  shift
  printf '%s: median %d ms, 90th percentile %d ms, max %d ms (%d clicks)\n' "$name" \
    "$(printf '%s\n' "$@" | percentile 50)" "$(printf '%s\n' "$@" | percentile 90)" \
    "$(printf '%s\n' "$@" | sort -n | tail -1)" "$#"
}
echo
summary "idle, menu mapped" "${idle[@]}"
summary "idle, menu painted" "${idle_paints[@]}"
summary "menu mapped" "${answers[@]}"
((${#paints[@]} == 0)) || summary "menu painted" "${paints[@]}"
((${#closes[@]} == 0)) || summary "menu closed" "${closes[@]}"
echo "popups not mapped within $TIMEOUT s: $unanswered; not painted within $TIMEOUT s: $unpainted; still up $TIMEOUT s after Escape: $unclosed"
echo "games started: $rounds; other clicks not counted: $discarded; one look for the popup took $((poll_us / polls / 1000)).$(((poll_us / polls) % 1000 / 100)) ms on average"
