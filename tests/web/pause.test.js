// A hidden tab is a paused game: while the page is hidden its clock stands still (even where the
// browser goes on drawing), and shown again a run that was moving waits under "TAP TO RESUME" over
// its still picture until a click, which only resumes; the frames then come at the display's pace.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const h = require('./harness.js');

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

// Tells the page its tab was hidden or shown, as the browser does when the player switches tabs.
function setVisibility(page, state) {
  return page.evaluate((wanted) => {
    Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => wanted});
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => wanted === 'hidden'});
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

// The share of white in the band across the middle, where "TAP TO RESUME" stands.
async function whiteInTheMiddle(page, png) {
  const [share] = await h.toneShares(page, png, [[0, 0.46, 1, 0.07]], 'white');
  return share;
}

test('a hidden tab stops the run, which waits for a click once the tab is back', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 1');
  await h.command(page, 'tap');
  await h.command(page, 'seconds 2');
  assert.equal(await h.getValue(page, 'gameManager.gameStart'), true);

  await setVisibility(page, 'hidden');
  const stopped = await h.getValue(page, 'engine.frame');
  await page.waitForTimeout(1000);
  assert.equal(await h.getValue(page, 'engine.frame'), stopped, 'no frame runs while the tab is hidden');
  assert.equal(await h.getValue(page, 'shareAndRate.isFocus'), false, 'the game heard of the focus loss');

  await setVisibility(page, 'visible');
  await page.waitForTimeout(700);
  // A script's frames pass over the paused game too, without running it.
  await h.command(page, 'frames 20');
  assert.equal(await h.getValue(page, 'engine.frame'), stopped, 'the run waits for the player');
  const paused = await h.shot(page, 'paused.png');
  assert.ok((await whiteInTheMiddle(page, paused)) > 0.05, 'TAP TO RESUME over the picture');

  await h.clickCanvas(page, 360, 640);
  await page.waitForTimeout(100);
  const resumedAt = await h.getValue(page, 'engine.frame');
  assert.ok(resumedAt > stopped, 'the click resumes the run');
  assert.ok(resumedAt - stopped < 20, `no burst of frames to catch up: ${resumedAt - stopped} at once`);
  assert.equal(await h.getValue(page, 'gameManager.gameStart'), true);
  assert.equal(await h.getValue(page, 'shareAndRate.isFocus'), true);
  const resumed = await h.shot(page, 'resumed.png');
  assert.ok((await whiteInTheMiddle(page, resumed)) < (await whiteInTheMiddle(page, paused)) / 4, 'the line is gone');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Off a run (the main screen) there is nothing to miss: the game goes on as soon as it is shown.
test('a hidden main screen goes on at once when the tab is back', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 1');
  await setVisibility(page, 'hidden');
  const stopped = await h.getValue(page, 'engine.frame');
  await page.waitForTimeout(500);
  assert.equal(await h.getValue(page, 'engine.frame'), stopped);
  await setVisibility(page, 'visible');
  await h.command(page, 'frames 10');
  assert.ok((await h.getValue(page, 'engine.frame')) >= stopped + 10);
  assert.deepEqual(page.errors, []);
  await context.close();
});
