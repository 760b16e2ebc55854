// The Node runner (the web build's headless runner) and the native one keep to one writer per
// data folder: whichever opens it first writes it, any other runner on it reads it and saves
// nothing. A lock file left by a runner that was killed is taken over.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {spawn, spawnSync} = require('node:child_process');
const {test} = require('node:test');

const root = path.join(__dirname, '..', '..');
const runners = {
  native: [path.join(root, 'build', 'release', 'orbitra')],
  node: [process.execPath, path.join(root, 'build', 'web', 'orbitra.js')],
};

function runnerArgs(kind, folder) {
  const [program, ...first] = runners[kind];
  return [program, [...first, '--headless', '--data-dir', folder]];
}

function storeText(folder) {
  const file = path.join(folder, 'settings.txt');
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : '';
}

// Starts a runner that opens the folder, saves gameLevel 5 and waits on its standard input.
async function holder(kind, folder) {
  const [program, args] = runnerArgs(kind, folder);
  const child = spawn(program, args, {stdio: ['pipe', 'pipe', 'inherit']});
  child.stdin.write('set store.gameLevel 5\nget store.gameLevel\n');
  await new Promise((resolve) => child.stdout.once('data', resolve));
  return child;
}

function second(kind, folder) {
  const [program, args] = runnerArgs(kind, folder);
  return spawnSync(program, args, {input: 'set store.gameLevel 9\nget store.gameLevel\n', encoding: 'utf8'});
}

for (const [first, then] of [['node', 'node'], ['node', 'native'], ['native', 'node']]) {
  test(`a ${then} runner on a folder a ${first} runner holds reads it and saves nothing`, async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitra-lock-'));
    const running = await holder(first, folder);
    try {
      const before = storeText(folder);
      assert.match(before, /gameLevel 5/);
      const run = second(then, folder);
      assert.equal(run.status, 0, run.stderr);
      assert.equal(run.stdout, '{"path":"store.gameLevel","value":9}\n');
      assert.match(run.stderr, /is in use by another Orbitra; this session's progress will not be saved/);
      assert.equal(storeText(folder), before);
    } finally {
      running.stdin.end();
      await new Promise((resolve) => running.once('exit', resolve));
    }
    assert.throws(() => fs.lstatSync(path.join(folder, 'settings.lock')), {code: 'ENOENT'});
    const after = second(then, folder);
    assert.equal(after.stderr, '');
    assert.match(storeText(folder), /gameLevel 9/);
    fs.rmSync(folder, {recursive: true});
  });
}

test('the Node runner takes over the lock file of a runner that is gone', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'orbitra-lock-'));
  const gone = spawnSync(process.execPath, ['-e', 'process.stdout.write(String(process.pid))'], {encoding: 'utf8'});
  fs.symlinkSync(gone.stdout, path.join(folder, 'settings.lock'));
  const run = second('node', folder);
  assert.equal(run.stderr, '');
  assert.match(storeText(folder), /gameLevel 9/);
  assert.throws(() => fs.lstatSync(path.join(folder, 'settings.lock')), {code: 'ENOENT'});
  fs.rmSync(folder, {recursive: true});
});
