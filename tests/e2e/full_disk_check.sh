#!/bin/sh
# The disk fills up just before a run's settlement (first_run.txt with `disk full` before the
# loot is confirmed): the game shows the save prompt naming the folder and the cause, keeps the
# coins in memory, and the headless run exits non-zero. With `disk free` afterwards the next
# flush (at quit) stores the settled coins; without it they are reported lost. A disk whose
# syncs fail (`disk unsynced`) may or may not have kept them, and that is what is said.
# usage: full_disk_check.sh LAYERCRAWL WORK_DIR FIRST_RUN_SCRIPT
set -u
exe=$1 work=$2 first=$3
rm -rf "$work" && mkdir -p "$work"
for variant in freed full unsynced; do
  data="$work/$variant"
  script="$work/$variant.txt"
  tail="" fault=full cause='磁盘已满'
  [ "$variant" = freed ] && tail="disk free"
  [ "$variant" = unsynced ] && fault=unsynced cause='磁盘没有确认写入'
  # The settlement click, then the prompt, checked through a dump of the screens.
  sed -e "s|^click UIBattleOverResult/bg/btnOk|disk $fault\n&|" \
      -e "s|^expect-text UIMain/top/bar/Coin/textCoin 212|&\nwait 0.5\nexpect-visible UIPromptConfirm/promptItem/btnConfirm\ndump $work/$variant.json\n$tail|" \
      "$first" > "$script"
  "$exe" --headless --seed 1 --data-dir "$data" --script "$script" > "$work/$variant.out" 2>&1
  rc=$?
  grep -v '^\[' "$work/$variant.out"
  [ $rc -eq 3 ] || { echo "$variant: expected exit code 3, got $rc"; exit 1; }
  grep -q "$cause" "$work/$variant.json" || { echo "$variant: the prompt does not name the cause"; exit 1; }
  grep -q "存档文件夹：$data" "$work/$variant.json" || { echo "$variant: the prompt does not name the folder"; exit 1; }
  coin=$(sqlite3 "$data/prefs.sqlite" "select value from prefs where key = 'save_coin'")
  echo "$variant: stored coin $coin"
  if [ "$variant" = freed ]; then
    [ "$coin" = '{"value":212}' ] || { echo "freed: the settled coins were not stored"; exit 1; }
    grep -q 'everything was stored by the end' "$work/$variant.out" || { echo "freed: no report"; exit 1; }
  elif [ "$variant" = unsynced ]; then
    # Whether the unconfirmed write reached the file is up to the disk; either state is whole.
    case "$coin" in '{"value":200}'|'{"value":212}') ;; *) echo "unsynced: the store holds $coin"; exit 1 ;; esac
    grep -q 'the disk did not confirm the last changes, so they may or may not be kept' "$work/$variant.out" || { echo "unsynced: not told as unconfirmed"; exit 1; }
    grep -q 'the last changes are lost' "$work/$variant.out" && { echo "unsynced: told as lost"; exit 1; }
  else
    [ "$coin" = '{"value":200}' ] || { echo "full: the store changed on a full disk"; exit 1; }
    grep -q 'the last changes are lost' "$work/$variant.out" || { echo "full: the loss is not reported"; exit 1; }
  fi
done
echo ok
