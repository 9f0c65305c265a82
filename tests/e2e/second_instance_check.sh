#!/bin/sh
# Two games on one data folder: the second is refused with a clear message and a non-zero exit
# while the first runs, even after the lock file inside was deleted; profile-dump still reads beside it without writing; once the first is
# gone (even killed), a game starts again.
# usage: second_instance_check.sh LAYERCRAWL WORK_DIR
set -u
exe=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
data="$work/data"
# Headless frames run as fast as they can: ten hours of game time keep the first game up
# until the end of the check, which kills it.
i=0
while [ $i -lt 10 ]; do echo 'wait 3600'; i=$((i + 1)); done > "$work/long.txt"
echo quit >> "$work/long.txt"
"$exe" --headless --seed 1 --data-dir "$data" --script "$work/long.txt" > "$work/first.out" 2>&1 &
first=$!
# The first game holds the folder once its store exists and its id is in the lock file.
i=0
while [ $i -lt 300 ]; do
  [ -s "$data/layercrawl.lock" ] && [ -f "$data/prefs.sqlite" ] && break
  sleep 0.1; i=$((i + 1))
done
sleep 1
kill -0 $first || { echo "the first game did not start"; cat "$work/first.out"; exit 1; }

"$exe" --headless --frames 2 --data-dir "$data" > "$work/second.out" 2>&1
rc=$?
grep -v '^\[' "$work/second.out"
[ $rc -ne 0 ] || { echo "a second game started on the same folder"; kill -9 $first; exit 1; }
grep -q "in use by another running game (process $first)" "$work/second.out" || { echo "no clear message"; kill -9 $first; exit 1; }

before=$(sqlite3 "$data/prefs.sqlite" "select count(*), sum(length(value)) from prefs")
"$exe" profile-dump --data-dir "$data" > "$work/dump.json" 2> "$work/dump.err"
rc=$?
[ $rc -eq 0 ] || { echo "profile-dump failed beside a running game"; cat "$work/dump.err"; kill -9 $first; exit 1; }
grep -q '"coin": {"value":200}' "$work/dump.json" || { echo "profile-dump did not read the profile"; kill -9 $first; exit 1; }
after=$(sqlite3 "$data/prefs.sqlite" "select count(*), sum(length(value)) from prefs")
[ "$before" = "$after" ] || { echo "profile-dump wrote into the running game's store"; kill -9 $first; exit 1; }

# The lock is the folder's: deleting the note that names the owner does not free it.
rm -f "$data/layercrawl.lock"
"$exe" --headless --frames 2 --data-dir "$data" > "$work/fourth.out" 2>&1
rc=$?
[ $rc -ne 0 ] || { echo "a second game started once the lock file was deleted"; kill -9 $first; exit 1; }
grep -q "in use by another running game (another process)" "$work/fourth.out" || { echo "no clear message without the note"; kill -9 $first; exit 1; }

kill -9 $first
wait $first 2>/dev/null
"$exe" --headless --frames 2 --data-dir "$data" > "$work/third.out" 2>&1 || { echo "the folder stayed locked after the first game died"; cat "$work/third.out"; exit 1; }
echo ok
