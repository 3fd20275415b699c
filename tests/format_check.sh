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
# One run over all files (a run per file takes twenty times as long); it names each
# place that differs, and the files are taken from those lines.
report=$(list | while read -r path; do [ -f "$path" ] && echo "$path"; done | xargs "$2" --dry-run --Werror 2>&1) && exit 0
unformatted=$(echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
echo "Not laid out as .clang-format says (run: clang-format -i FILE):"
echo "${unformatted:-$report}"
exit 1
