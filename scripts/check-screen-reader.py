#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a few keys of the game as a screen reader meets it, through AT-SPI.

    scripts/check-screen-reader.py GAME [--lang ja|en] [--display :N]

Starts GAME (the game's program) on an X server of its own (Xvfb, with openbox
when it is there; --display uses a running one instead), on a D-Bus session of
its own with Qt's accessibility bridge switched on, with a record of three
moves (先手 in column 0, 後手 in column 1, 先手 in column 0 again). Then it reads
the accessibility tree and listens to its events, as a screen reader does:

  - the column buttons above the board tell their boxes from the ground up
    and whose they are; the board says whose the last move was;
  - the menu names carry no spaces around them; the move list's frame has
    a name;
  - the keyboard's column (0) is heard focused once the window is shown;
  - Right and Left move the keyboard's column: the reader is told which
    column has the focus and is selected; Down drops a box there, and the
    column's new description is heard.

It prints what it heard and exits 0 when everything was as above, 1 when
something was not, and 77 (skipped) when the tools are missing: python3-pyatspi,
at-spi2-core, Xvfb, dbus-run-session (dbus-daemon), xdotool.

Events come over D-Bus in their own time: each wait lasts until the event
arrives, at most TIMEOUT seconds (default 30) from the environment.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

# What the reader hears, per language, for the record's position and the keys.
EXPECTED = {
    "ja": {
        "lang": "ja_JP.UTF-8",
        "column": "列 {}",
        "columns": {
            -1: "この列にはこはありません",
            0: "下から 先手、先手",
            1: "下から 後手",
        },
        "board": "盤",
        "last_move": "最後の手は先手の 列 0 の高さ 1",
        "after_drop": "下から 先手、先手、後手",
        "move_list": "棋譜の欄",
        "menus": ["ファイル", "設定", "アドバイス", "即詰みチェック", "待った", "表示", "ヘルプ"],
    },
    "en": {
        "lang": "en_US.UTF-8",
        "column": "Column {}",
        "columns": {
            -1: "No boxes in this column",
            0: "From the ground up: first player, first player",
            1: "From the ground up: second player",
        },
        "board": "Board",
        "last_move": "last move by the first player in column 0 at height 1",
        "after_drop": "From the ground up: first player, first player, second player",
        "move_list": "Move list panel",
        "menus": None,  # the English captions are the translators'; only their spaces are checked
    },
}

RECORD = '0,0,"4"\r\n0\r\n1\r\n0\r\n'


def missing_tools(need_x):
    missing = []
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("pyatspi (package python3-pyatspi)")
    tools = [("dbus-run-session", "dbus-daemon"), ("xdotool", "xdotool")]
    if need_x:
        tools.append(("Xvfb", "xvfb"))
    for tool, package in tools:
        if not shutil.which(tool):
            missing.append(f"{tool} (package {package})")
    # The session bus starts the accessibility bus when asked for it.
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("the accessibility bus (package at-spi2-core)")
    return missing


def start_x_server(work):
    """A private X server on a free display; returns (process, display)."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, "xvfb.log"), "w")
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as r:
        while not number.endswith(b"\n"):
            chunk = r.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        xvfb.kill()
        sys.exit("check-screen-reader: Xvfb did not start (see xvfb.log)")
    return xvfb, ":" + number.decode().strip()


def outer(args):
    """Sets up the X server and the D-Bus session, then runs the check inside."""
    missing = missing_tools(need_x=args.display is None)
    if missing:
        print("check-screen-reader: skipped, missing: " + ", ".join(missing))
        return SKIP
    if not os.access(args.game, os.X_OK):
        sys.exit(f"check-screen-reader: no game at {args.game}")
    with tempfile.TemporaryDirectory(prefix="potoran-reader.") as work:
        started = []
        try:
            env = dict(os.environ)
            if args.display is None:
                xvfb, env["DISPLAY"] = start_x_server(work)
                started.append(xvfb)
                if shutil.which("openbox"):
                    started.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                                    stderr=subprocess.DEVNULL))
            else:
                env["DISPLAY"] = args.display
            inner = [sys.executable, os.path.abspath(__file__), args.game, "--lang", args.lang, "--inner", work]
            return subprocess.run(["dbus-run-session", "--"] + inner, env=env).returncode
        finally:
            for p in reversed(started):
                p.terminate()
                p.wait()


class Reader:
    """What a screen reader hears of the game: its tree and its events."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.heard = []
        for kind in ("focus:", "object:state-changed:focused", "object:state-changed:selected",
                     "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            if event.host_application is None or event.host_application.name != "potoran":
                return
            name, description = event.source.name, event.source.description
        except Exception:  # the source went away meanwhile
            return
        self.heard.append((event.type, event.detail1, name, description))
        print(f"  heard {event.type} {event.detail1} {name!r} {description!r}", flush=True)

    def wait_for(self, found, timeout):
        deadline = time.monotonic() + timeout
        while True:
            while self.context.pending():
                self.context.iteration(False)
            result = found()
            if result or time.monotonic() > deadline:
                return result
            time.sleep(0.02)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "potoran":
                return app
        return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def inner(args):
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib

    expected = EXPECTED[args.lang]
    timeout = float(os.environ.get("TIMEOUT", "30"))
    work = args.inner
    home = os.path.join(work, "home")
    run = os.path.join(work, "run")
    os.makedirs(home, exist_ok=True)
    os.makedirs(run, mode=0o700, exist_ok=True)
    record = os.path.join(work, "three-moves.pto")
    with open(record, "w", newline="") as f:
        f.write(RECORD)

    reader = Reader(pyatspi, GLib)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_RUNTIME_DIR=run, LANG=expected["lang"], LANGUAGE=args.lang, LC_ALL=expected["lang"],
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([args.game, record], env=env)
    faults = []

    def check(ok, what):
        print(("ok    " if ok else "WRONG ") + what, flush=True)
        if not ok:
            faults.append(what)

    try:
        app = reader.wait_for(reader.application, timeout)
        if app is None:
            print("check-screen-reader: the game never appeared in the accessibility tree")
            return 1

        def columns_shown():
            names = {expected["column"].format(c) for c in (-2, -1, 0, 1, 2)}
            return {n.name: n for n in walk(app)
                    if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name in names} or None

        buttons = reader.wait_for(columns_shown, timeout) or {}
        first = expected["column"].format(0)
        check(reader.wait_for(lambda: any(t == "focus:" and n == first for t, _, n, _ in reader.heard), timeout),
              f"with the window shown, {first} (the keys' column) is heard focused")

        print("The tree:")
        for col, text in expected["columns"].items():
            button = buttons.get(expected["column"].format(col))
            check(button is not None and button.description == text,
                  f"{expected['column'].format(col)} tells {text!r}"
                  + ("" if button is None else f" (heard {button.description!r})"))
        boards = [n for n in walk(app) if n.name == expected["board"] and n.getRole() != pyatspi.ROLE_LABEL]
        check(any(expected["last_move"] in n.description for n in boards),
              f"the board says {expected['last_move']!r}"
              + "".join(f" (heard {n.description!r})" for n in boards))
        frames = [n.name for n in walk(app) if n.getRole() == pyatspi.ROLE_FRAME]
        check(expected["move_list"] in frames, f"the move list's frame is named {expected['move_list']!r} ({frames})")
        bars = [n for n in walk(app) if n.getRole() == pyatspi.ROLE_MENU_BAR]
        items = [n for bar in bars for n in walk(bar) if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU)]
        names = [n.name for n in items]
        check(bool(items) and all(n and n == n.strip() for n in names), f"no menu name is padded or empty: {names}")
        if expected["menus"]:
            top = [bars[0].getChildAtIndex(i).name for i in range(bars[0].childCount)] if bars else []
            check(all(m in top for m in expected["menus"]), f"the menu bar reads {top}")

        print("The keys:")
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(game.pid)],
                                 capture_output=True, text=True, env=env).stdout.split()

        def width(window):
            geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True,
                                      env=env).stdout
            return int(geometry.split("Geometry: ")[1].split("x")[0]) if "Geometry: " in geometry else 0

        if not windows:
            print("check-screen-reader: the game's window was not found on the X server")
            return 1
        main = max(windows, key=width)  # the face window is the smaller one
        subprocess.run(["xdotool", "windowactivate", "--sync", main], env=env, check=False)
        subprocess.run(["xdotool", "windowfocus", "--sync", main], env=env, check=False)

        def press_and_hear(key, column, description=None):
            name = expected["column"].format(column)
            reader.heard.clear()
            subprocess.run(["xdotool", "key", key], env=env, check=True)

            def told():
                focus = any(t == "focus:" and n == name for t, _, n, _ in reader.heard)
                selected = any(t == "object:state-changed:selected" and d1 == 1 and n == name
                               for t, d1, n, _ in reader.heard)
                described = description is None or any(
                    t == "object:property-change:accessible-description" and n == name and d == description
                    for t, _, n, d in reader.heard)
                return focus and selected and described

            check(reader.wait_for(told, timeout),
                  f"{key}: {name} is heard focused and selected"
                  + ("" if description is None else f", telling {description!r}"))

        press_and_hear("Right", 1)
        press_and_hear("Left", 0)
        press_and_hear("Down", 0, expected["after_drop"])
    finally:
        game.terminate()
        game.wait()
    if faults:
        print(f"check-screen-reader: {len(faults)} wrong")
        return 1
    print("check-screen-reader: all heard")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--lang", choices=sorted(EXPECTED), default="ja")
    parser.add_argument("--display", help="a running X server to use, such as :13")
    parser.add_argument("--inner", help=argparse.SUPPRESS)
    args = parser.parse_args()
    return inner(args) if args.inner else outer(args)


if __name__ == "__main__":
    sys.exit(main())
