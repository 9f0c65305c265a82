#!/bin/sh
# Plays gift_code.txt on a fresh data folder, then reads the preference store: the code's
# currencies are stored once and the code is recorded as used in the table's spelling.
# usage: gift_code_check.sh LAYERCRAWL DATA_DIR SCRIPT
set -e
exe=$1 data=$2 script=$3
rm -rf "$data"
"$exe" --headless --seed 1 --data-dir "$data" --script "$script"
get() { sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_$1'"; }
echo "stored coin: $(get coin) exp: $(get exp) diamond: $(get diamond)"
[ "$(get coin)" = '{"value":700}' ] || { echo "expected 200 + 500 coins stored"; exit 1; }
[ "$(get exp)" = '{"value":700}' ] || { echo "expected 200 + 500 experience stored"; exit 1; }
[ "$(get diamond)" = '{"value":60}' ] || { echo "expected 10 + 50 diamonds stored"; exit 1; }
case "$(get allEquips)" in *'"cdkeys":[{"cdkey":"XINSHOU666"}]'*) ;; *) echo "the code is not recorded once as used"; exit 1 ;; esac
