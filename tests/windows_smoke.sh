#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows package's zorbelt.exe under Wine on a virtual X server, driven by keys as a user
# would: the window "Zorbelt" appears on the demo catalogue, a value entry is added, updated,
# reopened, removed to the Recycle Bin and brought back with Ctrl+Z, a registry link shows a value
# written with "reg add", and a port link reports a loopback listener open. Runs in the Wine
# prefix the caller set (WINEPREFIX).
# Usage: windows_smoke.sh PACKAGE_FOLDER
set -euo pipefail
package="$1"
for tool in xvfb-run xdotool xclip python3 /usr/lib/wine/wine64; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp -R "$package" "$tmp/zorbelt"
prog="$tmp/zorbelt"
# The Recycle Bin under Wine is the data folder's trash: one of the run's own, never the user's.
export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME"

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    prog="$1"
    fail() { echo "FAIL: $*"; kill "$listener" 2>/dev/null || true; /usr/lib/wine/wineserver -k 2>/dev/null || true; exit 1; }
    key() { xdotool key --window "$wid" "$@"; sleep 0.6; }
    caption() { xdotool getwindowname "$wid"; }

    # A listener on loopback for the port link, and a value for the registry link.
    python3 -c "
import socket, sys, time
s = socket.socket(); s.bind((\"127.0.0.1\", 0)); s.listen(8)
print(s.getsockname()[1], flush=True)
time.sleep(60)" >"$prog/port" &
    listener=$!
    for _ in $(seq 50); do [ -s "$prog/port" ] && break; sleep 0.1; done
    port=$(cat "$prog/port")
    printf "127.0.0.1 %s\r\n" "$port" >"$prog/Database/Local.Link.Port"
    /usr/lib/wine/wine64 reg add "HKCU\\Software\\VB and VBA Program Settings\\Zorbelt Demo\\Shop" \
        /v Greeting /t REG_SZ /d "@Hello from the registry" /f >/dev/null

    cd "$prog"
    /usr/lib/wine/wine64 "$prog/zorbelt.exe" &
    for _ in $(seq 300); do
        wid=$(xdotool search --onlyvisible --name "^Zorbelt$" 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ] && break
        sleep 0.1
    done
    [ -n "$wid" ] || fail "no window named Zorbelt appeared"
    echo "ok   the window Zorbelt appeared"
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 1

    # The demo lists: the first value entry of the root opens by keys.
    key alt+v; key alt+d Tab Tab Return
    [ "$(caption)" = "Zorbelt — Shopping.Node" ] || fail "the demo did not list (caption: $(caption))"
    echo "ok   the demo catalogue lists and opens"

    # Add, type, Update, then open another entry and this one again.
    key alt+d Tab ctrl+a; xdotool type --delay 50 "Smoke"; sleep 0.3; key alt+a
    [ -f "$prog/Database/Smoke.Node" ] || fail "Add made no Smoke.Node"
    key alt+n ctrl+End; xdotool type --delay 50 "bread"; sleep 0.3; key ctrl+s
    grep -q "bread" "$prog/Database/Smoke.Node" || fail "Update did not save: $(od -c "$prog/Database/Smoke.Node" | head -3)"
    key alt+d Tab Tab Home Return
    key alt+d Tab Tab End Return
    [ "$(caption)" = "Zorbelt — Smoke.Node" ] || fail "Smoke.Node did not reopen (caption: $(caption))"
    echo "ok   a value entry is added, updated and reopened"

    # Remove puts it into the Recycle Bin (Wine keeps it in the data folder'"'"'s trash), and Ctrl+Z
    # brings it back whole.
    key alt+r; sleep 1
    [ ! -e "$prog/Database/Smoke.Node" ] || fail "Remove left Smoke.Node (caption: $(caption))"
    ls "$XDG_DATA_HOME/Trash/files" | grep -q "^Smoke" || fail "Smoke.Node is not in the Recycle Bin"
    key ctrl+z; sleep 1
    grep -q "bread" "$prog/Database/Smoke.Node" 2>/dev/null ||
        fail "Ctrl+Z did not bring Smoke.Node back whole (caption: $(caption))"
    echo "ok   Remove puts an entry into the Recycle Bin and Ctrl+Z brings it back whole"

    # The registry link shows the value as stored, a leading "@" and all.
    key alt+g; key alt+d Tab Tab Return; sleep 1
    key alt+n Tab Tab Tab ctrl+a ctrl+c; sleep 0.5
    shown=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$shown" = "@Hello from the registry" ] || fail "the registry link showed \"$shown\""
    echo "ok   a registry link shows the value written with reg add"

    # The port link runs Kelvorn.exe; its report is left as Temp.txt.
    key alt+p; key alt+d Tab Tab Return
    for _ in $(seq 100); do grep -q "open" "$prog/Temp.txt" 2>/dev/null && break; sleep 0.1; done
    grep -q "127.0.0.1:$port open" "$prog/Temp.txt" 2>/dev/null ||
        fail "the port link did not report the listener open: $(cat "$prog/Temp.txt" 2>/dev/null)"
    echo "ok   a port link reports a loopback listener open"
    kill "$listener" 2>/dev/null || true
    /usr/lib/wine/wineserver -k 2>/dev/null || true
' _ "$prog"
