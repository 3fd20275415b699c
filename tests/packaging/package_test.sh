#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a temporary folder, checks its control
# fields and contents, unpacks it and runs the unpacked command-line solver.
# Usage: package_test.sh BUILD_DIR VERSION WITH_WINDOW(0|1)
set -eu
build=$1
version=$2
with_window=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && cpack --config CPackConfig.cmake -B "$work/out") > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "cpack failed"
    exit 1
fi
deb="$work/out/globulon_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package at $deb"; ls "$work/out"; exit 1; }

status=0
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    got=$(field "$1")
    [ "$got" = "$2" ] || { echo "control field $1: got '$got', want '$2'"; status=1; }
}
expect_field Package globulon
expect_field Version "$version"
expect_field Section games
depends=$(field Depends)
for library in libc6 libstdc++6; do
    echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; status=1; }
done
if [ "$with_window" = 1 ]; then
    for library in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
        echo "$depends" | grep -q "$library" || { echo "Depends lacks $library: $depends"; status=1; }
    done
fi

dpkg-deb -c "$deb" > "$work/contents"
wanted="./usr/games/globulon-solve ./usr/share/man/man6/globulon-solve.6.gz ./usr/share/man/de/man6/globulon-solve.6.gz"
wanted="$wanted ./usr/share/doc/globulon/copyright"
if [ "$with_window" = 1 ]; then
    wanted="$wanted ./usr/games/globulon ./usr/share/applications/globulon.desktop ./usr/share/man/de/man6/globulon.6.gz"
    wanted="$wanted ./usr/share/metainfo/org.globulon.Globulon.metainfo.xml"
    wanted="$wanted ./usr/share/icons/hicolor/scalable/apps/globulon.svg"
fi
for path in $wanted; do
    grep -q " $path\$" "$work/contents" || { echo "package lacks $path"; status=1; }
done

dpkg-deb -x "$deb" "$work/root"
# The licence in the machine-readable copyright format, naming the GPL 3 or later.
copyright="$work/root/usr/share/doc/globulon/copyright"
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
        || { echo "copyright lacks the Format line"; status=1; }
    grep -q '^License: GPL-3+$' "$copyright" || { echo "copyright names no GPL-3+ licence"; status=1; }
fi
solver="$work/root/usr/games/globulon-solve"
got=$("$solver" --version) || { echo "unpacked globulon-solve --version failed"; exit 1; }
[ "$got" = "globulon-solve $version" ] || { echo "--version said '$got'"; status=1; }
# A solved ball needs no moves: an empty solution line and a one-step table.
got=$("$solver" --table 01234567/01234567/01234567/01234567) || { echo "unpacked solver failed"; exit 1; }
want=$(printf '\n0 - 99 01234567012345670123456701234567')
[ "$got" = "$want" ] || { echo "unpacked solver printed '$got'"; status=1; }
exit $status
