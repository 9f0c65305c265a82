// The browser build played in Debian's Chromium, as a phone would: the first screen, the lobby,
// a battle and a fight started by a touch drag, compared with the desktop game's headless
// pictures of the same screens; a reload keeps the profile, a second tab is refused, the page
// loads nothing from elsewhere and starts offline after the first visit. Prints the timings,
// the fight's frame rate, the still lobby's CPU and the download sizes.
//   node tools/web/browser-test.mjs --web build/web --game build/release/src/layercrawl [--out DIR]
import { spawnSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import pixelmatch from 'pixelmatch';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const web = resolve(args.web || 'build/web');
const game = resolve(args.game || 'build/release/src/layercrawl');
const out = resolve(args.out || mkdtempSync(join(tmpdir(), 'lc-web-test-')));
const chromiumPath = args.chromium || process.env.LC_CHROMIUM || '/usr/bin/chromium';
mkdirSync(out, { recursive: true });

// A phone: 390 x 844 CSS pixels at twice the density, touch only.
const PHONE = { width: 390, height: 844, scale: 2 };
const PIXELS = { width: PHONE.width * PHONE.scale, height: PHONE.height * PHONE.scale };
// Budgets of the page: sizes as sent (gzip), checked; times in seconds, measured.
const BUDGET = { wasm: 3 * 1048576, data: 5 * 1048576, total: 8 * 1048576, firstFrame: 1.5, firstLobby: 6.0 };
// Two pictures of one screen match when at most this share of pixels differ by more than
// pixelmatch's colour threshold. WebGL (SwiftShader) and SDL's software renderer filter the
// scaled atlases and glyphs a little differently at edges, and a motion or a blinking caret may
// be caught a frame apart: measured differences are around 1 %, while a missing text, a wrong
// screen or a shifted layout differs over a tenth of the picture or more.
const PIXEL_THRESHOLD = 0.15;
const MAX_DIFFERENT = 0.04;

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}
// Speed is measured and reported against its budget, never a pass or a fail: a loaded machine
// is slower without the game being wrong.
function measure(what, detail, withinBudget) {
  console.log(`measure ${what}: ${detail}${withinBudget === undefined ? '' : withinBudget ? ' (within budget)' : ' (OVER BUDGET)'}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// --- the page's server (loopback only) ---------------------------------------------------------
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
  '.data': 'application/octet-stream', '.json': 'application/json' };
let online = true;
const server = createServer((req, res) => {
  if (!online) { res.destroy(); return; }
  const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^([/\\])+/, '');
  let file = join(web, path || 'index.html');
  if (!file.startsWith(web + sep) && file !== web) { res.writeHead(403).end(); return; }
  if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
  if (!existsSync(file)) { res.writeHead(404).end(); return; }
  res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
  createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const origin = `http://127.0.0.1:${server.address().port}`;
console.log(`web test: serving ${web} at ${origin}/`);

// --- the desktop's pictures and node positions of the same screens ------------------------------
const desktop = join(out, 'desktop');
rmSync(desktop, { recursive: true, force: true });
mkdirSync(desktop, { recursive: true });
const steps = {
  first: 'wait 4.4',
  lobby: 'click UIGameMainBg/btnEnterGame\nwait 1',
  battle: 'click UIMain/center/btnStartGame\nwait 2.5\nclick UIPromptConfirm/promptItem/btnConfirm\nwait 1',
};
let script = '';
for (const [name, step] of Object.entries(steps)) {
  script += `${step}\nshot ${join(desktop, name + '.png')}\ndump ${join(desktop, name + '.json')}\n`;
}
writeFileSync(join(desktop, 'walk.txt'), script + 'quit\n');
const run = spawnSync(game, ['--headless', '--seed', '1', '--screen', `${PIXELS.width}x${PIXELS.height}`,
  '--data-dir', join(desktop, 'data'), '--script', join(desktop, 'walk.txt')],
{ env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
if (!check(run.status === 0, 'the desktop game walks the same screens headless', run.status === 0 ? '' : run.stderr.slice(-400))) process.exit(1);

// The gift-code screen, from a new player's lobby: the code typed, the award shown.
const giftSteps = [
  'wait 4.4', 'click UIGameMainBg/btnEnterGame', 'wait 1', 'click UIMain/center/btnOpenShop', 'wait 1',
  `dump ${join(desktop, 'shop.json')}`, 'click UIMain/centerViewParent/UIShop/btnOpenCDKey', 'wait 1',
  `dump ${join(desktop, 'cdkey.json')}`, 'type UICDKey/bg/inputField_CDKey xinshou666', 'click UICDKey/bg/btnConfirm',
  'wait 1', `shot ${join(desktop, 'award.png')}`, 'quit'];
writeFileSync(join(desktop, 'gift.txt'), giftSteps.join('\n') + '\n');
const giftRun = spawnSync(game, ['--headless', '--seed', '1', '--screen', `${PIXELS.width}x${PIXELS.height}`,
  '--data-dir', join(desktop, 'gift-data'), '--script', join(desktop, 'gift.txt')],
{ env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
if (!check(giftRun.status === 0, 'the desktop game redeems a gift code headless', giftRun.status === 0 ? '' : giftRun.stderr.slice(-400))) process.exit(1);

// The backups screen, from a new player's lobby through the settings.
const backupSteps = [
  'wait 4.4', 'click UIGameMainBg/btnEnterGame', 'wait 1', `dump ${join(desktop, 'lobby-backups.json')}`,
  'click UIMain/center/btnOpenSetting', 'wait 1', `dump ${join(desktop, 'settings.json')}`,
  'click UIMainSetting/bg/btnBackups', 'wait 1', `dump ${join(desktop, 'backups.json')}`, 'quit'];
writeFileSync(join(desktop, 'backups.txt'), backupSteps.join('\n') + '\n');
const backupRun = spawnSync(game, ['--headless', '--seed', '1', '--screen', `${PIXELS.width}x${PIXELS.height}`,
  '--data-dir', join(desktop, 'backups-data'), '--script', join(desktop, 'backups.txt')],
{ env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
if (!check(backupRun.status === 0, 'the desktop game opens the backups screen headless', backupRun.status === 0 ? '' : backupRun.stderr.slice(-400))) process.exit(1);

// The centre of a node, in the page's CSS pixels. Screens stretch over the whole canvas, whose
// rectangle (canvas units, y up) is the first screen's.
function nodeCentre(dumpName, path) {
  const dump = JSON.parse(readFileSync(join(desktop, dumpName + '.json'), 'utf8'));
  const canvas = dump.screens[0].rect;
  let found = null;
  const walk = (n) => { if (n.scriptPath === path) found = n; else n.children.forEach(walk); };
  dump.screens.forEach(walk);
  if (!found) throw new Error(`${path} is not on the ${dumpName} screen`);
  const r = found.rect;
  return {
    x: ((r.x + r.w / 2 - canvas.x) / canvas.w) * PHONE.width,
    y: ((canvas.y + canvas.h - (r.y + r.h / 2)) / canvas.h) * PHONE.height,
  };
}

function readPng(file) {
  return PNG.sync.read(readFileSync(file));
}

// The share of pixels that differ between the browser's picture and the desktop's.
function difference(name, browserPng) {
  const a = readPng(join(desktop, name + '.png'));
  const b = PNG.sync.read(browserPng);
  if (a.width !== b.width || a.height !== b.height) return { share: 1, why: `${b.width}x${b.height} vs ${a.width}x${a.height}` };
  const diff = new PNG({ width: a.width, height: a.height });
  const n = pixelmatch(a.data, b.data, diff.data, a.width, a.height, { threshold: PIXEL_THRESHOLD });
  writeFileSync(join(out, name + '-diff.png'), PNG.sync.write(diff));
  return { share: n / (a.width * a.height) };
}

// --- the browser --------------------------------------------------------------------------------
const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--disable-quic',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'],
});
const context = await browser.newContext({
  viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.scale,
  isMobile: true, hasTouch: true, locale: 'zh-CN',
});

// Before any page script: the time of the first draw, the draws of each animation frame, and
// whatever the page's security policy refused.
await context.addInitScript(() => {
  const state = { firstDraw: 0, frames: [], work: [], drew: false, violations: [] };
  window.__lc = state;
  const mark = () => { if (!state.firstDraw) state.firstDraw = performance.now(); state.drew = true; };
  for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext, window.CanvasRenderingContext2D]) {
    if (!proto) continue;
    for (const name of ['drawArrays', 'drawElements', 'putImageData', 'drawImage']) {
      const original = proto.prototype[name];
      if (!original) continue;
      proto.prototype[name] = function (...a) { mark(); return original.apply(this, a); };
    }
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((t) => {
    state.drew = false;
    const start = performance.now();
    cb(t);
    if (state.drew) {
      const end = performance.now();
      state.frames.push(end);
      state.work.push(end - start);
    }
  });
  document.addEventListener('securitypolicyviolation', (e) => state.violations.push(e.violatedDirective + ' ' + e.blockedURI));
});

const logs = [];
const foreign = [];
function watch(page, tag) {
  page.on('console', (m) => logs.push({ tag, text: m.text() }));
  page.on('pageerror', (e) => logs.push({ tag, text: 'page error: ' + e.message }));
  page.on('request', (r) => {
    const u = r.url();
    if (!u.startsWith(origin + '/') && !u.startsWith('data:') && !u.startsWith('blob:')) foreign.push(u);
  });
}

const page = await context.newPage();
watch(page, 'first');
const cdp = await context.newCDPSession(page);

async function shot(name) {
  const png = await page.screenshot({ type: 'png' });
  writeFileSync(join(out, name + '-browser.png'), png);
  return png;
}
async function tap(dumpName, path) {
  const p = nodeCentre(dumpName, path);
  await page.touchscreen.tap(p.x, p.y);
}
// A finger pressed on one node, moved in steps and lifted on another.
async function touchDrag(dumpName, from, to, steps = 12) {
  const a = nodeCentre(dumpName, from);
  const b = nodeCentre(dumpName, to);
  const point = (t) => [{ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) });
  for (let i = 1; i <= steps; i++) {
    await sleep(16);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(i / steps) });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
async function waitFirstDraw(p, seconds = 40) {
  await p.waitForFunction(() => window.__lc && window.__lc.firstDraw > 0, null, { timeout: seconds * 1000 });
  return p.evaluate(() => window.__lc.firstDraw / 1000);
}

// The splash advert has closed (the advert network shows it on its own time; no wait past 20 s).
const splashClosed = () =>
  page.waitForEvent('console', { predicate: (m) => /SplashAdUnit\[\d+\] closed/.test(m.text()), timeout: 20000 })
    .catch(() => {});
// From a fresh page load into the lobby, as a player taps through.
const enterLobby = async () => {
  await splashClosed();
  await sleep(1000);
  await tap('first', 'UIGameMainBg/btnEnterGame');
  await sleep(1000);
};
// The lobby's settings, then the backups screen.
const openBackups = async () => {
  await tap('lobby-backups', 'UIMain/center/btnOpenSetting');
  await sleep(1000);
  await tap('settings', 'UIMainSetting/bg/btnBackups');
  await sleep(1000);
};

// First visit: the first frame, then the entry screen past the splash advert.
await page.goto(origin + '/?seed=1');
const firstFrame = await waitFirstDraw(page);
measure('first frame after navigation', `${firstFrame.toFixed(2)} s (budget ${BUDGET.firstFrame})`, firstFrame <= BUDGET.firstFrame);
// The entry screen comes once the splash advert has closed (the advert network loads it on its
// own time, so the screen may show bare for a moment first).
await splashClosed();
let firstLobby = null;
let firstDiff = null;
for (const started = Date.now(); Date.now() - started < 15000; await sleep(100)) {
  const png = await shot('first');
  firstDiff = difference('first', png);
  if (firstDiff.share <= MAX_DIFFERENT) {
    firstLobby = await page.evaluate(() => performance.now() / 1000);
    break;
  }
}
if (firstLobby !== null) {
  measure('first lobby frame (the entry screen after the splash advert)', `${firstLobby.toFixed(2)} s (budget ${BUDGET.firstLobby})`,
    firstLobby <= BUDGET.firstLobby);
}
check(firstDiff.share <= MAX_DIFFERENT, 'first screen looks as on the desktop', `${(firstDiff.share * 100).toFixed(2)} % of pixels differ`);

await tap('first', 'UIGameMainBg/btnEnterGame');
await sleep(1000);
const lobbyDiff = difference('lobby', await shot('lobby'));
check(lobbyDiff.share <= MAX_DIFFERENT, 'lobby looks as on the desktop', `${(lobbyDiff.share * 100).toFixed(2)} % of pixels differ`);

// A still lobby: the renderer process's CPU over five seconds.
const browserCdp = await browser.newBrowserCDPSession();
async function rendererCpu() {
  const info = await browserCdp.send('SystemInfo.getProcessInfo');
  return info.processInfo.filter((p) => p.type === 'renderer').reduce((s, p) => s + p.cpuTime, 0);
}
await sleep(2000);
const cpu0 = await rendererCpu();
await sleep(5000);
const stillCores = (await rendererCpu() - cpu0) / 5;
measure('renderer CPU of a still lobby', `${stillCores.toFixed(3)} of a core (budget 0.1)`, stillCores < 0.1);

// The new player's hint comes 2 s of game time after the battle opens; the page's clock starts
// once the battle screen is built, a moment later than the headless game's.
await tap('lobby', 'UIMain/center/btnStartGame');
await sleep(4000);
await tap('battle', 'UIPromptConfirm/promptItem/btnConfirm');
await sleep(1000);
const battlePng = await shot('battle');
const battleDiff = difference('battle', battlePng);
check(battleDiff.share <= MAX_DIFFERENT, 'battle looks as on the desktop', `${(battleDiff.share * 100).toFixed(2)} % of pixels differ`);

// The hero dragged onto the monster beside it: the fight runs; its frames are timed.
const before = PNG.sync.read(battlePng);
await touchDrag('battle', 'UIBattle/battleGrids/imgPlayerHero', 'UIBattle/battleGrids/battleGridParent/grid_0_0');
await sleep(500);
await page.evaluate(() => { window.__lc.frames = []; window.__lc.work = []; });
await sleep(5000);
const frames = await page.evaluate(() => window.__lc.frames);
// The game's own share of a frame (its code and the WebGL calls it makes), apart from what the
// browser then spends drawing: tells a slow game from a slow machine.
const work = (await page.evaluate(() => window.__lc.work)).sort((x, y) => x - y);
const afterDrag = PNG.sync.read(await shot('fight'));
const moved = pixelmatch(before.data, afterDrag.data, null, before.width, before.height, { threshold: PIXEL_THRESHOLD }) / (before.width * before.height);
check(moved > 0.01, 'a touch drag of the hero starts a fight', `${(moved * 100).toFixed(1)} % of the picture changed`);
const intervals = frames.slice(1).map((t, i) => t - frames[i]).sort((x, y) => x - y);
const span = frames.length > 1 ? (frames[frames.length - 1] - frames[0]) / 1000 : 0;
const fps = span > 0 ? (frames.length - 1) / span : 0;
const p99 = intervals.length ? intervals[Math.min(intervals.length - 1, Math.floor(intervals.length * 0.99))] : Infinity;
measure('frame rate of a fight', `${fps.toFixed(1)} fps over ${span.toFixed(1)} s (budget 60)`, fps >= 58);
measure('p99 frame interval of a fight', `${p99.toFixed(1)} ms (budget under 20)`, p99 < 20);
const at = (sorted, q) => (sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))] : 0);
measure('the game\'s own time in a fight frame', `median ${at(work, 0.5).toFixed(2)} ms, p99 ${at(work, 0.99).toFixed(2)} ms`);

// A reload keeps the profile: the new player is made once, on the first visit only.
await page.reload();
await waitFirstDraw(page);
await sleep(3000);
const newPlayer = logs.filter((l) => l.text.includes('new player data made')).length;
check(newPlayer === 1, 'a reload keeps the profile', `the new-player line was logged ${newPlayer} times`);

// A second tab of the game on the same origin is refused with a message; the first plays on.
const second = await context.newPage();
watch(second, 'second');
await second.goto(origin + '/');
const refused = await second.waitForSelector('#message:not([hidden])', { timeout: 40000 }).then(() => true, () => false);
const refusal = refused ? await second.textContent('#message') : '';
check(refused && refusal.trim().length > 0, 'a second tab is refused with a message', refusal.trim().replace(/\s+/g, ' ').slice(0, 120));
await second.close();

// The gift code typed on the phone's keyboard: a tap on the game's field puts the page's input
// over it with the focus; what is typed there reaches the game, which redeems the code.
await enterLobby();
await tap('shop', 'UIMain/center/btnOpenShop');
await sleep(1000);
await tap('shop', 'UIMain/centerViewParent/UIShop/btnOpenCDKey');
await sleep(1000);
await tap('cdkey', 'UICDKey/bg/inputField_CDKey');
await sleep(500);
const overlay = await page.evaluate(() => {
  const f = document.getElementById('text-field');
  return { shown: !f.hidden, focused: document.activeElement === f, left: f.getBoundingClientRect().left, top: f.getBoundingClientRect().top };
});
const fieldAt = nodeCentre('cdkey', 'UICDKey/bg/inputField_CDKey');
check(overlay.shown && overlay.focused, 'a tap on the gift-code field focuses the page\'s input (the phone keyboard)',
  `shown ${overlay.shown}, focused ${overlay.focused}, at ${Math.round(overlay.left)},${Math.round(overlay.top)} for a field centred at ${Math.round(fieldAt.x)},${Math.round(fieldAt.y)}`);
await page.keyboard.type('xinshou666', { delay: 30 });
await sleep(500);
await tap('cdkey', 'UICDKey/bg/btnConfirm');
await sleep(1500);
const awardDiff = difference('award', await shot('award'));
check(awardDiff.share <= MAX_DIFFERENT, 'the typed gift code is redeemed as on the desktop', `${(awardDiff.share * 100).toFixed(2)} % of pixels differ`);
const hidden = await page.evaluate(() => document.getElementById('text-field').hidden);
check(hidden, 'the page\'s input goes away when the field is left');

// Moving the profile out and back in: the export is downloaded, the import file comes from the
// page's file picker, the transfer code goes through the browser's clipboard. Each import asks
// first (its question covers the screen).
await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
await page.reload();
await enterLobby();
await openBackups();
const downloading = page.waitForEvent('download', { timeout: 10000 }).catch(() => null);
await tap('backups', 'UIBackups/bg/btnExport');
const download = await downloading;
const exported = join(out, 'exported.json');
let exportedBody = null;
if (download) {
  await download.saveAs(exported);
  try { exportedBody = JSON.parse(readFileSync(exported, 'utf8')); } catch { exportedBody = null; }
}
check(download && /^layercrawl-profile-[0-9-]+\.json$/.test(download.suggestedFilename()) && exportedBody,
  'export downloads the profile file', download ? download.suggestedFilename() : 'no download');
await sleep(500);
// How much of the picture an action changed: the import's question darkens the whole screen
// behind its panel (measured: 17 %), while a status line alone changes under 2 %.
async function askedAfter(action) {
  const before = PNG.sync.read(await shot('backups'));
  await action();
  await sleep(1500);
  const after = PNG.sync.read(await shot('import-question'));
  const changed = pixelmatch(before.data, after.data, null, before.width, before.height, { threshold: PIXEL_THRESHOLD }) /
    (before.width * before.height);
  return changed;
}
const picked = await askedAfter(async () => {
  const choosing = page.waitForEvent('filechooser', { timeout: 10000 }).catch(() => null);
  await tap('backups', 'UIBackups/bg/btnImport');
  const chooser = await choosing;
  if (chooser && download) await chooser.setFiles(exported);
});
check(picked > 0.08, 'import takes the file from the page\'s file picker and asks', `${(picked * 100).toFixed(1)} % of the picture changed`);
await page.reload();
await enterLobby();
await openBackups();
await page.evaluate(() => navigator.clipboard.writeText('').catch(() => {}));
await tap('backups', 'UIBackups/bg/btnCopyCode');
await sleep(500);
const code = await page.evaluate(() => navigator.clipboard.readText().catch(() => ''));
check(code.startsWith('LAYERCRAWL-PROFILE-1'), 'the transfer code is copied to the browser\'s clipboard', code.replace(/\s+/g, ' ').slice(0, 32));
const pasted = await askedAfter(() => tap('backups', 'UIBackups/bg/btnPasteCode'));
check(pasted > 0.08, 'the pasted transfer code from the browser\'s clipboard asks to import', `${(pasted * 100).toFixed(1)} % of the picture changed`);

// Offline after the first visit: the service worker serves the whole game.
const controlled = await page.evaluate(async () => {
  const r = await navigator.serviceWorker.ready;
  return Boolean(r.active);
});
check(controlled, 'the service worker is active after the first visit');
await page.close();
online = false;
await context.setOffline(true);
const offline = await context.newPage();
watch(offline, 'offline');
const offlineStart = await offline.goto(origin + '/').then(() => waitFirstDraw(offline).then(() => true), () => false).catch(() => false);
check(offlineStart, 'the game starts with no network after the first visit');
await offline.close();
await context.setOffline(false);
online = true;

// Opened as a file the page says what to do instead of failing silently.
const filePage = await context.newPage();
await filePage.goto(pathToFileURL(join(web, 'index.html')).href);
const fileMessage = await filePage.waitForSelector('#message:not([hidden])', { timeout: 5000 }).then(() => filePage.textContent('#message'), () => '');
check(fileMessage.length > 0, 'a page opened from file:// shows a message', fileMessage.replace(/\s+/g, ' ').slice(0, 80));
await filePage.close();

// Nothing from another origin, nothing the security policy refused.
const violations = [];
for (const p of context.pages()) violations.push(...(await p.evaluate(() => window.__lc.violations).catch(() => [])));
check(foreign.length === 0, 'nothing is loaded from another origin', foreign.slice(0, 3).join(' '));
check(violations.length === 0, 'the Content-Security-Policy refuses nothing the game does', violations.slice(0, 3).join('; '));
const errors = logs.filter((l) => l.text.startsWith('page error:'));
check(errors.length === 0, 'no script error on the page', errors.slice(0, 2).map((e) => e.text).join(' | '));

await browser.close();
server.close();

// Download sizes as sent.
const gz = (f) => gzipSync(readFileSync(join(web, f)), { level: 9 }).length;
const mb = (n) => (n / 1048576).toFixed(2) + ' MB';
let total = 0;
for (const f of ['index.html', 'shell.js', 'shell.css', 'index.js', 'index.wasm', 'index.data', 'sw.js', 'manifest.webmanifest', 'icon-192.png']) {
  if (existsSync(join(web, f))) total += gz(f);
}
check(gz('index.wasm') <= BUDGET.wasm, 'index.wasm (gzip)', `${mb(gz('index.wasm'))} (at most ${mb(BUDGET.wasm)})`);
check(gz('index.data') <= BUDGET.data, 'the game data (gzip)', `${mb(gz('index.data'))} (at most ${mb(BUDGET.data)})`);
check(total <= BUDGET.total, 'the whole first visit (gzip)', `${mb(total)} (at most ${mb(BUDGET.total)})`);
writeFileSync(join(out, 'console.txt'), logs.map((l) => `[${l.tag}] ${l.text}`).join('\n') + '\n');
console.log(`web test: pictures and the console in ${out}`);
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
