#!/bin/sh
# Plays the golden tables again with a built program and compares them byte for byte:
#   tests/app/golden/check_simulate_golden.sh PROGRAM
# (the release binary in scripts/test, the browser build's node program in its checks).
set -e
BIN=$1
golden=$(mktemp -d)
trap 'rm -rf "$golden"' EXIT
sh "$(dirname "$0")/make_simulate_golden.sh" "$BIN" "$golden"
for table in "$(dirname "$0")"/*.csv; do
    cmp "$table" "$golden/$(basename "$table")"
done
echo "$BIN plays the golden tables"
