// Build step of the web page, run by CMake after the program links: makes what lets a player keep
// the page as an app.
// - icons (192 and 512 px, and a maskable 512) drawn from the game's own art: the gem of
//   assets/sprites/diamondIcon.sprite on the cards' night blue (the scene's fade colour);
// - manifest.webmanifest, naming them;
// - sw.js, the service worker, whose cache is named by the hash of every file it keeps, so each
//   build with a change is a new cache and the old one is dropped.
// Usage: node makePageFiles.js ASSETS_DIR BUILD_DIR
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [assetsDir, buildDir] = process.argv.slice(2);
if (!assetsDir || !buildDir) {
  throw new Error('usage: node makePageFiles.js ASSETS_DIR BUILD_DIR');
}

// The files the service worker keeps; the page needs nothing else.
const kProgramFiles = ['index.html', 'page.js', 'orbitra-web.js', 'orbitra-web.wasm', 'orbitra-web.data'];
const kIcons = [
  {file: 'icon-192.png', size: 192, gem: 0.62, purpose: 'any'},
  {file: 'icon-512.png', size: 512, gem: 0.62, purpose: 'any'},
  // A maskable icon may be cut to a circle of 80% of its size: the gem stays well inside it.
  {file: 'icon-maskable-512.png', size: 512, gem: 0.46, purpose: 'maskable'},
];

// --- the game's art --------------------------------------------------------------------------

function fail(file, why) {
  throw new Error(`${file}: ${why}`);
}

function parseColour(file, text) {
  const match = /^rgba\(([^)]*)\)$/.exec(text.trim());
  const parts = match ? match[1].split(',').map(Number) : [];
  if (parts.length !== 4 || parts.some((v) => !(v >= 0 && v <= 1))) {
    fail(file, `not a colour: ${text}`);
  }
  return parts;
}

// The sprite's fields (key = value lines of its [sprite] block).
function readSprite(file) {
  const fields = {};
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const match = /^\s*(\w+)\s*=\s*(.+?)\s*$/.exec(line);
    if (match) {
      fields[match[1]] = match[2];
    }
  }
  if (fields.shape !== '"diamond"') {
    fail(file, 'the icon draws a diamond sprite');
  }
  return {
    top: parseColour(file, fields.fill),
    bottom: parseColour(file, fields.fillBottom || fields.fill),
    outline: parseColour(file, fields.outline || 'rgba(0, 0, 0, 0)'),
    outlineShare: Number(fields.outlineWidth || 0) / 60,
  };
}

// The cards' night blue: the colour the scene fades in from.
function nightBlue(sceneFile) {
  const text = fs.readFileSync(sceneFile, 'utf8');
  const block = /\[object sceneFade[^\]]*\]([\s\S]*?)(?=\n\[object |$)/.exec(text);
  const colour = block && /\n\s*color\s*=\s*(rgba\([^)]*\))/.exec(block[1]);
  if (!colour) {
    fail(sceneFile, 'no sceneFade colour');
  }
  return parseColour(sceneFile, colour[1]);
}

const hex = (c) => '#' + c.slice(0, 3).map((v) => Math.round(v * 255).toString(16).padStart(2, '0')).join('');

// --- drawing ---------------------------------------------------------------------------------

// Signed distance to a rhombus of half size b, as the UI shader draws the diamond sprite.
function rhombus(px, py, bx, by) {
  const x = Math.abs(px);
  const y = Math.abs(py);
  const h = Math.min(1, Math.max(-1, ((bx - 2 * x) * bx - (by - 2 * y) * by) / (bx * bx + by * by)));
  const d = Math.hypot(x - 0.5 * bx * (1 - h), y - 0.5 * by * (1 + h));
  return d * Math.sign(x * by + y * bx - bx * by);
}

const mix = (a, b, t) => a.map((v, i) => v + (b[i] - v) * t);
const clamp01 = (v) => Math.min(1, Math.max(0, v));

// The gem (a diamond 0.8 times as wide as high) centred on the background, `gem` of the height.
function drawIcon(size, gemShare, sprite, background) {
  const pixels = Buffer.alloc(size * size * 4);
  const by = (size * gemShare) / 2;
  const bx = by * 0.8;
  const outline = sprite.outlineShare * 2 * by;
  for (let row = 0; row < size; ++row) {
    for (let column = 0; column < size; ++column) {
      const px = column + 0.5 - size / 2;
      const py = row + 0.5 - size / 2;
      const d = rhombus(px, py, bx, by);
      let fill = mix(sprite.top, sprite.bottom, clamp01(py / (2 * by) + 0.5));
      fill = mix(fill, sprite.outline, clamp01(0.5 + (d + outline)) * (outline > 0 ? sprite.outline[3] : 0));
      const cover = clamp01(0.5 - d) * fill[3];
      const colour = mix(background, fill, cover);
      for (let i = 0; i < 3; ++i) {
        pixels[(row * size + column) * 4 + i] = Math.round(colour[i] * 255);
      }
      pixels[(row * size + column) * 4 + 3] = 255;
    }
  }
  return encodePng(size, size, pixels);
}

// --- PNG -------------------------------------------------------------------------------------

const kCrcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) {
    c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  }
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) {
    c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function encodePng(width, height, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let row = 0; row < height; ++row) {
    rgba.copy(rows, row * (width * 4 + 1) + 1, row * width * 4, (row + 1) * width * 4);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// --- the files -------------------------------------------------------------------------------

function manifest(background) {
  return JSON.stringify({
    name: 'Orbitra',
    short_name: 'Orbitra',
    description: 'A one-finger 3D arcade game.',
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'portrait',
    theme_color: hex(background),
    background_color: hex(background),
    icons: kIcons.map((icon) => ({
      src: icon.file, sizes: `${icon.size}x${icon.size}`, type: 'image/png', purpose: icon.purpose})),
  }, null, 2) + '\n';
}

// The service worker: the whole page cached at install, served from the cache first (a
// navigation gets the cached page), the caches of other builds dropped once it takes over.
function serviceWorker(cacheName, files) {
  return `// The page's service worker, made by makePageFiles.js at build time: every file of the page
// is kept in a cache named by this build's content hash and served from it, so the game opens
// offline; a new build is a new worker with a new cache, and the old caches go on activation.
'use strict';

const kCache = ${JSON.stringify(cacheName)};
const kFiles = ${JSON.stringify(files)};

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('orbitra-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  const lookup = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(lookup, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
`;
}

const sprite = readSprite(path.join(assetsDir, 'sprites', 'diamondIcon.sprite'));
const background = nightBlue(path.join(assetsDir, 'scenes', 'SampleScene.scene'));
for (const icon of kIcons) {
  fs.writeFileSync(path.join(buildDir, icon.file), drawIcon(icon.size, icon.gem, sprite, background));
}
fs.writeFileSync(path.join(buildDir, 'manifest.webmanifest'), manifest(background));

const kept = [...kProgramFiles, 'manifest.webmanifest', ...kIcons.map((icon) => icon.file)];
const hash = crypto.createHash('sha256');
for (const file of kept) {
  hash.update(file).update(fs.readFileSync(path.join(buildDir, file)));
}
const cacheName = 'orbitra-' + hash.digest('hex').slice(0, 16);
fs.writeFileSync(path.join(buildDir, 'sw.js'), serviceWorker(cacheName, kept));
