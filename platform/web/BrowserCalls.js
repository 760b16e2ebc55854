// The browser's side of platform/web/BrowserCalls.h. The page (app/web/page/page.js) supplies
// Module.orbitraPage, which owns the page's state: storage flushes, script promises, the end card.
mergeInto(LibraryManager.library, {
  orbitra_browser_open_url: function (url) {
    const address = UTF8ToString(url);
    let parsed;
    try {
      parsed = new URL(address);
    } catch (e) {
      return false;
    }
    if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') {
      return false;
    }
    window.open(parsed.href, '_blank', 'noopener,noreferrer');
    return true;
  },
  orbitra_browser_share_png: function (path) {
    Module.orbitraPage.sharePng(UTF8ToString(path));
  },
  orbitra_browser_flush_storage: function () {
    Module.orbitraPage.flushStorage();
  },
  orbitra_browser_frames_done: function (output) {
    Module.orbitraPage.framesDone(UTF8ToString(output));
  },
  orbitra_browser_vibrate: function (pattern, count) {
    if (typeof navigator.vibrate === 'function') {
      navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
    }
  },
  orbitra_browser_started: function () {
    Module.orbitraPage.started();
  },
  orbitra_browser_ended: function (message) {
    Module.orbitraPage.ended(UTF8ToString(message));
  },
});
