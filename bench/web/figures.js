// The web build's figures, measured in Debian's chromium headless (ANGLE on Mesa's llvmpipe):
// the download's size gzip-compressed (every file the page and its service worker fetch), the first frame on screen after navigation (on localhost,
// then over a 10 Mbit/s, 40 ms link with the CPU slowed four times), and a run's frames at
// 720 x 1280 (the display's frame interval, and the frame's own work on the main thread).
// Build first (bash scripts/web.sh); run: node bench/web/figures.js [RUNS]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const h = require('../../tests/web/harness.js');

const kFolder = process.env.ORBITRA_WEB_BUILD || path.join(__dirname, '..', '..', 'build', 'web');
// A build from before the app's files (manifest, icons, service worker) is measured without them.
const kFiles = h.pageFiles.filter((file) => fs.existsSync(path.join(kFolder, file)));
const runs = Number(process.argv[2] || 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];
const kb = (bytes) => (bytes / 1000).toFixed(1) + ' KB';

function downloadSize() {
  let total = 0;
  for (const file of kFiles) {
    const bytes = fs.readFileSync(path.join(kFolder, file));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    total += packed;
    console.log(`  ${file}: ${kb(bytes.length)}, gzip ${kb(packed)}`);
  }
  console.log(`download, gzip-compressed: ${kb(total)} (target at most 450 KB)`);
}

// Navigation to the first frame on screen, in a fresh context each time (nothing cached). The
// first navigation of a browser also starts its GPU process: it is run once and not counted.
async function firstFrame(browser, url, throttled) {
  const times = [];
  for (let i = -1; i < runs; ++i) {
    const context = await browser.newContext({viewport: {width: 720, height: 1280}});
    const page = await context.newPage();
    if (throttled) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8});
      await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    }
    await page.goto(url);
    await page.waitForFunction(() => window.orbitra && window.orbitra.firstFrameAt !== undefined, null,
                               {timeout: 60000});
    const at = await page.evaluate(() => window.orbitra.firstFrameAt);
    if (i >= 0) {
      times.push(at);
    }
    await context.close();
  }
  return times;
}

// Every animation frame's callback timed: the interval between frames, and the work done in it.
function timeAnimationFrames() {
  const native = window.requestAnimationFrame.bind(window);
  window.frameFigures = {intervals: [], work: [], last: 0, on: false};
  window.requestAnimationFrame = (callback) => native((now) => {
    const f = window.frameFigures;
    const start = performance.now();
    callback(now);
    if (f.on) {
      f.work.push(performance.now() - start);
      if (f.last) {
        f.intervals.push(now - f.last);
      }
    }
    f.last = now;
  });
}

async function runFrames(browser, url) {
  const context = await browser.newContext({viewport: {width: 720, height: 1280}, deviceScaleFactor: 1});
  await context.addInitScript(timeAnimationFrames);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  // The body passes through the hurdles, so the run goes on for the whole measure.
  await h.command(page, 'set @player0.isTrigger true');
  await h.command(page, 'tap');
  await h.command(page, 'seconds 3');
  await page.evaluate(() => (window.frameFigures.on = true));
  await h.command(page, 'seconds 10');
  const figures = await page.evaluate(() => window.frameFigures);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await context.close();
  return {figures, size};
}

(async () => {
  downloadSize();
  const server = await h.serve(kFolder);
  const browser = await h.launch();
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const local = await firstFrame(browser, url, false);
    console.log(`first frame after navigation, localhost: median ${median(local).toFixed(0)} ms ` +
                `(${local.map((t) => t.toFixed(0)).join(', ')}; target at most 300 ms)`);
    const slow = await firstFrame(browser, url, true);
    console.log(`first frame, 10 Mbit/s, 40 ms, CPU x4: median ${median(slow).toFixed(0)} ms ` +
                `(${slow.map((t) => t.toFixed(0)).join(', ')}; target at most 1200 ms)`);
    const {figures, size} = await runFrames(browser, url);
    console.log(`a run at ${size[0]}x${size[1]}, ${figures.work.length} frames: frame interval median ` +
                `${median(figures.intervals).toFixed(1)} ms (90th percentile ${percentile(figures.intervals, 0.9).toFixed(1)} ms), ` +
                `the frame's own work median ${median(figures.work).toFixed(2)} ms ` +
                `(90th percentile ${percentile(figures.work, 0.9).toFixed(2)} ms; target under 3 ms)`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
