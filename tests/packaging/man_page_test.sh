#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page renders without groff warnings and, given the program, documents every
# long option that the program's --help names.
# Usage: man_page_test.sh PAGE [PROGRAM]
set -eu
page=$1
if ! command -v groff > /dev/null; then
    echo "groff is not installed (Debian package groff-base): skipped"
    exit 77
fi
status=0
warnings=$(groff -man -t -ww -z -K utf8 "$page" 2>&1) || status=1
if [ -n "$warnings" ]; then
    echo "$warnings"
    status=1
fi
if [ $# -ge 2 ]; then
    for option in $("$2" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        escaped=$(echo "$option" | sed 's/-/\\\\-/g')
        grep -q -- "$escaped" "$page" || { echo "$page does not document $option"; status=1; }
    done
fi
exit $status
