#!/usr/bin/env node
// Builds DIR/index.html from the tables `simulate --balance --report DIR` wrote there
// (campaign.csv: the balanced campaigns run by run; bands.csv: every band with its figure).
// The charting libraries are copied into DIR/lib, so the page opens offline from the folder.
//   node tools/report/make_report.js DIR
'use strict';
const fs = require('fs');
const path = require('path');

const dir = process.argv[2];
if (!dir) {
  console.error('usage: make_report.js DIR');
  process.exit(2);
}

// Cells split at commas outside double quotes (band names hold commas).
function splitCsv(line) {
  const cells = [];
  let cell = '', quoted = false;
  for (const ch of line) {
    if (ch === '"') quoted = !quoted;
    else if (ch === ',' && !quoted) {
      cells.push(cell);
      cell = '';
    } else cell += ch;
  }
  cells.push(cell);
  return cells;
}

function readCsv(file) {
  const lines = fs.readFileSync(path.join(dir, file), 'utf8').split('\n').filter((l) => l.length);
  const head = splitCsv(lines.shift());
  return lines.map((line) => {
    const cells = splitCsv(line);
    const row = {};
    head.forEach((name, i) => {
      const n = Number(cells[i]);
      row[name] = cells[i] !== '' && Number.isFinite(n) ? n : cells[i];
    });
    return row;
  });
}

const campaign = readCsv('campaign.csv');
const bands = readCsv('bands.csv');

// Per player and map: the runs from the previous map's first clear to this map's.
function firstClears(rows) {
  const byPlayer = new Map();
  for (const r of rows) {
    if (r.outcome !== 'cleared') continue;
    const clears = byPlayer.get(r.player) || new Map();
    if (!clears.has(r.map)) clears.set(r.map, r.run);
    byPlayer.set(r.player, clears);
  }
  const out = [];
  for (const [player, clears] of byPlayer) {
    const maps = [...clears.keys()].sort((a, b) => a - b);
    maps.forEach((map, i) => {
      const from = i === 0 ? 0 : clears.get(maps[i - 1]);
      out.push({player, map: 'map ' + map, runs: clears.get(map) - from});
    });
  }
  return out;
}

// Coins and experience earned (the run's loot) and spent (the balance before, plus the loot,
// less the balance after: free shop goods lower it) per run, per player.
function currencies(rows) {
  const out = [];
  const last = new Map();
  for (const r of rows) {
    const before = last.get(r.player);
    const spentCoin = before ? before.coin + r.coins - r.coin_total : 0;
    const spentExp = before ? before.exp + r.exp - r.exp_total : 0;
    out.push({run: r.run, player: r.player, what: 'coins earned', amount: r.coins});
    out.push({run: r.run, player: r.player, what: 'coins spent', amount: Math.max(0, spentCoin)});
    out.push({run: r.run, player: r.player, what: 'experience earned', amount: r.exp});
    out.push({run: r.run, player: r.player, what: 'experience spent', amount: Math.max(0, spentExp)});
    last.set(r.player, {coin: r.coin_total, exp: r.exp_total});
  }
  return out;
}

const clears = firstClears(campaign);
// Per map: the band 7 of 8 players must fall in (its edges are in the players-inside row's
// name; that row's own low and high count players) and the median with its narrower band.
const runBands = [];
for (const b of bands) {
  const m = /^(map \d+): runs .*\(median\)$/.exec(b.band);
  if (!m || b.has_band !== 1) continue;
  const players = bands.find((p) => p.band.startsWith(m[1] + ': runs ') && / players inside \d+\.\.\d+/.test(p.band));
  const edges = players ? / players inside (\d+)\.\.(\d+)/.exec(players.band) : null;
  runBands.push({map: m[1], low: edges ? Number(edges[1]) : b.low, high: edges ? Number(edges[2]) : b.high,
                 medianLow: b.low, medianHigh: b.high, median: b.figure,
                 inside: players ? players.figure + ' of ' + players.high : ''});
}
const levels = [];
for (const r of campaign) {
  levels.push({run: r.run, player: r.player, what: 'hero level', level: r.hero_level});
  levels.push({run: r.run, player: r.player, what: 'camp levels (sum)', level: r.camp_level});
}
const deaths = campaign.filter((r) => r.outcome === 'died').map((r) => ({map: 'map ' + r.map, layer: r.layer}));

const W = 560;
const runAxis = {field: 'run', type: 'quantitative', axis: {tickMinStep: 1, format: 'd'}};
const charts = [
  {
    id: 'firstClear',
    title: 'Runs to first clear per map (dots: players; grey: the band 7 of 8 players must fall in; ' +
      'outline: the median\'s band; tick: the median)',
    spec: {
      width: W, height: 220,
      layer: [
        {data: {values: runBands}, mark: {type: 'bar', color: '#DDE3F0', size: 28},
         encoding: {x: {field: 'map', type: 'nominal', title: null}, y: {field: 'low', type: 'quantitative'},
                    y2: {field: 'high'}, tooltip: [{field: 'low'}, {field: 'high'}, {field: 'inside', title: 'players inside'}]}},
        {data: {values: runBands}, mark: {type: 'bar', fillOpacity: 0, stroke: '#E07B24', strokeDash: [4, 3], size: 34},
         encoding: {x: {field: 'map', type: 'nominal'}, y: {field: 'medianLow', type: 'quantitative'},
                    y2: {field: 'medianHigh'}}},
        {data: {values: runBands}, mark: {type: 'tick', color: '#E07B24', thickness: 3, size: 30},
         encoding: {x: {field: 'map', type: 'nominal'}, y: {field: 'median', type: 'quantitative'}}},
        {data: {values: clears}, mark: {type: 'circle', size: 70, opacity: 0.8, color: '#4A90E2'},
         encoding: {x: {field: 'map', type: 'nominal'},
                    xOffset: {field: 'player', type: 'nominal'},
                    y: {field: 'runs', type: 'quantitative', title: 'runs'},
                    tooltip: [{field: 'player'}, {field: 'runs'}]}},
      ],
    },
  },
  {
    id: 'layers',
    title: 'Layer reached per run over the campaign (one line per player)',
    spec: {
      width: W, height: 240, data: {values: campaign},
      mark: {type: 'line', point: {size: 12}, strokeWidth: 1.5},
      encoding: {x: runAxis, y: {field: 'layer', type: 'quantitative'},
                 color: {field: 'player', type: 'nominal'}, tooltip: [{field: 'run'}, {field: 'map'}, {field: 'layer'}]},
    },
  },
  {
    id: 'currencies',
    title: 'Coins and experience earned and spent per run (mean over players)',
    spec: {
      width: W, height: 240, data: {values: currencies(campaign)},
      mark: {type: 'line', strokeWidth: 2},
      encoding: {x: runAxis, y: {aggregate: 'mean', field: 'amount', type: 'quantitative', title: 'amount'},
                 color: {field: 'what', type: 'nominal', title: null}},
    },
  },
  {
    id: 'deaths',
    title: 'Layers the hero died on, per map',
    spec: {
      width: W, height: 240, data: {values: deaths},
      mark: {type: 'bar'},
      encoding: {x: {field: 'layer', type: 'ordinal'}, y: {aggregate: 'count', type: 'quantitative', title: 'deaths'},
                 color: {field: 'map', type: 'nominal'}},
    },
  },
  {
    id: 'levels',
    title: 'Hero level and camp levels over the campaign (mean over players)',
    spec: {
      width: W, height: 240, data: {values: levels},
      mark: {type: 'line', strokeWidth: 2},
      encoding: {x: runAxis, y: {aggregate: 'mean', field: 'level', type: 'quantitative', title: 'level'},
                 color: {field: 'what', type: 'nominal', title: null}},
    },
  },
];

const libs = {vega: 'vega/build/vega.min.js', 'vega-lite': 'vega-lite/build/vega-lite.min.js',
              'vega-embed': 'vega-embed/build/vega-embed.min.js'};
fs.mkdirSync(path.join(dir, 'lib'), {recursive: true});
for (const [name, file] of Object.entries(libs))
  fs.copyFileSync(path.join(__dirname, 'node_modules', file), path.join(dir, 'lib', name + '.min.js'));

const esc = (t) => String(t).replace(/&/g, '&amp;').replace(/</g, '&lt;');
// A figure as the balance command prints it: "never" for a goal nobody reached, "-" for nothing measured.
const figure = (b) => (b.figure === 'Infinity' ? 'never' : b.has_band !== 1 && b.figure === -1 ? '-' : esc(Math.round(b.figure * 100) / 100));
const bandRows = bands.map((b) => `<tr class="${b.has_band !== 1 ? '' : b.pass === 1 ? 'pass' : 'fail'}"><td>${esc(b.band)}</td>` +
  `<td>${figure(b)}</td><td>${b.has_band === 1 ? esc(b.low + '–' + b.high) : ''}</td>` +
  `<td>${b.has_band !== 1 ? '' : b.pass === 1 ? 'PASS' : 'FAIL'}</td></tr>`).join('\n');
const html = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Layer Crawl balance report</title>
<script src="lib/vega.min.js"></script>
<script src="lib/vega-lite.min.js"></script>
<script src="lib/vega-embed.min.js"></script>
<style>
body { font-family: sans-serif; margin: 24px; color: #1F2742; }
h2 { font-size: 18px; margin: 28px 0 8px; }
table { border-collapse: collapse; font-size: 14px; }
td, th { border-bottom: 1px solid #DDE3F0; padding: 4px 10px; text-align: left; }
tr.fail td { color: #C83434; font-weight: bold; } tr.pass td:last-child { color: #2E8B57; }
#status.failed { color: #C83434; font-weight: bold; }
</style></head>
<body data-charts="${charts.length}" data-rendered="0">
<h1>Balance report</h1>
<p>${campaign.length} campaign runs of ${new Set(campaign.map((r) => r.player)).size} players (balanced policy).
The numbers are in <a href="campaign.csv">campaign.csv</a> and <a href="bands.csv">bands.csv</a> beside this page.</p>
<p id="status">rendering…</p>
<table><tr><th>band</th><th>figure</th><th>target</th><th></th></tr>
${bandRows}
</table>
${charts.map((c) => `<h2>${esc(c.title)}</h2><div class="chart" id="${c.id}"></div>`).join('\n')}
<script>
const charts = ${JSON.stringify(charts)};
const start = performance.now();
const status = document.getElementById('status');
Promise.all(charts.map((c) => vegaEmbed('#' + c.id, c.spec, {renderer: 'svg', actions: false})))
  .then(() => {
    const ms = performance.now() - start;
    document.body.dataset.rendered = String(charts.length);
    document.body.dataset.renderMs = ms.toFixed(0);
    status.textContent = charts.length + ' charts rendered in ' + ms.toFixed(0) + ' ms';
  })
  .catch((e) => {
    document.body.dataset.error = String(e);
    status.className = 'failed';
    status.textContent = 'a chart did not render: ' + e;
  });
</script>
</body></html>
`;
fs.writeFileSync(path.join(dir, 'index.html'), html);
console.log('report: ' + path.join(dir, 'index.html'));
