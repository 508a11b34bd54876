#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test program on an X server of its own, with openbox as the
# window manager, as on a player's desktop. Usage: under_openbox.sh PROGRAM [ARGS...]
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # The manager announces itself on the root window once it runs.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ]; then echo "openbox did not start" >&2; kill "$wm"; exit 1; fi
    sleep 0.05
  done
  rc=0
  POTORAN_WINDOW_MANAGER=openbox QT_QPA_PLATFORM=xcb "$@" || rc=$?
  kill "$wm" 2>/dev/null || true
  exit "$rc"' under_openbox "$@"
