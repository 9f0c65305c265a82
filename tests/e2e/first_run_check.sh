#!/bin/sh
# Plays first_run.txt on a fresh data folder, then reads the preference store: the settled coins
# are stored and the run's award bundle is voided.
# usage: first_run_check.sh LAYERCRAWL DATA_DIR SCRIPT
set -e
exe=$1 data=$2 script=$3
rm -rf "$data"
"$exe" --headless --seed 1 --data-dir "$data" --script "$script"
coin=$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_coin'")
bundle=$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_cacheBattleAwardDatas'")
echo "stored coin: $coin"
echo "stored bundle: $bundle"
[ "$coin" = '{"value":212}' ] || { echo "expected 212 coins stored"; exit 1; }
case "$bundle" in *'"isCanGet":false'*) ;; *) echo "the settled run's bundle is still claimable"; exit 1 ;; esac
