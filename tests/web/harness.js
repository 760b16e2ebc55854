// The browser tests' harness: a local server over build/web and Debian's chromium, headless,
// drawing through ANGLE on Mesa's llvmpipe (SwiftShader is several times slower).
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const {after, before} = require('node:test');
const {chromium} = require('playwright-core');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// The page's files: the program's, then the app's (manifest, icons, service worker).
const kPageFiles = new Set(['index.html', 'page.js', 'orbitra-web.js', 'orbitra-web.wasm', 'orbitra-web.data',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'sw.js']);

// Serves the page's files (and nothing else of the build folder) on a free loopback port,
// gzip-compressed when the browser takes that, as a web host serves them.
function serve(folder) {
  const packed = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\//, '') || 'index.html';
    if (!kPageFiles.has(name)) {
      response.writeHead(404).end();
      return;
    }
    const file = path.join(folder, name);
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = {'Content-Type': kTypes[path.extname(name)], 'Cache-Control': 'no-store'};
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        headers['Content-Encoding'] = 'gzip';
        // Packed once per version of the file: a test may change one (a new build).
        const key = name + ':' + fs.statSync(file).mtimeMs + ':' + bytes.length;
        if (!packed.has(key)) {
          packed.set(key, zlib.gzipSync(bytes, {level: 9}));
        }
        bytes = packed.get(key);
      }
      response.writeHead(200, headers);
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The browser's flags: ANGLE on llvmpipe, and names that resolve to nothing but this machine (a
// link the game opens goes nowhere). Chromium will not start as root without its sandbox off.
function browserFlags() {
  const flags = ['--use-gl=angle', '--use-angle=gl-egl', '--ignore-gpu-blocklist',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
  return process.getuid?.() === 0 ? [...flags, '--no-sandbox'] : flags;
}

function launch() {
  return chromium.launch({
    executablePath: process.env.ORBITRA_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: browserFlags(),
  });
}

module.exports = {serve, launch, browserFlags, pageFiles: [...kPageFiles]};

const kArtifacts = path.join(__dirname, '..', '..', 'build', 'web', 'test-artifacts');

// A page of the game in a browser context of its own (its own IndexedDB), once the game runs.
// Console errors and page errors are collected in page.errors; every message in page.messages.
async function openGame(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.messages = [];
  page.on('console', (message) => {
    page.messages.push(message.type() + ': ' + message.text());
    if (message.type() === 'error') {
      page.errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.goto(url);
  await page.evaluate(() => window.orbitra.ready);
  return page;
}

// One script line through orbitra.command; a waiting command's promise is awaited.
function command(page, line) {
  return page.evaluate((text) => window.orbitra.command(text), line);
}

async function getValue(page, scenePath) {
  return JSON.parse(await command(page, 'get ' + scenePath)).value;
}

// Runs frames until the path reads `value`, at most `frames` of them.
async function waitFor(page, scenePath, value, frames) {
  for (let spent = 0; spent < frames; spent += 10) {
    if (JSON.stringify(await getValue(page, scenePath)) === JSON.stringify(value)) {
      return true;
    }
    await command(page, 'frames 10');
  }
  return false;
}

// Where the game draws its picture on a canvas of the given CSS size, as the engine places it: the
// canvas is 720 wide and 1280..1680 high following the page's shape, the 720 x 1280 reference
// area at its centre; beyond 9:21 or wider than 9:16 the picture keeps that bound's shape, centred.
function pictureIn(width, height) {
  const canvasHeight = Math.min(Math.max((720 * height) / width, 1280), 1680);
  const scale = Math.min(width / 720, height / canvasHeight);
  return {
    canvasHeight,
    scale,
    x: (width - 720 * scale) / 2,
    y: (height - canvasHeight * scale) / 2,
  };
}

// Where a point of the reference 720 x 1280 layout is on the page's canvas element, in CSS pixels
// from its top-left corner, wherever the page placed and scaled the picture. `anchor` is the
// height the point's element is anchored at: 0 follows the top edge of a taller canvas, 1 the
// bottom edge, 0.5 stays at the centre.
async function canvasPosition(page, x, y, anchor = 0.5) {
  const box = await page.locator('#canvas').boundingBox();
  const picture = pictureIn(box.width, box.height);
  const fromTop = y + anchor * (picture.canvasHeight - 1280);
  return {x: picture.x + x * picture.scale, y: picture.y + fromTop * picture.scale};
}

// A mouse click at a point of the reference layout (see canvasPosition).
async function clickCanvas(page, x, y, anchor = 0.5) {
  const box = await page.locator('#canvas').boundingBox();
  const at = await canvasPosition(page, x, y, anchor);
  await page.mouse.click(box.x + at.x, box.y + at.y);
}

// Keeps a screenshot of the canvas in the test artifacts and returns the PNG's bytes.
async function shot(page, name) {
  fs.mkdirSync(kArtifacts, {recursive: true});
  return page.locator('#canvas').screenshot({path: path.join(kArtifacts, name)});
}

// What a PNG shows, decoded by the page: its size and how many distinct colours (in steps of 16).
function pictureOf(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      colours.add((pixels[i] >> 4) * 256 + (pixels[i + 1] >> 4) * 16 + (pixels[i + 2] >> 4));
    }
    return {width: bitmap.width, height: bitmap.height, colours: colours.size};
  }, png.toString('base64'));
}

// Each tone as the lowest and highest red, green and blue it takes: near black, near white, and
// the orange of the game's orange buttons (the REPLAY badge).
const kTones = {
  black: {low: [0, 0, 0], high: [10, 10, 10]},
  white: {low: [235, 235, 235], high: [255, 255, 255]},
  orange: {low: [150, 40, 0], high: [255, 150, 60]},
};

// The share of pixels of a tone in each rectangle of a PNG, given as [x, y, width, height] in
// fractions of the picture's size.
function toneShares(page, png, rects, tone) {
  return page.evaluate(
    async ([base64, boxes, {low, high}]) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const inTone = (pixels, i) => [0, 1, 2].every((c) => pixels[i + c] >= low[c] && pixels[i + c] <= high[c]);
      return boxes.map(([x, y, w, h]) => {
        const left = Math.floor(x * bitmap.width);
        const top = Math.floor(y * bitmap.height);
        const width = Math.max(1, Math.floor(w * bitmap.width));
        const height = Math.max(1, Math.floor(h * bitmap.height));
        const pixels = context.getImageData(left, top, width, height).data;
        let count = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          count += inTone(pixels, i) ? 1 : 0;
        }
        return count / (width * height);
      });
    },
    [png.toString('base64'), rects, kTones[tone]],
  );
}

// A phone on a slow link, as the figures measure it: 10 Mbit/s with 40 ms of latency, its CPU 4 times slower.
async function slowPhone(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8});
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
}

module.exports.openGame = openGame;
module.exports.command = command;
module.exports.getValue = getValue;
module.exports.waitFor = waitFor;
module.exports.pictureIn = pictureIn;
module.exports.canvasPosition = canvasPosition;
module.exports.clickCanvas = clickCanvas;
module.exports.shot = shot;
module.exports.pictureOf = pictureOf;
module.exports.toneShares = toneShares;
module.exports.slowPhone = slowPhone;

// The server over build/web and the browser a test file's tests share: started before its first
// test, closed after its last; `use` is handed them ({browser, url}) once they are up.
function serveBuildToBrowser(use) {
  let server;
  let browser;
  before(async () => {
    server = await serve(path.join(__dirname, '..', '..', 'build', 'web'));
    browser = await launch();
    use({browser, url: `http://127.0.0.1:${server.address().port}/`});
  });
  after(async () => {
    await browser.close();
    server.close();
  });
}

// A phone-sized portrait page with the device pixel ratio a phone has, in a context of its own.
function phone(browser, options = {}) {
  return browser.newContext({viewport: {width: 390, height: 780}, deviceScaleFactor: 2, hasTouch: true, ...options});
}

module.exports.serveBuildToBrowser = serveBuildToBrowser;
module.exports.phone = phone;
