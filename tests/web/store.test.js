// The page's store in headless Chromium: two tabs with one writer, damaged records in the
// browser's database set aside while the rest is read, and failed saves reported and retried.
// Each test has a browser context of its own (its own IndexedDB).
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const h = require('./harness.js');

let browser;
let url;
h.serveBuildToBrowser((served) => ({browser, url} = served));

function flushed(page) {
  return page.evaluate(() => window.orbitra.storageFlushed());
}

async function store(page, values) {
  for (const [key, value] of Object.entries(values)) {
    await h.command(page, `set store.${key} ${value}`);
  }
  await flushed(page);
}

async function stored(page, keys) {
  const values = {};
  for (const key of keys) {
    values[key] = await h.getValue(page, 'store.' + key);
  }
  return values;
}

function notice(page) {
  return page.evaluate(() => {
    const box = document.getElementById('store-notice');
    return box && box.style.display !== 'none' ? box.textContent : '';
  });
}

// Runs `body` in a page of the game's origin where the game is not running (a blank page), so
// the database can be changed with nobody flushing over it.
async function inDatabase(context, body, argument) {
  const blank = url + 'no-game-here';
  await context.route(blank, (route) => route.fulfill({status: 200, contentType: 'text/html', body: '<!doctype html>'}));
  const page = await context.newPage();
  await page.goto(blank);
  const result = await page.evaluate(body, argument);
  await page.close();
  return result;
}

// Opens the folder's database as the page keeps it, runs `change` on its records, and waits for
// the transaction. In the page: `record` builds a record from a plain description.
const kChangeRecords = async ({key, record, remove}) => {
  const open = indexedDB.open('/data');
  const db = await new Promise((resolve, reject) => {
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
  });
  const transaction = db.transaction('FILE_DATA', 'readwrite');
  const records = transaction.objectStore('FILE_DATA');
  if (remove) {
    records.delete(key);
  } else {
    const made = {mode: record.mode};
    made.timestamp = record.timestamp === 'now' ? new Date() : record.timestamp;
    if (record.contents === 'keep') {
      made.contents = (await new Promise((resolve) => (records.get(key).onsuccess = (e) => resolve(e.target.result)))).contents;
    } else if (typeof record.contents === 'string') {
      made.contents = new TextEncoder().encode(record.contents);
    } else {
      made.contents = record.contents;
    }
    records.put(made, key);
  }
  await new Promise((resolve, reject) => {
    transaction.oncomplete = resolve;
    transaction.onerror = () => reject(transaction.error);
  });
  db.close();
};

function recordKeys(context) {
  return inDatabase(context, async () => {
    const open = indexedDB.open('/data');
    const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
    const keys = await new Promise((resolve) => {
      const all = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      all.onsuccess = () => resolve(all.result);
    });
    db.close();
    return keys;
  });
}

const kFile = 0o100644;

test('a second tab reads the progress, saves nothing, says so once, and never reverts the first', async () => {
  const context = await h.phone(browser);
  const first = await h.openGame(context, url);
  await store(first, {gameLevel: 2, totalDiamonds: 10});
  const second = await h.openGame(context, url);
  assert.deepEqual(await stored(second, ['gameLevel', 'totalDiamonds']), {gameLevel: 2, totalDiamonds: 10});
  assert.match(await notice(second), /open in another tab, which keeps your progress/);
  assert.equal(await notice(first), '');
  await store(first, {gameLevel: 12, totalDiamonds: 900});
  // The second tab's own, older copy goes nowhere: not by its writes, its hiding or its reload.
  await store(second, {gameLevel: 0, totalDiamonds: 0});
  await second.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  assert.equal(second.messages.filter((m) => m.includes('open in another tab')).length, 1, second.messages.join('\n'));
  await second.reload();
  await second.evaluate(() => window.orbitra.ready);
  assert.deepEqual(await stored(second, ['gameLevel', 'totalDiamonds']), {gameLevel: 12, totalDiamonds: 900});
  await first.reload();
  await first.evaluate(() => window.orbitra.ready);
  assert.deepEqual(await stored(first, ['gameLevel', 'totalDiamonds']), {gameLevel: 12, totalDiamonds: 900});
  assert.equal(await notice(first), '', 'the first tab keeps the progress through its reload');
  // Once the first tab is gone, a new tab writes.
  await first.close();
  await second.close();
  const third = await h.openGame(context, url);
  assert.equal(await notice(third), '');
  await store(third, {gameLevel: 13});
  await third.close();
  const fourth = await h.openGame(context, url);
  assert.equal(await h.getValue(fourth, 'store.gameLevel'), 13);
  assert.deepEqual(fourth.errors, []);
  await context.close();
});

// Each damaged record is set aside as NAME.unreadable-1 and the game starts with what else was kept.
const kDamaged = [
  {
    name: 'a record with a bad mode sorted before the settings',
    key: '/data/aaa',
    record: {mode: 'bad', timestamp: 'now', contents: 'planted'},
    kept: {gameLevel: 5, totalDiamonds: 40},
    aside: 'aaa.unreadable-1',
    asideText: 'planted',
  },
  {
    name: 'the share picture without its contents',
    key: '/data/glenmoss_highscore.png',
    record: {mode: kFile, timestamp: 'now', contents: null},
    kept: {gameLevel: 5, totalDiamonds: 40},
    aside: 'glenmoss_highscore.png.unreadable-1',
  },
  {
    name: 'the settings without their contents',
    key: '/data/settings.txt',
    record: {mode: kFile, timestamp: 'now', contents: null},
    kept: {gameLevel: 0, totalDiamonds: 0},
    aside: 'settings.txt.unreadable-1',
  },
  {
    name: 'the settings with a timestamp that is no date (mended, nothing set aside)',
    key: '/data/settings.txt',
    record: {mode: kFile, timestamp: 'yesterday', contents: 'keep'},
    kept: {gameLevel: 5, totalDiamonds: 40},
  },
];

for (const damaged of kDamaged) {
  test(`a damaged record: ${damaged.name}`, async () => {
    const context = await h.phone(browser);
    let page = await h.openGame(context, url);
    await store(page, {gameLevel: 5, totalDiamonds: 40});
    await page.close();
    await inDatabase(context, kChangeRecords, {key: damaged.key, record: damaged.record});

    page = await h.openGame(context, url);
    assert.deepEqual(await stored(page, ['gameLevel', 'totalDiamonds']), damaged.kept);
    const files = await page.evaluate(() => Module.FS.readdir('/data'));
    if (damaged.aside) {
      assert.ok(files.includes(damaged.aside), files.join(' '));
      assert.ok(page.messages.some((m) => m.includes(`${damaged.key} `) && m.includes('moved it to')),
          page.messages.join('\n'));
      if (damaged.asideText) {
        assert.equal(await page.evaluate((file) => Module.FS.readFile(file, {encoding: 'utf8'}), '/data/' + damaged.aside),
            damaged.asideText);
      }
    } else {
      assert.ok(!files.some((file) => file.includes('unreadable')), files.join(' '));
    }
    // Saving goes on: the damaged record is replaced by its set-aside copy, and a new value is kept.
    await store(page, {gameLevel: 9});
    await page.close();
    const keys = await recordKeys(context);
    if (damaged.aside) {
      assert.ok(keys.includes('/data/' + damaged.aside), keys.join(' '));
      assert.equal(keys.includes(damaged.key), damaged.key === '/data/settings.txt', keys.join(' '));
    }
    page = await h.openGame(context, url);
    assert.equal(await h.getValue(page, 'store.gameLevel'), 9);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a database without its object store is mended and saves', async () => {
  const context = await h.phone(browser);
  await inDatabase(context, async () => {
    const open = indexedDB.open('/data', 21);
    const db = await new Promise((resolve) => (open.onsuccess = () => resolve(open.result)));
    db.close();
  });
  let page = await h.openGame(context, url);
  await store(page, {gameLevel: 3});
  await page.close();
  page = await h.openGame(context, url);
  assert.equal(await h.getValue(page, 'store.gameLevel'), 3);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a save that fails is said on the page and tried again until it lands', async () => {
  const context = await h.phone(browser);
  let page = await h.openGame(context, url);
  // The browser refuses every write for now, as a full or broken storage does.
  await page.evaluate(() => {
    window.refusing = true;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.refusing) {
        throw new DOMException('the disk is full', 'QuotaExceededError');
      }
      return put.apply(this, args);
    };
  });
  await h.command(page, 'set store.gameLevel 4');
  const failure = await page.evaluate(() => window.orbitra.storageFlushed().then(() => 'saved', (e) => String(e)));
  assert.match(failure, /the disk is full/);
  assert.match(await notice(page), /could not be saved in this browser \(the disk is full\); trying again/);
  await h.command(page, 'set store.totalDiamonds 7');
  await page.evaluate(() => (window.refusing = false));
  // The retry carries both writes; the page says nothing more once it has.
  await page.evaluate(() => window.orbitra.storageFlushed());
  assert.equal(await notice(page), '');
  await page.close();
  page = await h.openGame(context, url);
  assert.deepEqual(await stored(page, ['gameLevel', 'totalDiamonds']), {gameLevel: 4, totalDiamonds: 7});
  await context.close();
});

test('a command line past the bound is refused with a clear error and the game goes on', async () => {
  const context = await h.phone(browser);
  const page = await h.openGame(context, url);
  const refused = await page.evaluate(() => {
    try {
      window.orbitra.command('get ' + 'x'.repeat(1300000));
      return 'answered';
    } catch (error) {
      return String(error);
    }
  });
  assert.match(refused, /the line is longer than 65536 bytes, the most a script line may be/);
  assert.equal(await h.command(page, 'frames 2'), '');
  assert.equal(await h.getValue(page, 'engine.scene'), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});
