#!/bin/sh
# A sweep split into four shards run through GNU parallel on this machine, merged, prints and
# writes byte for byte what one machine with --jobs 4 does; bad shard options and mixed shards
# are refused with a message.
# usage: shard_merge_check.sh LAYERCRAWL WORK_DIR
set -u
exe=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "$1"; exit 1; }
command -v parallel >/dev/null || fail "GNU parallel is missing (scripts/setup installs it)"

sweep() {  # name, then the simulate options of the sweep
  name=$1
  shift
  "$exe" simulate "$@" --jobs 4 --out "$work/$name.one.csv" > "$work/$name.one.out" 2>&1 ||
    fail "$name: the one-machine sweep failed: $(cat "$work/$name.one.out")"
  parallel -j 4 "'$exe' simulate $* --shard {}/4 --out '$work/$name.shard{}.csv' > '$work/$name.shard{}.out' 2>&1" \
    ::: 1 2 3 4 || fail "$name: a shard failed"
  "$exe" simulate --merge "$work/$name".shard*.csv --out "$work/$name.merged.csv" > "$work/$name.merged.out" 2>&1 ||
    fail "$name: merge failed: $(cat "$work/$name.merged.out")"
  cmp "$work/$name.one.out" "$work/$name.merged.out" || fail "$name: merged summary differs from one machine's"
  cmp "$work/$name.one.csv" "$work/$name.merged.csv" || fail "$name: merged CSV differs from one machine's"
  [ "$(grep -c . "$work/$name.one.csv")" -gt 2 ] || fail "$name: the sweep wrote no rows"
}
sweep runs --runs 9 --hero 1 --map 1 --seed 3
sweep campaign --campaign --runs 3 --players 5 --seed 2

refused() {  # expected text, then the command
  expected=$1
  shift
  out=$("$@" 2>&1)
  rc=$?
  [ $rc -ne 0 ] || fail "accepted: $*"
  echo "$out" | grep -q "$expected" || fail "no '$expected' in: $out"
}
for bad in 0/4 5/4; do
  refused "K counts the machines from 1 to N" "$exe" simulate --runs 2 --hero 1 --map 1 --shard $bad
done
refused "N, the number of machines, must be at least 1" "$exe" simulate --runs 2 --hero 1 --map 1 --shard 1/0
refused "needs K/N" "$exe" simulate --runs 2 --hero 1 --map 1 --shard 2
# Shard 1 of another seed's sweep, and a sweep with a shard missing.
"$exe" simulate --runs 9 --hero 1 --map 1 --seed 4 --shard 1/4 --out "$work/other.csv" >/dev/null 2>&1
refused "shards of different runs" "$exe" simulate --merge "$work/other.csv" "$work/runs.shard2.csv" \
  "$work/runs.shard3.csv" "$work/runs.shard4.csv"
refused "shard 4/4 .* is missing" "$exe" simulate --merge "$work/runs.shard1.csv" "$work/runs.shard2.csv" \
  "$work/runs.shard3.csv"
refused "are both shard 2/4" "$exe" simulate --merge "$work/runs.shard1.csv" "$work/runs.shard2.csv" \
  "$work/runs.shard2.csv" "$work/runs.shard3.csv" "$work/runs.shard4.csv"
refused "not a shard table" "$exe" simulate --merge "$work/runs.one.csv"
echo "shards merged byte for byte; bad shards refused"
