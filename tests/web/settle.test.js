// A finger still tapping when a card pops up must not press it: on the page the advertisement's
// SKIP sits over the continue card's NO THANKS. SKIP takes a click only once the advertisement has
// been up for the settle time, and a double tap on it does not go on to decline the continue.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const h = require('./harness.js');

// The advertisement card's SKIP, over the continue card's NO THANKS.
const kSkip = [360, 1110, 0.5];
const kOpenRoad = [360, 960, 0.5];

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

test('a double tap on SKIP neither skips a fresh advertisement nor declines the continue', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  await h.command(page, 'frames 30');
  await page.locator('#canvas').tap({position: await h.canvasPosition(page, ...kOpenRoad)});
  // Nobody turns, so the body meets the track's first hurdle.
  assert.ok(await h.waitFor(page, '@continueScreen.visible', true, 900), 'the continue screen opens');
  await h.command(page, 'frames 30');
  // WATCH VIDEO brings the skippable advertisement (pressed by the script, so that the card is up
  // however slowly the page's frames come); a click on SKIP as it pops up is refused.
  await h.command(page, 'press showSkippableAdsforContinue');
  await h.command(page, 'frames 1');
  await h.clickCanvas(page, ...kSkip);
  const frame = await h.getValue(page, 'engine.frame');
  await page.waitForTimeout(300);
  assert.equal(await h.getValue(page, 'engine.frame'), frame, 'the card is still up: the game waits behind it');
  await h.shot(page, 'advertisement-up.png');

  // Settled, SKIP closes the card, and a skipped video still continues the run; the double tap's
  // second click does not decline it.
  await page.waitForTimeout(300);
  await h.clickCanvas(page, ...kSkip);
  await h.clickCanvas(page, ...kSkip);
  await h.command(page, 'frames 2');
  assert.equal(await h.getValue(page, '@continueScreen.visible'), false, 'the run goes on');
  assert.equal(await h.getValue(page, '@gameOverScreen.visible'), false, 'the continue is not declined');
  assert.equal(await h.getValue(page, 'gameManager.gameStart'), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});
