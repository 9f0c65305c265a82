#!/bin/sh
# A language table that repeats a key stops the start with a message naming the line and the
# key and a non-zero exit (not an abort).
# usage: repeated_language_key_check.sh LAYERCRAWL WORK_DIR SHIPPED_ASSETS
set -u
exe=$1 work=$2 assets=$3
rm -rf "$work" && mkdir -p "$work"
{ cat "$assets/lang/Language.tsv"; printf 'lobby_map\t又一个\tAgain\n'; } > "$work/Language.tsv"
sed "s#\"lang/Language.tsv\"#\"$work/Language.tsv\"#" "$assets/settings/GameSettings.json" > "$work/settings.json"
"$exe" --headless --frames 5 --data-dir "$work/data" --settings "$work/settings.json" > "$work/out" 2>&1
rc=$?
grep -v '^\[' "$work/out"
[ $rc -eq 1 ] || { echo "expected exit code 1, got $rc"; exit 1; }
grep -q 'key "lobby_map" repeats' "$work/out" || { echo "the message does not name the key"; exit 1; }
echo ok
