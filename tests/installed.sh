#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program, as a user meets it: its files where a desktop looks for them, its
# command line answering without a display, and, on a virtual X server with a fresh home, the
# catalogue it opens: made in the user's data folder after the question (empty, or the demo),
# opened as it is on the next start, a "Database" beside the program winning, and a folder named
# on the command line winning over both. Which folder the program opened is read from the folders
# it watches (inotify), not guessed from the screen.
# Usage: installed.sh ROOT   (ROOT holds usr/bin/zorbelt: a DESTDIR, or / for the package)
set -euo pipefail
root="${1%/}"
here="$(cd "$(dirname "$0")" && pwd)"
prog="$root/usr/bin/zorbelt"
for tool in xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
fail() { echo "FAIL: $*"; exit 1; }

tmp="$(mktemp -d)"
portable="$root/usr/bin/Database"
cleanup() {
    rm -rf "$tmp"
    [ -n "${made_portable:-}" ] && rm -rf "$portable"
    return 0
}
trap cleanup EXIT
[ -e "$portable" ] && fail "$portable exists before the test"

echo "== the files"
for file in usr/bin/zorbelt usr/libexec/zorbelt/Kelvorn.exe \
    usr/share/applications/org.zorbelt.Zorbelt.desktop \
    usr/share/metainfo/org.zorbelt.Zorbelt.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.zorbelt.Zorbelt.svg \
    usr/share/icons/hicolor/48x48/apps/org.zorbelt.Zorbelt.png \
    usr/share/man/man1/zorbelt.1.gz usr/share/doc/zorbelt/copyright \
    usr/share/zorbelt/demo/Database/Shopping.Node; do
    [ -e "$root/$file" ] || fail "$file is not installed"
done
link="$(tr -d '\r' <"$root/usr/share/zorbelt/demo/Database/Notes.Link.File")"
[ "$link" = "/usr/share/zorbelt/demo/Demo files/notes.txt" ] ||
    fail "the demo's file link names $link, not where its file is once installed"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/org.zorbelt.Zorbelt.desktop"
fi
grep -q '^Exec=zorbelt$' "$root/usr/share/applications/org.zorbelt.Zorbelt.desktop" ||
    fail "the menu entry passes something on the command line"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.zorbelt.Zorbelt.metainfo.xml"
fi
echo "PASS: every file in its place"

echo "== the command line, without a display"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --version)" || fail "--version failed"
[[ "$out" =~ ^zorbelt\ [0-9] ]] || fail "--version said: $out"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prog" --help)" || fail "--help failed"
[[ "$out" == *"[CATALOGUE]"* ]] || fail "--help said: $out"
status=0
err="$(env -u DISPLAY "$prog" "$tmp/none" 2>&1)" || status=$?
[ "$status" = 1 ] && [[ "$err" == *"no such folder"* ]] || fail "a missing folder: $status, $err"
status=0
err="$(env -u DISPLAY "$prog" --nonsense 2>&1)" || status=$?
[ "$status" = 2 ] || fail "an unknown option: $status, $err"
if [ "$(id -u)" = 0 ] && command -v runuser >/dev/null; then
    mkdir -m 700 "$tmp/private"
    chmod 755 "$tmp"
    status=0
    err="$(runuser -u nobody -- env -u DISPLAY "$prog" "$tmp/private" 2>&1)" || status=$?
    [ "$status" = 1 ] && [[ "$err" == *"cannot be read"* ]] ||
        fail "a folder another user may not read: $status, $err"
fi
echo "PASS: --version, --help and the errors"
# The first language the user lists that the program has decides its texts and Qt's alike.
if [ -f /usr/share/qt6/translations/qtbase_de.qm ]; then
    out="$(env -u LC_ALL -u DISPLAY LANG=de_DE.UTF-8 LANGUAGE=en_US:de "$prog" --help)"
    [[ "$out" == *"Keeps a personal catalogue"* && "$out" == *"Options:"* ]] ||
        fail "with LANGUAGE=en_US:de the help is not all English: $out"
    out="$(env -u LC_ALL -u DISPLAY LANG=de_DE.UTF-8 LANGUAGE=de "$prog" --help)"
    [[ "$out" == *"Führt einen persönlichen Katalog"* && "$out" == *"Optionen:"* ]] ||
        fail "with LANGUAGE=de the help is not all German: $out"
    echo "PASS: one language for the program's texts and Qt's"
fi

echo "== the catalogue it opens, on a virtual screen"
# A fresh home, as a new user's: no data folder yet. In the sanitized build the leak check stays
# with the unit tests: the desktop's libraries (libdbus, failing to reach a session bus that
# this virtual screen lacks) keep what they allocated, which is theirs to free.
export HOME="$tmp/home"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
made_portable=1 # the run below makes it; it goes again however the run ends
data="$HOME/.local/share/Zorbelt/Database"
mkdir -p "$tmp/given"

# -noreset: the server stays as it is between the program's starts (a reset as the last client
# leaves turns the next one away).
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c '
    set -euo pipefail
    prog="$1"; closer="$2"; data="$3"; portable="$4"; given="$5"; errors="$6"
    fail() { echo "FAIL: $*"; exit 1; }
    # The window (or question) named Zorbelt of process $pid.
    window_of() {
        local w
        for _ in $(seq 150); do
            w=$(xdotool search --onlyvisible --pid "$pid" --name "^Zorbelt$" 2>/dev/null | tail -n 1 || true)
            [ -n "$w" ] && { echo "$w"; return 0; }
            kill -0 "$pid" 2>/dev/null || return 1
            sleep 0.1
        done
        return 1
    }
    # Whether process $pid watches folder $1.
    watches() {
        local ino
        ino=$(printf "%x" "$(stat -c %i "$1")")
        grep -qs "inotify wd:.* ino:$ino " /proc/"$pid"/fdinfo/*
    }
    # Starts the program, answers the question it may ask with keys $2, and holds that it
    # opened folder $1.
    opens() {
        local expected="$1" keys="$2" w
        shift 2
        "$prog" "$@" 2>"$errors" & pid=$!
        if ! w=$(window_of); then
            status=running
            kill -0 "$pid" 2>/dev/null || { status=0; wait "$pid" || status=$?; }
            fail "no window appeared (the program: $status); it said: $(cat "$errors")"
        fi
        if [ -n "$keys" ]; then
            xdotool windowfocus --sync "$w" 2>/dev/null || true
            xdotool key --clearmodifiers "$keys"
        fi
        for _ in $(seq 100); do
            [ -d "$expected" ] && watches "$expected" && break
            sleep 0.1
        done
        watches "$expected" || { kill "$pid"; fail "it did not open $expected"; }
        [ "$(xdotool search --onlyvisible --pid "$pid" --name "^Zorbelt$" | wc -l)" = 1 ] ||
            { kill "$pid"; fail "more than the one window is shown (a question left open?)"; }
        python3 "$closer" "$(window_of)"
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "still running after close"; }
        wait "$pid" || fail "it ended with status $?"
    }

    # A first start asks; Yes makes the catalogue, empty, with the folders above it.
    opens "$data" Return
    [ -z "$(ls -A "$data")" ] || fail "Yes made a catalogue that is not empty"
    echo "PASS: the first start made $data, empty"
    rmdir "$data"
    # The demo is the other answer.
    opens "$data" alt+d
    [ -f "$data/Shopping.Node" ] || fail "the demo was not copied"
    echo "PASS: the first start made $data as the demo"
    # A catalogue there is opened as it is: no question, nothing copied over it.
    printf "Mine\r\n" >"$data/Shopping.Node"
    opens "$data" ""
    [ "$(cat "$data/Shopping.Node")" = $'"'"'Mine\r'"'"' ] || fail "the catalogue was changed"
    echo "PASS: the next start opened it as it was"
    # A folder named on the command line wins.
    opens "$given" "" "$given"
    echo "PASS: a catalogue named on the command line"
    # A Database beside the program wins over the data folder.
    mkdir "$portable"
    opens "$portable" ""
    echo "PASS: a Database beside the program"
' _ "$prog" "$here/close_window.py" "$data" "$portable" "$tmp/given" "$tmp/errors" || exit 1
echo "PASS: the installed program"
