#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The demo set-up writes the program folder's path into the demo's file links as it stands, also
# when it holds characters a text replacement would read as syntax.
# Usage: install_demo.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for name in 'plain' 'Tom & Jerry' 'back\slash' 'bar|pipe' 'amp&\1 all'; do
    prog="$tmp/$name"
    "$here/scripts/install-demo" "$prog" >/dev/null
    expected="$prog/Demo files/notes.txt"$'\r'
    got="$(cat "$prog/Database/Notes.Link.File")"
    if [ "$got" != "$expected" ]; then
        echo "FAIL: for '$name' the link holds: $got"
        exit 1
    fi
    [ -f "${got%$'\r'}" ] || { echo "FAIL: '$got' names no file"; exit 1; }
done
echo "PASS: the demo links name their files for every folder name"
