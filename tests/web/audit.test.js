// The standard audit of the page: lighthouse (npm, the version package.json names) in Debian's
// chromium, headless, as a phone (its default mobile settings and simulated throttling), on the
// build served on loopback. Its scores are printed and held to a floor; the report is kept in
// build/web/test-artifacts/audit.json.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');
const h = require('./harness.js');

const kBuild = path.join(__dirname, '..', '..', 'build', 'web');
// The floor of each category's score, out of 100. Performance scores 100 alone: the start-up
// runs in tasks of 8 to 12 ms (the data in slices, the first picture's glyphs in slices, the
// renderer's programs compiled beside the page), so almost nothing counts as blocking. Beside
// the other browser tests it scored 71 to 96, as a long task right after the first frame, with
// no script in it, takes 0.2 to 1.7 s of blocking time there; a splash painted after the
// program's download had ended makes the simulated largest paint late, which costs about 5
// points more. The floor fails a page that holds its thread again, paints late, shifts its
// layout or paints nothing (no score at all).
const kFloors = {'performance': 60, 'accessibility': 90, 'best-practices': 95};

test('the audit scores the page at or above its floors', async () => {
  const {default: lighthouse} = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const server = await h.serve(kBuild);
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.ORBITRA_CHROMIUM || '/usr/bin/chromium',
    // The flags of the other browser tests (h.launch), with chrome-launcher's quiet defaults.
    chromeFlags: ['--headless=new', ...h.browserFlags()],
  });
  try {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const result = await lighthouse(url, {
      port: chrome.port,
      output: 'json',
      logLevel: 'error',
      onlyCategories: Object.keys(kFloors),
    });
    fs.mkdirSync(path.join(kBuild, 'test-artifacts'), {recursive: true});
    fs.writeFileSync(path.join(kBuild, 'test-artifacts', 'audit.json'), result.report);
    const lhr = result.lhr;
    assert.equal(lhr.runtimeError, undefined, JSON.stringify(lhr.runtimeError));
    const scores = {};
    for (const [name, floor] of Object.entries(kFloors)) {
      scores[name] = Math.round(100 * lhr.categories[name].score);
      const failed = lhr.categories[name].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative')
        .map((audit) => `${audit.id} (${audit.displayValue || audit.score})`);
      console.log(`audit: ${name} ${scores[name]} (floor ${floor})${failed.length ? '; short of full: ' + failed.join(', ') : ''}`);
    }
    const m = (id) => lhr.audits[id].displayValue;
    console.log(`audit: first contentful paint ${m('first-contentful-paint')}, largest ${m('largest-contentful-paint')}, ` +
                `total blocking ${m('total-blocking-time')}, speed index ${m('speed-index')}`);
    for (const [name, floor] of Object.entries(kFloors)) {
      assert.ok(scores[name] >= floor, `${name}: ${scores[name]} is under ${floor}`);
    }
  } finally {
    await chrome.kill();
    server.close();
  }
});
