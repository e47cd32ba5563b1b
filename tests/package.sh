#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: made from the build, checked by lintian (no error, no
# warning), installed with apt-get (which pulls in what it depends on), used as installed.sh
# uses an installed program, and removed again, leaving none of its files. It installs into
# this machine, so it runs as root only (CI), and only where no zorbelt package is installed.
# Usage: package.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
[ "$(id -u)" = 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' zorbelt 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: a zorbelt package is installed here already; it is left alone"
    exit 77
fi

rm -f "$build"/zorbelt_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/zorbelt_*.deb)"
echo "== $deb"
dpkg-deb -f "$deb" Depends Recommends
# As root lintian says it would rather not run so; it checks the same.
lintian --fail-on error,warning --info "$deb" || { echo "FAIL: lintian"; exit 1; }
echo "PASS: lintian reports no error and no warning"

files="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$')"
removed=""
remove() {
    [ -n "$removed" ] && return 0
    removed=1
    DEBIAN_FRONTEND=noninteractive apt-get remove -y zorbelt >/dev/null
}
trap remove EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null
[ "$(command -v zorbelt)" = /usr/bin/zorbelt ] || { echo "FAIL: zorbelt is not on the PATH"; exit 1; }
"$here/installed.sh" /
remove
while IFS= read -r file; do
    [ ! -e "$file" ] || { echo "FAIL: $file is left after the package was removed"; exit 1; }
done <<<"$files"
echo "PASS: the package installs, runs and goes again"
