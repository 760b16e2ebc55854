// The web build's figures, measured in Debian's chromium headless (ANGLE on Mesa's llvmpipe):
// the download's size gzip-compressed (every file the page and its service worker fetch), the first frame on screen after navigation (on localhost,
// then over a 10 Mbit/s, 40 ms link with the CPU slowed four times), and a run's frames at
// 720 x 1280 (the display's frame interval, and the frame's own work on the main thread).
// Build first (bash scripts/web.sh); run: node bench/web/figures.js [RUNS]
// Side by side with another build (ORBITRA_WEB_BEFORE=FOLDER): each figure for both, the
// navigations alternating between them, so the machine's load falls on both alike.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const h = require('../../tests/web/harness.js');

const kFolder = process.env.ORBITRA_WEB_BUILD || path.join(__dirname, '..', '..', 'build', 'web');
const kBuilds = [...(process.env.ORBITRA_WEB_BEFORE ? [{name: 'before', folder: process.env.ORBITRA_WEB_BEFORE}] : []),
  {name: 'now', folder: kFolder}];
const runs = Number(process.argv[2] || 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) * p)];
const kb = (bytes) => (bytes / 1000).toFixed(1) + ' KB';

// A build from before the app's files (manifest, icons, service worker) is measured without them.
function downloadSize(build) {
  let total = 0;
  for (const file of h.pageFiles.filter((name) => fs.existsSync(path.join(build.folder, name)))) {
    const bytes = fs.readFileSync(path.join(build.folder, file));
    const packed = zlib.gzipSync(bytes, {level: 9}).length;
    total += packed;
    console.log(`  ${build.name}: ${file}: ${kb(bytes.length)}, gzip ${kb(packed)}`);
  }
  console.log(`${build.name}: download, gzip-compressed: ${kb(total)} (target at most 450 KB)`);
}

// Navigation to the first frame on screen, in a fresh context each time (nothing cached), the
// builds in turn. The first round also starts the browser's GPU process: it is not counted.
async function firstFrames(browser, urls, throttled) {
  const times = urls.map(() => []);
  for (let i = -1; i < runs; ++i) {
    for (let b = 0; b < urls.length; ++b) {
      const at = await firstFrame(browser, urls[b], throttled);
      if (i >= 0) {
        times[b].push(at);
      }
    }
  }
  return times;
}

// One navigation to the first frame on screen, in a fresh context (nothing cached).
async function firstFrame(browser, url, throttled) {
  const context = await browser.newContext({viewport: {width: 720, height: 1280}});
  const page = await context.newPage();
  if (throttled) {
    await h.slowPhone(context, page);
  }
  await page.goto(url);
  await page.waitForFunction(() => window.orbitra && window.orbitra.firstFrameAt !== undefined, null,
                             {timeout: 60000});
  const at = await page.evaluate(() => window.orbitra.firstFrameAt);
  await context.close();
  return at;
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
  kBuilds.forEach(downloadSize);
  const servers = await Promise.all(kBuilds.map((build) => h.serve(build.folder)));
  const browser = await h.launch();
  const urls = servers.map((server) => `http://127.0.0.1:${server.address().port}/`);
  const times = (values) => values.map((t) => t.toFixed(0)).join(', ');
  try {
    const local = await firstFrames(browser, urls, false);
    kBuilds.forEach((build, b) => console.log(`${build.name}: first frame after navigation, localhost: median ` +
                                              `${median(local[b]).toFixed(0)} ms (${times(local[b])}; target at most 300 ms)`));
    const slow = await firstFrames(browser, urls, true);
    kBuilds.forEach((build, b) => console.log(`${build.name}: first frame, 10 Mbit/s, 40 ms, CPU x4: median ` +
                                              `${median(slow[b]).toFixed(0)} ms (${times(slow[b])}; target at most 1200 ms)`));
    for (let b = 0; b < kBuilds.length; ++b) {
      const {figures, size} = await runFrames(browser, urls[b]);
      console.log(`${kBuilds[b].name}: a run at ${size[0]}x${size[1]}, ${figures.work.length} frames: frame interval median ` +
                  `${median(figures.intervals).toFixed(1)} ms (90th percentile ${percentile(figures.intervals, 0.9).toFixed(1)} ms), ` +
                  `the frame's own work median ${median(figures.work).toFixed(2)} ms ` +
                  `(90th percentile ${percentile(figures.work, 0.9).toFixed(2)} ms; target under 3 ms)`);
    }
  } finally {
    await browser.close();
    servers.forEach((server) => server.close());
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
