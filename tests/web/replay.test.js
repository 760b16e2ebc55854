// A replay shared as a link: index.html#replay=COMPACT plays the run under the page's REPLAY badge.
// The replay is recorded by the native runner (the level bot's clearing run), so the page, which
// packs the assets with their comment lines emptied, must find the same assets in it; anything
// that is not a faithful replay is a note on screen.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

const kNativeRunner = path.join(__dirname, '..', '..', 'build', 'release', 'orbitra');

// The bot's clearing run of level 1, recorded by the native runner, in its compact form.
function nativeReplay() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitra-replay-'));
  const file = path.join(folder, 'level1.replay');
  execFileSync(kNativeRunner, ['--headless', '--autoplay', '--level', '1', '--record-replay', file,
    '--data-dir', path.join(folder, 'data')]);
  const compact = fs.readFileSync(file).toString('base64url');
  fs.rmSync(folder, {recursive: true, force: true});
  return compact;
}

// The share of the badge's orange in the band at the top of the picture, where the badge is.
async function orangeAtTheTop(page, png) {
  const [share] = await h.toneShares(page, png, [[0.38, 0, 0.24, 0.08]], 'orange');
  return share;
}

test('a replay in the address plays under the badge, frame for frame as the native side recorded it', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url + '#replay=' + nativeReplay());
  assert.equal(await page.evaluate(() => window.orbitra.replayState()), 'playing', page.messages.join('\n'));
  await page.waitForTimeout(2000);
  assert.equal(await page.evaluate(() => window.orbitra.replayState()), 'playing', 'it goes as it was recorded');
  const picture = await h.shot(page, 'replay.png');
  assert.ok((await orangeAtTheTop(page, picture)) > 0.1, 'the REPLAY badge is on the picture');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('an address whose replay is not one is a note on screen', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url + '#replay=b3JiaXRyYS1yZXBsYXkgMQo');
  assert.equal(await page.evaluate(() => window.orbitra.replayState()), 'refused');
  const note = await h.shot(page, 'replay-refused.png');
  assert.ok((await orangeAtTheTop(page, note)) < 0.02, 'no badge over a refused replay');
  const long = await h.openGame(context, url + '#replay=' + 'A'.repeat(200000));
  assert.equal(await long.evaluate(() => window.orbitra.replayState()), 'refused', 'far too long an address');
  await context.close();
});
