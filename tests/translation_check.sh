#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text marked for translation in the sources has no finished English
# translation in the committed .ts file: lupdate merges the sources into a copy of it,
# and every new or changed text comes out unfinished.
# Usage: translation_check.sh LUPDATE TS_FILE SOURCE_DIR...
set -eu
lupdate=$1
ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
if ! "$lupdate" -silent -locations none -source-language de_DE -target-language en "$@" \
        -ts "$work/check.ts" > "$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    echo "lupdate failed"
    exit 1
fi
# lupdate's warnings name texts it could not read, such as a translate() call whose
# text is not a literal.
if grep -q -i 'warning' "$work/lupdate.log"; then
    cat "$work/lupdate.log"
    exit 1
fi
missing=$(awk '
    /<context>/ { context = "" }
    /<name>/ && context == "" { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
    /<source>/ { source = $0; collecting = ($0 !~ /<\/source>/); next }
    collecting { source = source "\n" $0; if ($0 ~ /<\/source>/) collecting = 0; next }
    /<translation type="unfinished"/ { sub(/^ *<source>/, "", source); sub(/<\/source>$/, "", source); print context ": " source }
' "$work/check.ts")
if [ -n "$missing" ]; then
    echo "Texts without an English translation (context: German text):"
    echo "$missing"
    echo "Run 'cmake --build <build> --target update_translations', translate them in $ts and commit it."
    exit 1
fi
