// Completes the browser build after the link: the page shell, its icons and manifest, and a
// Workbox service worker that precaches every file so the game starts with no network after
// the first visit. Prints each file's size as sent (gzip).
//   node tools/web/finish.mjs OUT_DIR
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { generateSW } from 'workbox-build';

const here = dirname(fileURLToPath(import.meta.url));
const shell = resolve(here, '../../src/platform-web');
const out = resolve(process.argv[2] || '');
if (!process.argv[2] || !existsSync(out)) {
  console.error('usage: node tools/web/finish.mjs OUT_DIR (the folder holding index.js)');
  process.exit(2);
}
for (const f of ['index.js', 'index.wasm', 'index.data']) {
  if (!existsSync(join(out, f))) {
    console.error(`web: ${join(out, f)} is missing: the game's link did not finish`);
    process.exit(1);
  }
}

for (const f of ['index.html', 'shell.js', 'shell.css', 'manifest.webmanifest', 'icon.svg']) {
  copyFileSync(join(shell, f), join(out, f));
}
for (const size of [180, 192, 512]) {
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(out, `icon-${size}.png`),
    join(shell, 'icon.svg')]);
}

const { count, size, warnings } = await generateSW({
  globDirectory: out,
  globPatterns: ['**/*.{html,js,css,wasm,data,png,svg,webmanifest}'],
  globIgnores: ['sw.js', '**/*.map'],
  swDest: join(out, 'sw.js'),
  // The game's code and data are one file each, both far above Workbox's 2 MB default.
  maximumFileSizeToCacheInBytes: 96 * 1024 * 1024,
  inlineWorkboxRuntime: true,
  mode: 'production',
  sourcemap: false,
  cleanupOutdatedCaches: true,
  clientsClaim: true,
  navigateFallback: 'index.html',
});
for (const w of warnings) console.warn('web: service worker: ' + w);
console.log(`web: service worker precaches ${count} files, ${(size / 1048576).toFixed(2)} MB`);

let total = 0;
for (const f of readdirSync(out).sort()) {
  const p = join(out, f);
  if (!statSync(p).isFile()) continue;
  const gz = gzipSync(readFileSync(p), { level: 9 }).length;
  total += gz;
  console.log(`web:   ${f.padEnd(24)} ${String(statSync(p).size).padStart(10)} bytes, ${String(gz).padStart(9)} gzip`);
}
console.log(`web: the page sends ${(total / 1048576).toFixed(2)} MB (gzip)`);
