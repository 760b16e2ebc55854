// The page's store: the data folder /data kept in the browser's IndexedDB, as records of the form
// emscripten's IDBFS writes ({timestamp, mode, contents} under the file's path, in the database
// "/data", object store FILE_DATA), so progress saved by earlier builds is read as it is.
// Linked into orbitra-web.js ahead of the program (--pre-js); the page and the program reach it as
// Module.orbitraStore.
//  - One writer: the first tab holds a Web Lock for as long as it is open. A tab opened beside it
//    reads the progress but never writes it back, and says so once.
//  - Reading checks every record: a damaged one is set aside as the file NAME.unreadable-N (its
//    bytes, or what could be read of the record) and the rest is loaded, so the game always
//    starts with its settings read, whatever else the database holds.
//  - A flush writes the files that changed and removes the records of files that are gone, in
//    one transaction. One that fails is said on the page and tried again, later ones wait behind
//    it; nothing is left hanging.
'use strict';

(function () {
  const kFolder = '/data';
  const kRecords = 'FILE_DATA';
  const kVersion = 21;
  const kLock = 'orbitra-progress';
  const kLockWaitMs = 1000;
  const kFirstRetryMs = 1000;
  const kLongestRetryMs = 30000;

  const fs = () => Module.FS;

  // False in a tab that found the progress held by another, or that could not read it.
  let writer = true;
  let database = null;
  // What each path held when it was last written to the database: its bytes, or null for a folder.
  const written = new Map();
  let flushing = false;
  let flushAgain = false;
  let retryTimer = null;
  let retryMs = kFirstRetryMs;
  let waiters = [];

  // --- what the page says -----------------------------------------------------------------
  let noticeBox = null;
  function notice(text) {
    if (noticeBox === null) {
      if (text === null) {
        return;
      }
      noticeBox = document.createElement('div');
      noticeBox.id = 'store-notice';
      noticeBox.setAttribute('role', 'status');
      noticeBox.style.cssText = 'position:fixed;left:8px;right:8px;top:8px;padding:8px 12px;z-index:10;' +
          'font:14px sans-serif;color:#fff;background:rgba(0,0,0,0.75);border-radius:6px;text-align:center';
      noticeBox.addEventListener('click', () => (noticeBox.style.display = 'none'));
      document.body.appendChild(noticeBox);
    }
    noticeBox.textContent = text || '';
    noticeBox.style.display = text ? 'block' : 'none';
  }

  // --- the database -----------------------------------------------------------------------
  function request(what) {
    return new Promise((resolve, reject) => {
      what.onsuccess = () => resolve(what.result);
      what.onerror = () => reject(what.error);
    });
  }

  // The folder's database with its object store, made (or mended, when a database of that name
  // has no such store) as IDBFS makes it.
  function openDatabase() {
    if (database !== null) {
      return Promise.resolve(database);
    }
    const upgrade = (opening) => {
      opening.onupgradeneeded = () => {
        const made = opening.result;
        const records = made.objectStoreNames.contains(kRecords) ? opening.transaction.objectStore(kRecords)
                                                                  : made.createObjectStore(kRecords);
        if (!records.indexNames.contains('timestamp')) {
          records.createIndex('timestamp', 'timestamp', {unique: false});
        }
      };
      return request(opening);
    };
    return upgrade(indexedDB.open(kFolder)).then((found) => {
      if (found.objectStoreNames.contains(kRecords)) {
        return found;
      }
      const version = Math.max(found.version + 1, kVersion);
      found.close();
      return upgrade(indexedDB.open(kFolder, version));
    }).then((opened) => {
      // Another tab mending the database asks this one to let go; the next flush opens it again.
      opened.onversionchange = () => {
        opened.close();
        database = null;
      };
      database = opened;
      return opened;
    });
  }

  function readRecords(opened) {
    return new Promise((resolve, reject) => {
      const found = [];
      const transaction = opened.transaction(kRecords, 'readonly');
      const cursor = transaction.objectStore(kRecords).openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (at === null) {
          resolve(found);
          return;
        }
        found.push([at.key, at.value]);
        at.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
  }

  // --- reading ------------------------------------------------------------------------------
  function isOurs(key) {
    return typeof key === 'string' && key.startsWith(kFolder + '/') &&
        key.slice(kFolder.length + 1).split('/').every((part) => part !== '' && part !== '.' && part !== '..');
  }

  function exists(path) {
    try {
      fs().lookupPath(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  // What is wrong with a record, or null.
  function damage(record) {
    if (record === null || typeof record !== 'object') {
      return 'is not a record';
    }
    if (!Number.isInteger(record.mode) || !(fs().isFile(record.mode) || fs().isDir(record.mode))) {
      return 'has a mode that is neither a file nor a folder';
    }
    if (fs().isFile(record.mode) && !ArrayBuffer.isView(record.contents)) {
      return 'has no contents';
    }
    return null;
  }

  function bytesOf(view) {
    return new Uint8Array(view.buffer, view.byteOffset, view.byteLength);
  }

  // A timestamp that is no date is mended to now: the file's bytes are what matters.
  function timeOf(record) {
    const time = record.timestamp instanceof Date ? record.timestamp.getTime() : Number(record.timestamp);
    return Number.isFinite(time) ? time : Date.now();
  }

  function parentOf(path) {
    return path.substring(0, path.lastIndexOf('/'));
  }

  function restore(key, record) {
    if (fs().isDir(record.mode)) {
      fs().mkdirTree(key);
      written.set(key, null);
      return;
    }
    fs().mkdirTree(parentOf(key));
    const bytes = bytesOf(record.contents);
    fs().writeFile(key, bytes);
    const time = timeOf(record);
    fs().utime(key, time, time);
    written.set(key, bytes.slice());
  }

  // What can be kept of a damaged record: its bytes, else a description of it.
  function keptOf(record) {
    if (record !== null && typeof record === 'object' && ArrayBuffer.isView(record.contents)) {
      return bytesOf(record.contents);
    }
    try {
      return JSON.stringify(record, (name, value) => (ArrayBuffer.isView(value) ? Array.from(bytesOf(value)) : value));
    } catch (e) {
      return String(record);
    }
  }

  // Moves a damaged record to "NAME.unreadable-N" (the first not taken), as the settings store does
  // with a file it cannot read; the flush after start writes it and removes the damaged record.
  function setAside(key, record, problem, keys) {
    const place = exists(parentOf(key)) ? key : kFolder + key.substring(key.lastIndexOf('/'));
    let aside;
    for (let number = 1; !aside || exists(aside) || keys.has(aside); ++number) {
      aside = place + '.unreadable-' + number;
    }
    fs().writeFile(aside, keptOf(record));
    console.warn(`orbitra: the saved record ${key} ${problem}; moved it to ${aside} and read the rest`);
  }

  // Folders first, the shallowest first, so every file has its folder.
  function loadRecords(records) {
    const keys = new Set(records.map(([key]) => key));
    const ours = records.filter(([key]) => isOurs(key));
    const depth = ([key, record]) => (record && fs().isDir(record.mode) ? 0 : 1000) + key.split('/').length;
    ours.sort((a, b) => depth(a) - depth(b));
    // (No destructuring in for-of loops: emscripten's JavaScript optimiser drops it.)
    const damaged = [];
    ours.forEach(([key, record]) => {
      let problem = damage(record);
      if (problem === null) {
        try {
          restore(key, record);
        } catch (error) {
          problem = 'cannot be put in place (' + error + ')';
        }
      }
      if (problem !== null) {
        damaged.push([key, record, problem]);
      }
    });
    damaged.forEach(([key, record, problem]) => setAside(key, record, problem, keys));
  }

  // The first tab to take the lock writes. A tab being reloaded may still hold it for a moment
  // as its successor starts, so a tab that finds it taken waits a little before it reads only.
  function electWriter() {
    if (!navigator.locks) {
      return Promise.resolve(true);
    }
    const hold = (lock) => (lock === null ? undefined : new Promise(() => {}));
    return new Promise((resolve) => {
      navigator.locks.request(kLock, {ifAvailable: true}, (lock) => {
        if (lock !== null) {
          resolve(true);
          return hold(lock);
        }
        const giveUp = new AbortController();
        setTimeout(() => giveUp.abort(), kLockWaitMs);
        navigator.locks.request(kLock, {signal: giveUp.signal}, (later) => {
          resolve(true);
          return hold(later);
        }).catch(() => resolve(false));
        return undefined;
      }).catch(() => resolve(true));
    });
  }

  // What the browser kept, asked for as soon as this script runs: in a fresh tab the lock and the
  // database take a long moment, which now passes while the program compiles.
  function readKept() {
    return electWriter().then((first) => {
      writer = first;
      if (!first) {
        console.warn('orbitra: Orbitra is open in another tab, which keeps the progress; this tab saves nothing');
        notice('Orbitra is open in another tab, which keeps your progress: what you do in this tab is not saved.');
      }
      return openDatabase();
    }).then(readRecords);
  }
  const kept = readKept();
  // A failure is told once the folder is made (load).
  kept.catch(() => {});

  // Runs before main(): the folder is made, and holds what the browser kept once it is read. The
  // program loads its data and makes its renderer meanwhile; only the game needs the folder, and
  // its start waits for it (whenLoaded).
  let loaded = false;
  const onLoaded = [];
  function load() {
    fs().mkdir(kFolder);
    kept.then(loadRecords).catch((error) => {
      // Without what was kept, a flush would write over it: this session keeps to memory.
      writer = false;
      console.warn('orbitra: the saved progress could not be read from the browser:', error);
      notice('Your saved progress could not be read in this browser; this session will not be saved.');
    }).then(() => {
      loaded = true;
      onLoaded.splice(0).forEach((then) => then());
    });
  }
  // True once the folder holds what was kept; until then false, and `then` runs when it does.
  function whenLoaded(then) {
    if (!loaded) {
      onLoaded.push(then);
    }
    return loaded;
  }

  // --- writing ------------------------------------------------------------------------------
  function sameBytes(a, b) {
    if (!(a instanceof Uint8Array) || a.length !== b.length) {
      return false;
    }
    for (let i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) {
        return false;
      }
    }
    return true;
  }

  function unchanged(path, record) {
    const before = written.get(path);
    return record.contents === undefined ? before === null : sameBytes(before, record.contents);
  }

  // Every file and folder under the data folder: path to its record ({timestamp, mode, contents}
  // for a file, without contents for a folder).
  function localEntries() {
    const entries = new Map();
    const walk = (folder) => {
      for (const name of fs().readdir(folder)) {
        if (name === '.' || name === '..') {
          continue;
        }
        const path = folder + '/' + name;
        const stat = fs().stat(path);
        const record = {timestamp: stat.mtime, mode: stat.mode};
        if (fs().isDir(stat.mode)) {
          entries.set(path, record);
          walk(path);
        } else if (fs().isFile(stat.mode)) {
          record.contents = fs().readFile(path);
          entries.set(path, record);
        }
      }
    };
    walk(kFolder);
    return entries;
  }

  function writeChanges(opened, entries) {
    return new Promise((resolve, reject) => {
      const transaction = opened.transaction(kRecords, 'readwrite');
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('the write was cancelled'));
      const records = transaction.objectStore(kRecords);
      entries.forEach((record, path) => {
        if (!unchanged(path, record)) {
          records.put(record, path);
        }
      });
      const keys = records.getAllKeys();
      keys.onsuccess = () => {
        for (const key of keys.result) {
          if (typeof key === 'string' && key.startsWith(kFolder + '/') && !entries.has(key)) {
            records.delete(key);
          }
        }
      };
    });
  }

  function flushed() {
    if (!flushing && !flushAgain && retryTimer === null) {
      return Promise.resolve();
    }
    return new Promise((resolve, reject) => waiters.push({resolve, reject}));
  }

  function settle(error) {
    flushing = false;
    if (error) {
      console.warn('orbitra: the progress could not be saved in the browser:', error);
      notice(`Your progress could not be saved in this browser (${error.message || error}); trying again.`);
      retryTimer = setTimeout(() => {
        retryTimer = null;
        flush();
      }, retryMs);
      retryMs = Math.min(retryMs * 2, kLongestRetryMs);
      waiters.splice(0).forEach((waiter) => waiter.reject(error));
      return;
    }
    if (retryMs !== kFirstRetryMs) {
      retryMs = kFirstRetryMs;
      notice(null);
    }
    if (flushAgain) {
      flush();
    } else {
      waiters.splice(0).forEach((waiter) => waiter.resolve());
    }
  }

  // A write starts a flush at once; one that comes during a flush runs another after it, and one
  // that comes while a retry waits is carried by the retry.
  function flush() {
    if (!writer) {
      return;
    }
    if (flushing || retryTimer !== null) {
      flushAgain = true;
      return;
    }
    flushing = true;
    flushAgain = false;
    let entries;
    Promise.resolve().then(() => {
      entries = localEntries();
      return openDatabase();
    }).then((opened) => writeChanges(opened, entries)).then(() => {
      written.clear();
      entries.forEach((record, path) => written.set(path, record.contents === undefined ? null : record.contents));
      settle(null);
    }, (error) => {
      // A database closed under the flush is opened anew by the retry.
      database = null;
      settle(error);
    });
  }

  Module.orbitraStore = {flush, flushed, whenLoaded, isWriter: () => writer};
  Module.preRun = [].concat(Module.preRun || [], [load]);
})();
