#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a virtual X server, on a small catalogue beside a copy of it,
# from another working folder; checks that the window "Zorbelt" appears at the size its twips
# give at 96 dpi (763 x 211 at the least, grown in proportion where the desktop's font needs more
# room), then closes it as a window manager would and expects a clean exit.
# Usage: smoke.sh BIN_FOLDER
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prog="$tmp/a program folder"
mkdir -p "$prog/Database/Sub"
cp "$bin/zorbelt" "$bin/Kelvorn.exe" "$prog/"
printf 'x\r\n' > "$prog/Database/a.Node"
cd "$tmp"

xvfb-run -a -s "-screen 0 1280x600x24" bash -c '
    prog="$1"; closer="$2"
    "$prog/zorbelt" & pid=$!
    wid=""
    for _ in $(seq 150); do
        wid=$(xdotool search --onlyvisible --name "^Zorbelt$" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed"; exit 1; }
        sleep 0.1
    done
    [ -n "$wid" ] || { echo "no window named Zorbelt appeared"; kill "$pid"; exit 1; }
    size=$(xdotool getwindowgeometry "$wid" | sed -n "s/.*Geometry: //p")
    echo "window $wid, size $size"
    w=${size%x*}; h=${size#*x}
    # 11445 x 3165 twips, scaled as a whole: the height is the width'"'"'s share, within rounding.
    if [ "$w" -lt 763 ] || [ $(( (w * 3165 - h * 11445) / 11445 )) -gt 1 ] ||
        [ $(( (h * 11445 - w * 3165) / 11445 )) -gt 1 ]; then
        echo "expected 763x211 or larger in the same proportion"; kill "$pid"; exit 1
    fi
    python3 "$closer" "$wid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then echo "still running after close"; kill "$pid"; exit 1; fi
    wait "$pid"
    echo "closed cleanly"
' _ "$prog" "$here/close_window.py"
