#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a virtual X server with a private D-Bus session and the AT-SPI
# bus, and reads the window as a screen reader does (atspi_check.py, with Debian's python3 and
# pyatspi). Skips (77) with the reason where the pieces are not installed.
# Usage: atspi.sh BIN_FOLDER
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run xdotool dbus-run-session /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prog="$tmp/prog"
mkdir -p "$prog/Database"
cp "$bin/zorbelt" "$prog/"
printf 'one\r\ntwo\r\n' >"$tmp/notes.txt"
printf '%s\r\n' "$tmp/notes.txt" >"$prog/Database/Notes.Link.File"
printf 'milk\r\n' >"$prog/Database/Shopping.Node"
# An earlier version of it, as a save on another machine kept it.
mkdir -p "$prog/Database/.zorbelt-history/Shopping.Node"
printf 'milk\r\nbread\r\n' >"$prog/Database/.zorbelt-history/Shopping.Node/20261201-100000-000_laptop_0badcafe.version"
# A port check that takes a second, writing a line at a time: what a run sounds like.
printf '#!/bin/sh\nfor n in 1 2 3 4 5; do echo "127.0.0.1:$n closed"; sleep 0.2; done\n' >"$prog/Kelvorn.exe"
chmod +x "$prog/Kelvorn.exe"
printf '127.0.0.1 1-5\r\n' >"$prog/Database/Check.Link.Port"

xvfb-run -a -s "-screen 0 1600x700x24" dbus-run-session -- bash -c '
    prog="$1"; check="$2"; notes="$3"
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    sleep 0.5
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prog/zorbelt" & pid=$!
    wid=""
    for _ in $(seq 150); do
        wid=$(xdotool search --onlyvisible --name "^Zorbelt$" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "the window never showed"; kill $pid $bus; exit 1; }
    status=0
    /usr/bin/python3 "$check" "$wid" "$notes" || status=$?
    kill $pid $bus 2>/dev/null || true
    exit $status
' bash "$prog" "$here/atspi_check.py" "$tmp/notes.txt"
