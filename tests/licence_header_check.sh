#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file lacks the SPDX line of the project's licence near its top
# (first three lines, after a #! line or a manual page's tbl marker).
# Usage: licence_header_check.sh SOURCE_DIR
set -eu
cd "$1"
line='SPDX-License-Identifier: GPL-3.0-or-later'
# Tracked and new files in a git checkout; every file outside build folders otherwise.
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    list() { git ls-files --cached --others --exclude-standard; }
else
    list() { find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||'; }
fi
# The files to check, then those among them with the line in their first three lines: one
# awk over all of them, where a head and a grep for each file took seconds.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list | while read -r path; do
    [ -f "$path" ] || continue
    case "$path" in
        *.cpp | *.h | */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py | Makefile | *.desktop | *.in | *.6 \
        | scripts/* | .ci/*) echo "$path" ;;
    esac
done | sort > "$work/checked"
tr '\n' '\0' < "$work/checked" | xargs -0 -r awk -v line="$line" 'FNR <= 3 && index($0, line) { print FILENAME }' \
    | sort -u > "$work/marked"
missing=$(comm -23 "$work/checked" "$work/marked")
if [ -n "$missing" ]; then
    echo "Source files without '$line' at the top:"
    echo "$missing"
    exit 1
fi
