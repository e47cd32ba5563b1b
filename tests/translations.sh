#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the user reads has its German: the sources are read again into a copy of the
# translation, and any text without a finished translation is named.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
lupdate=/usr/lib/qt6/bin/lupdate
if [ ! -x "$lupdate" ]; then
    echo "lupdate is not installed (qt6-l10n-tools): skipped"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$top"/translations/*.ts; do
    cp "$ts" "$work/"
    copy="$work/$(basename "$ts")"
    # English is the texts' own language: its file translates only the counts' plurals.
    plurals=""
    case "$ts" in *_en.ts) plurals="-pluralonly" ;; esac
    (cd "$top" && "$lupdate" -silent -no-obsolete -locations none $plurals -I . \
        store links browser platform window -ts "$copy")
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$ts"): texts without a translation:"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>' | sed 's/ *<source>/  /; s/<\/source>//'
        status=1
    fi
done
exit $status
