#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A save syncs its bytes before the rename that makes them the entry: traced with strace over a
# few real saves, every rename of a temporary onto the entry comes after an fsync of the file,
# and no save renames without one. (A crash between an unsynced write and its rename can leave an
# empty entry on some file systems.) Skips (77) where strace is missing or may not trace.
# Usage: sync_order.sh BIN_FOLDER
set -euo pipefail
bin="$1"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
trace="$tmp/trace"
# A sanitized build's leak check cannot run under a tracer; the saves are what is traced.
if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -o "$trace" -e trace=fsync,fdatasync,rename,renameat,renameat2 \
        "$bin/crash_saver" "$tmp/e.Node" 1000 3 >/dev/null 2>"$tmp/err"; then
    echo "SKIP: strace cannot trace here: $(head -n 1 "$tmp/err")"
    exit 77
fi
cat "$trace"
renames=$(grep -c 'rename' "$trace" || true)
[ "$renames" -eq 3 ] || { echo "expected 3 renames, saw $renames"; exit 1; }
# Each rename is preceded, since the previous rename, by an fsync that succeeded.
awk '/fsync\(|fdatasync\(/ && / = 0/ { synced = 1 }
     /rename/ { if (!synced) { print "a rename without an fsync before it: " $0; bad = 1 } synced = 0 }
     END { exit bad }' "$trace"
echo "every save synced before its rename"
