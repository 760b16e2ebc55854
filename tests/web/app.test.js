// The page as an app a player keeps: its manifest and icons, the service worker that opens it
// offline and takes a new build cleanly, the splash while it loads, the notice for a sideways
// phone and the clean goodbye. Screenshots: build/web/test-artifacts/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');

const kBuild = path.join(__dirname, '..', '..', 'build', 'web');
const kArtifacts = path.join(kBuild, 'test-artifacts');
const kEndlessButton = [520, 979, 1];
const kSoundSwitch = [643, 75, 0];
const kOpenRoad = [360, 960, 0.5];
const kExitYes = [230, 719, 0.5];

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

// The page once its service worker controls it (its files all cached). Polled in the page, as the
// worker may take control between a check and a listener added after it.
async function controlledPage(context, address) {
  const page = await h.openGame(context, address);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 20000});
  return page;
}

test('the manifest names the game, portrait, in night blue, with icons the browser can decode', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const manifest = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of manifest.icons) {
      const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
      icons.push({sizes: icon.sizes, purpose: icon.purpose, decoded: `${bitmap.width}x${bitmap.height}`});
    }
    return {manifest, icons, theme: document.querySelector('meta[name=theme-color]').content};
  });
  const m = found.manifest;
  assert.equal(m.name, 'Orbitra');
  assert.equal(m.short_name, 'Orbitra');
  assert.equal(m.orientation, 'portrait');
  assert.ok(['standalone', 'fullscreen'].includes(m.display), m.display);
  assert.equal(m.theme_color, '#121429');
  assert.equal(m.background_color, '#121429');
  assert.equal(found.theme, '#121429');
  assert.deepEqual(found.icons, [
    {sizes: '192x192', purpose: 'any', decoded: '192x192'},
    {sizes: '512x512', purpose: 'any', decoded: '512x512'},
    {sizes: '512x512', purpose: 'maskable', decoded: '512x512'},
  ]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('offline, a reload opens the game with its stored progress', async () => {
  const context = await h.phone(browser);
  const page = await controlledPage(context, url);
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 5');
  await page.evaluate(() => window.orbitra.storageFlushed());
  await context.setOffline(true);
  await page.reload();
  await page.evaluate(() => window.orbitra.ready);
  assert.equal(await h.getValue(page, 'store.endless'), 1);
  await h.command(page, 'frames 30');
  const picture = await h.pictureOf(page, await h.shot(page, 'offline-main.png'));
  assert.ok(picture.colours > 100, `a blank picture: ${picture.colours} colours`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A copy of the build whose service worker can be changed as a new build changes it.
function buildCopy() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitra-build-'));
  for (const file of h.pageFiles) {
    fs.copyFileSync(path.join(kBuild, file), path.join(folder, file));
  }
  return folder;
}

test('a new build takes over with a cache of its own and the old cache is dropped', async () => {
  const folder = buildCopy();
  const copyServer = await h.serve(folder);
  const address = `http://127.0.0.1:${copyServer.address().port}/`;
  const context = await h.phone(browser);
  try {
    const page = await controlledPage(context, address);
    const first = await page.evaluate(() => caches.keys());
    assert.equal(first.length, 1, first.join(' '));
    assert.match(first[0], /^orbitra-[0-9a-f]{16}$/);
    // The next build: another page script, so another hash.
    const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
    fs.writeFileSync(path.join(folder, 'sw.js'), worker.replace(first[0], 'orbitra-0123456789abcdef'));
    fs.appendFileSync(path.join(folder, 'page.js'), '\nwindow.orbitraNextBuild = true;\n');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(async () => (await caches.keys()).join() === 'orbitra-0123456789abcdef', null,
                               {timeout: 20000});
    await page.reload();
    await page.evaluate(() => window.orbitra.ready);
    assert.equal(await page.evaluate(() => window.orbitraNextBuild), true, 'the new build is served');
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    copyServer.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('the splash shows the title and the download at once, and gives way to the first frame', async () => {
  const context = await h.phone(browser);
  const page = await context.newPage();
  // The program is held back, so the splash is seen while it waits.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await page.route('**/orbitra-web.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(url);
  await page.locator('#splash').waitFor({state: 'visible'});
  assert.equal(await page.locator('#splash h1').innerText(), 'ORBITRA');
  await page.waitForFunction(() => Number(document.querySelector('#splash .bar').getAttribute('aria-valuenow')) >= 50);
  await page.screenshot({path: path.join(kArtifacts, 'splash.png')});
  release();
  await page.evaluate(() => window.orbitra.ready);
  await page.waitForFunction(() => window.orbitra.firstFrameAt !== undefined);
  assert.equal(await page.locator('#splash').isVisible(), false);
  await context.close();
});

test('a download that fails is told on the splash', async () => {
  const context = await h.phone(browser);
  const page = await context.newPage();
  await page.route('**/orbitra-web.wasm', (route) => route.fulfill({status: 404, body: ''}));
  await page.goto(url);
  await page.locator('#message').waitFor({state: 'visible'});
  assert.match(await page.locator('#message').innerText(), /Orbitra stopped/);
  assert.match(await page.locator('#splash-status').innerText(), /could not start/);
  await context.close();
});

test('a phone held sideways is asked to turn upright; upright it is not', async () => {
  const context = await h.phone(browser, {viewport: {width: 780, height: 390}});
  const page = await h.openGame(context, url);
  assert.equal(await page.locator('#upright').isVisible(), true);
  assert.match(await page.locator('#upright').innerText(), /turn your phone upright/i);
  await page.screenshot({path: path.join(kArtifacts, 'sideways-phone.png')});
  await page.setViewportSize({width: 390, height: 780});
  assert.equal(await page.locator('#upright').isVisible(), false);
  await context.close();
});

test('the goodbye shows only its message: the game stops drawing its cards', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await page.keyboard.press('Escape');
  // The card's buttons take a click once it has been up for the settle time.
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kExitYes);
  await page.locator('#message').waitFor({state: 'visible'});
  assert.equal(await page.locator('#canvas').isVisible(), false);
  const png = await page.screenshot({path: path.join(kArtifacts, 'goodbye.png')});
  // Outside the message box the page is the plain night blue.
  const [above, below] = await h.toneShares(page, png, [[0, 0, 1, 0.3], [0, 0.7, 1, 0.3]], 'black');
  assert.deepEqual([above, below], [0, 0]);
  const colours = (await h.pictureOf(page, png)).colours;
  assert.ok(colours < 100, `${colours} colours: more than the message on night blue`);
  await context.close();
});

// navigator.vibrate recorded instead of felt.
function recordVibrations() {
  window.vibrations = [];
  Object.defineProperty(navigator, 'vibrate', {value: (pattern) => window.vibrations.push(pattern) > 0});
}

test('a hit buzzes the phone, unless the sound switch is off', async () => {
  for (const soundOff of [false, true]) {
    const context = await h.phone(browser);
    await context.addInitScript(recordVibrations);
    const page = await h.openGame(context, url);
    await h.command(page, 'frames 30');
    if (soundOff) {
      await h.clickCanvas(page, ...kSoundSwitch);
      assert.ok(await h.waitFor(page, 'engine.volume', 0, 30), 'the sound is off');
    }
    await page.locator('#canvas').tap({position: await h.canvasPosition(page, ...kOpenRoad)});
    assert.ok(await h.waitFor(page, '@continueScreen.visible', true, 1200), 'the body meets a hurdle');
    assert.deepEqual(await page.evaluate(() => window.vibrations), soundOff ? [] : [[40]], soundOff ? 'sound off' : 'sound on');
    await context.close();
  }
});

test('the game keeps inside the safe area of a phone with a notch', async () => {
  const context = await h.phone(browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 44, bottom: 34}});
  await page.goto(url);
  await page.evaluate(() => window.orbitra.ready);
  const box = await page.locator('#canvas').boundingBox();
  assert.deepEqual(box, {x: 0, y: 44, width: 390, height: 780 - 44 - 34});
  // The sound switch, anchored to the top edge, is below the notch and answers there.
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kSoundSwitch);
  assert.ok(await h.waitFor(page, 'engine.volume', 0, 30), 'the sound switch answers');
  await page.screenshot({path: path.join(kArtifacts, 'notch.png')});
  await context.close();
});
