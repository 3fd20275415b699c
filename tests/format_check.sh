#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source file is not laid out as .clang-format says, and names the files.
# Usage: format_check.sh SOURCE_DIR CLANG_FORMAT
set -eu
cd "$1"
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    list() { git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'; }
else
    list() { find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||'; }
fi
unformatted=$(list | while read -r path; do
    [ -f "$path" ] || continue
    "$2" --dry-run --Werror "$path" > /dev/null 2>&1 || echo "$path"
done)
if [ -n "$unformatted" ]; then
    echo "Not laid out as .clang-format says (run: clang-format -i FILE):"
    echo "$unformatted"
    exit 1
fi
