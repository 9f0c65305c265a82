#!/bin/sh
# The balance report of a small sample opens in headless Chromium from its folder and every
# chart renders; the same check fails on a page whose chart cannot render.
# usage: balance_report_check.sh LAYERCRAWL WORK_DIR SOURCE_DIR
set -u
exe=$1 work=$2 src=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "$1"; exit 1; }
command -v chromium >/dev/null || fail "chromium is missing (scripts/setup installs it)"
[ -d "$src/tools/report/node_modules/vega-lite" ] || fail "the charting libraries are missing (scripts/setup)"

"$exe" simulate --balance --players 2 --runs 3 --maps 1 --seed 1 --report "$work/report" > "$work/balance.out" 2>&1
[ -s "$work/report/campaign.csv" ] && [ -s "$work/report/bands.csv" ] || fail "no report tables: $(cat "$work/balance.out")"
node "$src/tools/report/make_report.js" "$work/report" || fail "the page was not made"

# Prints the page's body tag after the scripts ran, offline (no network in the sandbox anyway).
rendered() {  # page
  chromium --headless --no-sandbox --disable-gpu --no-first-run --user-data-dir="$work/profile" \
    --virtual-time-budget=20000 --dump-dom "file://$1" 2>/dev/null > "$work/dom.html"
  grep -o '<body[^>]*>' "$work/dom.html"
}
charts_ok() {  # page: every chart drew its marks and none reported an error
  body=$(rendered "$1")
  n=$(echo "$body" | sed -n 's/.*data-charts="\([0-9]*\)".*/\1/p')
  [ -n "$n" ] && [ "$n" -gt 0 ] || return 1
  echo "$body" | grep -q "data-rendered=\"$n\"" || return 1
  echo "$body" | grep -q 'data-error' && return 1
  [ "$(grep -o 'class="chart[^"]*"[^>]*><div[^>]*><svg' "$work/dom.html" | wc -l)" -eq "$n" ] ||
    [ "$(grep -o '<svg[^>]*class="marks"' "$work/dom.html" | wc -l)" -ge "$n" ] || return 1
  echo "$body" | sed -n 's/.*data-render-ms="\([0-9]*\)".*/rendered in \1 ms/p'
}
charts_ok "$work/report/index.html" || fail "a chart of the report did not render: $(grep -o 'id="status"[^<]*' "$work/dom.html")"
# A chart with a mark Vega-Lite does not know must be caught by the same check.
mkdir -p "$work/broken" && cp -r "$work/report/." "$work/broken/"
sed -i 's/"type":"line"/"type":"no-such-mark"/' "$work/broken/index.html"
charts_ok "$work/broken/index.html" && fail "the check passed a page whose chart cannot render"
echo "balance report renders offline"
