#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under the default prefix and compares
# the installed files with the expected list; checks icons and manual pages on the way.
# Usage: install_test.sh BUILD_DIR EXPECTED_LIST...
set -eu
build=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
prefix=/usr/local

if ! DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "install into DESTDIR failed"
    exit 1
fi

cat "$@" | grep -v '^#' | sed "s|^|$prefix/|" | sort > "$work/expected"
(cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\.||' | sort) > "$work/got"
if ! diff -u "$work/expected" "$work/got"; then
    echo "installed files differ from the expected list (- expected, + installed)"
    exit 1
fi

root="$stage$prefix"
status=0
for page in "$root"/share/man/man6/*.6.gz "$root"/share/man/de/man6/*.6.gz; do
    gzip -t "$page" || { echo "not a valid gzip file: $page"; status=1; }
done
for size in 32 64 96; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/globulon.png"
    [ -e "$icon" ] || continue
    file "$icon" | grep -q "PNG image data, $size x $size" || { echo "wrong size: $icon"; file "$icon"; status=1; }
done
for program in "$root"/games/*; do
    [ -x "$program" ] || { echo "not executable: $program"; status=1; }
done
exit $status
