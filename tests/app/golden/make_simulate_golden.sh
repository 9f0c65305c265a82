#!/bin/sh
# Writes the simulator's golden tables with a release binary:
#   tests/app/golden/make_simulate_golden.sh [build/release/src/layercrawl] [DIR]
# Only after a change meant to alter fights (a rule, a timer, the data); say why in the commit.
# With DIR the tables go there instead (scripts/test compares them with the committed ones).
set -e
BIN=${1:-build/release/src/layercrawl}
DIR=${2:-$(dirname "$0")}
for h in 1 2 3 4 5; do
    "$BIN" simulate --runs 50 --hero "$h" --map 1 --seed 1 --jobs 8 --out "$DIR/simulate_hero$h.csv" >/dev/null
    "$BIN" simulate --runs 10 --hero "$h" --level 20 --map 1 --seed 1 --jobs 8 \
        --out "$DIR/simulate_hero${h}_level20.csv" >/dev/null
done
