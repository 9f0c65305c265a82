#!/bin/sh
# Plays first_run.txt and then hero_upgrade.txt on a fresh data folder, then reads the
# preference store: hero 1 is stored at level 2 and the upgrade's 25 coins are gone.
# usage: hero_upgrade_check.sh LAYERCRAWL DATA_DIR FIRST_RUN_SCRIPT HERO_SCRIPT
set -e
exe=$1 data=$2 first=$3 hero=$4
rm -rf "$data"
mkdir -p "$data"
grep -v '^quit' "$first" > "$data.script"
cat "$hero" >> "$data.script"
"$exe" --headless --seed 1 --data-dir "$data" --script "$data.script"
coin=$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_coin'")
heroes=$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_allHero'")
echo "stored coin: $coin"
echo "stored heroes: $heroes"
[ "$coin" = '{"value":187}' ] || { echo "expected 187 coins stored"; exit 1; }
case "$heroes" in *'{"heroId":1,"heroLv":2,'*) ;; *) echo "hero 1 is not stored at level 2"; exit 1 ;; esac
