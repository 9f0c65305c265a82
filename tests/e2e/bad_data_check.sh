#!/bin/sh
# Game data the game cannot start on: each case stops the start with a message naming the
# table, a non-zero exit, and no profile in the store.
# usage: bad_data_check.sh LAYERCRAWL WORK_DIR SHIPPED_CONFIG
set -u
exe=$1 work=$2 shipped=$3
rm -rf "$work" && mkdir -p "$work"
check() {  # name, expected text, then the command that breaks the copy in $dir
  name=$1 expected=$2
  shift 2
  dir="$work/$name/config"
  mkdir -p "$dir" && cp "$shipped"/*.json "$dir"/
  "$@"
  printf '{"projectConfigFolderPath": "%s"}\n' "$dir" > "$work/$name/settings.json"
  "$exe" --headless --frames 5 --data-dir "$work/$name/data" --settings "$work/$name/settings.json" \
    > "$work/$name/out" 2>&1
  rc=$?
  grep -v '^\[' "$work/$name/out" | head -4
  [ $rc -ne 0 ] || { echo "$name: started on broken data"; exit 1; }
  grep -q "$expected" "$work/$name/out" || { echo "$name: no message naming '$expected'"; exit 1; }
  rows=$(sqlite3 "$work/$name/data/prefs.sqlite" "select count(*) from prefs where key like 'save_%'" 2>/dev/null || echo 0)
  [ "$rows" = 0 ] || { echo "$name: a profile was stored ($rows entries)"; exit 1; }
}
check empty_heroes 'hero.json: needs at least one hero' sh -c "echo '[]' > '$work/empty_heroes/config/hero.json'"
check no_hero_file 'hero.json: not loaded' rm "$work/no_hero_file/config/hero.json"
check empty_folder 'not loaded' sh -c "rm '$work/empty_folder/config/'*.json"
check skill_level_gap 'heroSkillLv.json: skillLv: key 2 is missing' \
  python3 -c "import json,sys; p='$work/skill_level_gap/config/heroSkillLv.json'; d=json.load(open(p)); json.dump([r for r in d if r['skillLv'] != 2], open(p,'w'))"
# simulate refuses the same data instead of aborting mid-run.
"$exe" simulate --runs 1 --hero 1 --map 1 --config-dir "$work/skill_level_gap/config" > "$work/simulate.out" 2>&1
rc=$?
[ $rc -ne 0 ] && grep -q 'heroSkillLv.json: skillLv: key 2 is missing' "$work/simulate.out" ||
  { echo "simulate ran on a skill-level gap (exit $rc)"; cat "$work/simulate.out"; exit 1; }
echo ok
