// The web page in headless Chromium: it loads cleanly and draws, a person's clicks and keys play
// it, and its progress is kept in the browser's storage. The page's own scripts
// (orbitra.command) read the game's state. Screenshots: build/web/test-artifacts/.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');

// Places on the reference 720 x 1280 layout, from the main screen's layout, with the height their
// element is anchored at (0 the top edge, 1 the bottom, 0.5 the centre).
const kSoundSwitch = [643, 75, 0];
const kEndlessButton = [520, 979, 1];
const kLevelsButton = [197, 979, 1];
const kWatchVideo = [360, 883, 0.5];
const kOpenRoad = [360, 960, 0.5];

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

test('the page loads without a console error and draws a portrait picture', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height};
  });
  // The canvas fills the page and has the device's pixels, not the CSS ones.
  assert.equal(size.cssWidth, 390, JSON.stringify(size));
  assert.equal(size.cssHeight, 780, JSON.stringify(size));
  assert.equal(size.width, Math.round(size.cssWidth * 2));
  const picture = await h.pictureOf(page, await h.shot(page, 'main.png'));
  assert.ok(picture.height > picture.width, JSON.stringify(picture));
  assert.ok(picture.colours > 100, `a blank picture: ${picture.colours} colours`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A tall phone, 9:19.5: the picture reaches the page's top and bottom edges, and the mode buttons
// answer at the bottom, where the taller layout puts them.
test('a tall phone page is filled to its edges with the mode buttons at its bottom', async () => {
  const context = await browser.newContext({viewport: {width: 360, height: 780}, deviceScaleFactor: 2, hasTouch: true});
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  const png = await h.shot(page, 'tall-main.png');
  const picture = await h.pictureOf(page, png);
  assert.deepEqual([picture.width, picture.height], [720, 1560]);
  const [top, bottom, left, right] = await h.toneShares(page, png, [
    [0, 0, 1, 0.005],
    [0, 0.995, 1, 0.005],
    [0, 0, 0.01, 1],
    [0.99, 0, 0.01, 1],
  ], 'black');
  assert.ok(Math.max(top, bottom, left, right) < 0.05, `bars: ${[top, bottom, left, right]}`);
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 30');
  assert.equal(await h.getValue(page, 'store.endless'), 1);
  await h.clickCanvas(page, ...kLevelsButton);
  await h.command(page, 'frames 30');
  assert.equal(await h.getValue(page, 'store.endless'), 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A landscape page shows the 9:16 picture, centred between bars, and its controls still answer.
test('a landscape page shows a 9:16 picture centred between bars', async () => {
  const context = await browser.newContext({viewport: {width: 960, height: 540}, deviceScaleFactor: 1});
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  const png = await h.shot(page, 'landscape-main.png');
  // The picture is 304 of the 960 pixels wide, from 328 to 632.
  const [leftBar, rightBar, picture] = await h.toneShares(page, png, [
    [0, 0, 0.3, 1],
    [0.7, 0, 0.3, 1],
    [0.36, 0, 0.28, 1],
  ], 'black');
  assert.ok(leftBar > 0.99 && rightBar > 0.99, `bars: ${[leftBar, rightBar]}`);
  assert.ok(picture < 0.05, `picture: ${picture}`);
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 30');
  assert.equal(await h.getValue(page, 'store.endless'), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a tap starts a run, the run moves, and a hit opens the continue screen', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  const startZ = (await h.getValue(page, '@playerHolder.position'))[2];
  // A finger on the open road below TAP TO PLAY, clear of every button.
  await page.locator('#canvas').tap({position: await h.canvasPosition(page, ...kOpenRoad)});
  assert.ok(await h.waitFor(page, 'gameManager.gameStart', true, 180), 'the run has started');
  await h.command(page, 'seconds 1');
  const movedZ = (await h.getValue(page, '@playerHolder.position'))[2];
  assert.ok(movedZ > startZ + 1, `the run moves: z ${startZ} -> ${movedZ}`);
  await h.shot(page, 'run.png');
  // Nobody turns, so the body meets the track's first hurdle.
  assert.ok(await h.waitFor(page, '@continueScreen.visible', true, 900), 'the continue screen opens');
  // The first hit with the network up may show an interstitial over it (every third hit does);
  // no frame runs until that card has closed.
  await h.command(page, 'frames 1');
  await h.shot(page, 'continue.png');
  // WATCH VIDEO: the window's advertisement card, drawn in the canvas; the game waits behind it.
  await h.clickCanvas(page, ...kWatchVideo);
  await page.waitForTimeout(1000);
  await h.shot(page, 'advertisement.png');
  const frame = await h.getValue(page, 'engine.frame');
  await page.waitForTimeout(500);
  assert.equal(await h.getValue(page, 'engine.frame'), frame, 'no frames run behind the card');
  // The card closes by itself after its countdown; the game goes on from there.
  assert.ok(await h.waitFor(page, '@continueScreen.visible', false, 600), 'the watched video ends the offer');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('Space taps and Escape is the back key', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await page.keyboard.press('Escape');
  await h.command(page, 'frames 10');
  assert.equal(await h.getValue(page, 'gameManager.exitGameOption.visible'), true, 'the back key asks to exit');
  await h.shot(page, 'exit-question.png');
  await page.keyboard.press('Escape');
  await h.command(page, 'frames 10');
  await page.keyboard.press('Space');
  assert.ok(await h.waitFor(page, 'gameManager.gameStart', true, 180), 'Space started the run');
  await context.close();
});

test('the sound switch and the mode buttons answer clicks and are kept', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kSoundSwitch);
  // The switch's other face takes a click once it has been on screen for the settle time.
  await h.command(page, 'frames 20');
  assert.equal(await h.getValue(page, 'store.sound'), 1);
  assert.equal(await h.getValue(page, 'engine.volume'), 0);
  await h.clickCanvas(page, ...kSoundSwitch);
  await h.command(page, 'frames 5');
  assert.equal(await h.getValue(page, 'engine.volume'), 1);
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 30');
  assert.equal(await h.getValue(page, 'store.endless'), 1);
  assert.equal(await h.getValue(page, 'gameManager.levelBtn.interactable'), true);
  await h.shot(page, 'endless.png');
  await h.clickCanvas(page, ...kLevelsButton);
  await h.command(page, 'frames 30');
  assert.equal(await h.getValue(page, 'store.endless'), 0);
  await context.close();
});

test('a stored value survives a reload and a closed tab', async () => {
  const context = await h.phone(browser);
  let page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 5');
  await page.evaluate(() => window.orbitra.storageFlushed());
  await page.reload();
  await page.evaluate(() => window.orbitra.ready);
  assert.equal(await h.getValue(page, 'store.endless'), 1, 'after a reload');
  await h.command(page, 'frames 30');
  await h.shot(page, 'endless-after-reload.png');
  await page.close();
  page = await h.openGame(context, url);
  assert.equal(await h.getValue(page, 'store.endless'), 1, 'in a new tab');
  await context.close();
});

test('a corrupted stored file is set aside and the player starts clean', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'set store.totalDiamonds 40');
  await page.evaluate(() => window.orbitra.storageFlushed());
  await page.evaluate(() => {
    Module.FS.writeFile(window.orbitra.dataFolder + '/settings.txt', 'orbitra-settings 1\ntotalDiamonds forty\n');
    Module.orbitraPage.flushStorage();
    return window.orbitra.storageFlushed();
  });
  await page.reload();
  await page.evaluate(() => window.orbitra.ready);
  assert.equal(await h.getValue(page, 'store.totalDiamonds'), 0);
  const files = await page.evaluate(() => Module.FS.readdir(window.orbitra.dataFolder));
  assert.ok(files.includes('settings.txt.unreadable-1'), files.join(' '));
  assert.ok(page.messages.some((m) => m.includes('moved it to')), page.messages.join('\n'));
  // The player plays on and the next write is kept.
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kEndlessButton);
  await h.command(page, 'frames 5');
  await page.evaluate(() => window.orbitra.storageFlushed());
  await page.reload();
  await page.evaluate(() => window.orbitra.ready);
  assert.equal(await h.getValue(page, 'store.endless'), 1);
  await context.close();
});

test('orbitra.command answers as the runner does, errors included', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  assert.equal(await h.command(page, 'get store.sound'), '{"path":"store.sound","value":0}');
  assert.equal(await h.command(page, '# a comment'), '');
  const waited = await page.evaluate(() => {
    const answer = window.orbitra.command('frames 3');
    return answer instanceof Promise;
  });
  assert.equal(waited, true, 'a command that waits on frames gives a promise');
  await assert.rejects(h.command(page, 'jump'), /unknown command 'jump'/);
  await context.close();
});

// More places on the canvas.
const kShareToggle = [532, 76, 0];
const kShareButton = [190, 1069, 1];
const kPromotionButton = [556, 372, 0];
const kExitYes = [230, 719, 0.5];

test('sound starts at the first touch; a hidden tab is a loss of focus', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 10');
  assert.equal(await h.getValue(page, 'shareAndRate.isFocus'), true, 'a shown page has the focus');
  await h.clickCanvas(page, ...kSoundSwitch);
  await h.command(page, 'frames 5');
  assert.ok((await page.evaluate(() => window.orbitra.audioStates())).includes('running'));
  const setVisibility = (state) => page.evaluate((visibility) => {
    Object.defineProperty(document, 'visibilityState', {value: visibility, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await setVisibility('hidden');
  assert.equal(await h.getValue(page, 'shareAndRate.isFocus'), false, 'hidden: heard at once');
  await setVisibility('visible');
  await h.command(page, 'frames 2');
  assert.equal(await h.getValue(page, 'shareAndRate.isFocus'), true);
  await context.close();
});

test('a share downloads the PNG where there is no share sheet; a link opens a new tab', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await h.clickCanvas(page, ...kShareToggle);
  await h.command(page, 'seconds 1');
  const download = page.waitForEvent('download');
  await h.clickCanvas(page, ...kShareButton);
  await h.command(page, 'frames 10');
  const file = await download;
  assert.match(file.suggestedFilename(), /\.png$/);
  await h.command(page, 'seconds 1');
  await h.shot(page, 'shared.png');
  // The tab gets a page made here: nothing leaves the machine.
  await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, (route) =>
    route.fulfill({status: 200, contentType: 'text/html', body: '<title>elsewhere</title>'}));
  const popup = context.waitForEvent('page');
  await h.clickCanvas(page, ...kPromotionButton);
  await h.command(page, 'frames 5');
  const tab = await popup;
  await tab.waitForLoadState();
  assert.match(tab.url(), /^https:\/\//);
  assert.equal(await tab.evaluate(() => window.opener), null, 'noopener');
  await context.close();
});

test('the exit ends the page with a card to play again', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await page.keyboard.press('Escape');
  // The card's buttons take a click once it has been up for the settle time.
  await h.command(page, 'frames 20');
  const waiting = h.command(page, 'frames 6000');
  await h.clickCanvas(page, ...kExitYes);
  await assert.rejects(waiting, /the game has ended/, 'a command waiting for frames learns that none come');
  await page.locator('#message').waitFor({state: 'visible'});
  assert.match(await page.locator('#message').innerText(), /Thanks for playing/);
  await page.screenshot({path: path.join(__dirname, '..', '..', 'build', 'web', 'test-artifacts', 'ended.png')});
  assert.deepEqual(page.errors, []);
  // Its button takes a finger's tap and starts the game again.
  await Promise.all([page.waitForEvent('load'), page.locator('#message button').tap()]);
  await page.evaluate(() => window.orbitra.ready);
  assert.equal(await h.getValue(page, 'engine.scene'), 1);
  await context.close();
});
