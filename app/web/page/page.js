// The page around the game: the splash while it loads, the canvas sized to the screen by the
// device pixel ratio, touches, clicks and keys, the tab's visibility, Web Audio's start at the
// first touch, the data folder kept in IndexedDB, sharing, the end card, the service worker that
// keeps the page for offline play, and `orbitra.command(line)` for scripts.
'use strict';

(function () {
  const kDataFolder = '/data';
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');
  const splash = document.getElementById('splash');

  // Web Audio may only start after a person touches the page: every context made is resumed then.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    window.AudioContext = class extends NativeAudioContext {
      constructor(options) {
        super(options);
        audioContexts.push(this);
      }
    };
  }
  function resumeAudio() {
    for (const context of audioContexts) {
      if (context.state !== 'running') {
        context.resume();
      }
    }
  }

  let running = false;
  const call = (name, ...args) => {
    if (running) {
      Module['_' + name](...args);
    }
  };

  // --- the canvas ------------------------------------------------------------------------
  // The window inside its safe area (a notch or rounded corners take none of the game's controls,
  // which the game anchors to the canvas's edges); its pixels are the CSS size times the ratio.
  // The game fills any portrait shape from 9:16 to 9:21 and draws bars itself beyond them (a
  // landscape window shows 9:16).
  const safeArea = document.getElementById('safe-area');
  function safeInsets() {
    const style = getComputedStyle(safeArea);
    return ['Top', 'Right', 'Bottom', 'Left'].map((side) => parseFloat(style['padding' + side]) || 0);
  }
  function fitCanvas() {
    const [top, right, bottom, left] = safeInsets();
    const width = Math.max(1, window.innerWidth - left - right);
    const height = Math.max(1, window.innerHeight - top - bottom);
    const ratio = window.devicePixelRatio || 1;
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    call('orbitra_resize', canvas.width, canvas.height);
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  // --- input -----------------------------------------------------------------------------
  function canvasPixel(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / box.width, (event.clientY - box.top) * canvas.height / box.height];
  }
  // The first finger only: later fingers of the same touch go nowhere.
  let pointer = null;
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    resumeAudio();
    if (!event.isPrimary || pointer !== null) {
      return;
    }
    pointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    const [x, y] = canvasPixel(event);
    call('orbitra_press', x, y);
    call('orbitra_hold', 1, x, y);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerId === pointer) {
      const [x, y] = canvasPixel(event);
      call('orbitra_hold', 1, x, y);
    }
  });
  const lift = (event) => {
    if (event.pointerId === pointer) {
      pointer = null;
      call('orbitra_hold', 0, 0, 0);
    }
  };
  canvas.addEventListener('pointerup', lift);
  canvas.addEventListener('pointercancel', lift);
  // No scrolling, zooming or double-tap; the message box's button still takes its tap.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'wheel']) {
    document.addEventListener(type, (event) => {
      if (!message.contains(event.target)) {
        event.preventDefault();
      }
    }, {passive: false});
  }
  document.addEventListener('selectstart', (event) => event.preventDefault());
  window.addEventListener('keydown', (event) => {
    if (event.code === 'Space' || event.key === ' ') {
      event.preventDefault();
      resumeAudio();
      if (!event.repeat) {
        call('orbitra_tap');
      }
    } else if (event.key === 'Escape' || event.key === 'Backspace') {
      event.preventDefault();
      resumeAudio();
      if (!event.repeat) {
        call('orbitra_back');
      }
    }
  });

  // --- the data folder in IndexedDB: store.js, linked into the program (Module.orbitraStore) ---
  const flushStorage = () => Module.orbitraStore.flush();
  const storageFlushed = () => Module.orbitraStore.flushed();

  // --- the tab's visibility --------------------------------------------------------------
  document.addEventListener('visibilitychange', () => {
    const visible = document.visibilityState === 'visible';
    call('orbitra_focus', visible ? 1 : 0);
    if (!visible && running) {
      flushStorage();
    }
  });
  window.addEventListener('pagehide', () => {
    if (running) {
      flushStorage();
    }
  });

  // --- sharing and the end -----------------------------------------------------------------
  function sharePng(path) {
    const name = path.substring(path.lastIndexOf('/') + 1);
    const file = new File([Module.FS.readFile(path)], name, {type: 'image/png'});
    if (navigator.canShare && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], title: 'Orbitra'}).catch(() => {});
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function showMessage(text, buttonText) {
    message.textContent = text;
    if (buttonText) {
      const button = document.createElement('button');
      button.textContent = buttonText;
      button.addEventListener('click', () => location.reload());
      message.appendChild(document.createElement('br'));
      message.appendChild(button);
    }
    message.style.display = 'block';
  }

  // A page cannot close its tab: the game's exit ends it with a card to play again.
  function ended(error) {
    running = false;
    framesNeverCome(error ? 'the game stopped: ' + error : 'the game has ended');
    // A program that never arrived has no data folder to flush.
    if (Module.orbitraStore) {
      flushStorage();
    }
    if (error) {
      console.error('orbitra: ' + error);
      document.getElementById('splash-status').textContent = 'Orbitra could not start.';
      showMessage('Orbitra stopped: ' + error, 'Reload');
    } else {
      // Only the goodbye on the night blue: the game's last picture (its exit card) goes.
      removeSplash();
      document.body.classList.add('ended');
      showMessage('Thanks for playing Orbitra.', 'Play again');
    }
  }

  // --- the splash --------------------------------------------------------------------------
  // The download's progress: the data file reports its bytes, the program its arrival (a run
  // dependency done); the bar shows the share of both, the program weighing as much as the data.
  const progressBar = splash.querySelector('.bar');
  const progressFill = splash.querySelector('.fill');
  let dataShare = 0;
  let dependenciesMost = 0;
  let dependenciesLeft = 0;
  function showProgress() {
    const done = dependenciesMost > 0 ? (dependenciesMost - dependenciesLeft) / dependenciesMost : 0;
    const percent = Math.round(100 * (0.5 * dataShare + 0.5 * done));
    progressFill.style.width = percent + '%';
    progressBar.setAttribute('aria-valuenow', String(percent));
  }
  function setStatus(text) {
    const bytes = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (bytes && Number(bytes[2]) > 0) {
      dataShare = Math.min(1, Number(bytes[1]) / Number(bytes[2]));
      showProgress();
    }
  }
  function monitorRunDependencies(left) {
    dependenciesMost = Math.max(dependenciesMost, left);
    dependenciesLeft = left;
    if (left === 0) {
      dataShare = 1;
    }
    showProgress();
  }
  // The game's first picture is on screen: the splash goes (the picture fades in from its colour).
  function removeSplash() {
    splash.classList.add('gone');
  }

  // --- keeping the page for offline play ----------------------------------------------------
  // Registered once the game runs, so caching the files never competes with the start-up.
  function keepForOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn('orbitra: the page cannot be kept for offline play:', error);
      });
    }
  }

  // --- scripts ---------------------------------------------------------------------------
  // Commands run one after another; one that waits on frames answers when they have run.
  let framesWaiter = null;
  let pending = null;
  function runCommand(line) {
    // A line past the runner's bound is cut just beyond it, for the runner to refuse: a huge one
    // is never copied whole onto the program's stack.
    const limit = Module._orbitra_command_limit();
    const text = line.length > limit ? line.slice(0, limit + 1) : line;
    const answer = JSON.parse(Module.ccall('orbitra_command', 'string', ['string'], [text]));
    if (answer.error) {
      throw new Error(answer.error);
    }
    if (!answer.waiting) {
      return answer.output.replace(/\n$/, '');
    }
    return new Promise((resolve, reject) => {
      framesWaiter = {resolve, reject};
    });
  }
  function framesDone(output) {
    const waiter = framesWaiter;
    framesWaiter = null;
    if (waiter) {
      waiter.resolve(output.replace(/\n$/, ''));
    }
  }
  // A game that ends runs no more frames: a command waiting for some fails.
  function framesNeverCome(why) {
    const waiter = framesWaiter;
    framesWaiter = null;
    if (waiter) {
      waiter.reject(new Error(why));
    }
  }
  // The answer now when nothing waits, else a promise of it after the waiting ones.
  function command(line) {
    if (!running) {
      throw new Error('the game is not running');
    }
    const next = pending === null ? runCommand(String(line))
                                  : pending.catch(() => {}).then(() => runCommand(String(line)));
    if (next instanceof Promise) {
      pending = next;
      const settle = () => {
        if (pending === next) {
          pending = null;
        }
      };
      next.then(settle, settle);
    }
    return next;
  }

  let readyResolve;
  const ready = new Promise((resolve) => (readyResolve = resolve));
  // The states of the page's Web Audio contexts ('running' once sound can play).
  const audioStates = () => audioContexts.map((context) => context.state);
  // A replay shared as a link (index.html#replay=COMPACT) plays once the game runs. An address far
  // longer than any replay is cut before it is handed over (the game refuses it as too long).
  const kReplayAddress = '#replay=';
  const kMostReplayAddress = 16384;
  const replayState = () => (running ? Module.ccall('orbitra_replay_state', 'string', [], []) : 'none');
  window.orbitra = {command, ready, storageFlushed, audioStates, replayState, dataFolder: kDataFolder};

  // The game runs (its first picture is drawn), unless it stopped while starting.
  function started() {
    running = message.style.display !== 'block';
    if (!running) {
      return;
    }
    fitCanvas();
    // The game hears of the focus as a window's game does when its window opens.
    if (document.visibilityState === 'visible') {
      call('orbitra_focus', 1);
    }
    // The first picture is on screen with the next animation frame; the splash goes then.
    requestAnimationFrame(() => {
      window.orbitra.firstFrameAt = performance.now();
      removeSplash();
      keepForOffline();
    });
    // A file the store set aside while starting is kept so.
    flushStorage();
    if (location.hash.startsWith(kReplayAddress)) {
      const compact = location.hash.slice(kReplayAddress.length, kReplayAddress.length + kMostReplayAddress);
      Module.ccall('orbitra_watch', null, ['string'], [compact]);
    }
    readyResolve();
  }

  // --- the program's start ----------------------------------------------------------------
  // The program compiles from the moment the page's script runs, beside the loader script's
  // download and run (streaming, where the server says application/wasm; else once downloaded).
  const kProgram = 'orbitra-web.wasm';
  function fetchProgram() {
    return fetch(kProgram, {credentials: 'same-origin'}).then((response) => {
      if (!response.ok) {
        throw new Error(kProgram + ': HTTP ' + response.status);
      }
      return response;
    });
  }
  const compiledProgram = fetchProgram().then((response) => WebAssembly.compileStreaming(response).catch(
      () => fetchProgram().then((again) => again.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes))));
  // A failure is told once the loader asks for the program (instantiateWasm).
  compiledProgram.catch(() => {});
  // The loader hands over its imports; the instance goes back once the compilation is done.
  function instantiateWasm(imports, receiveInstance) {
    compiledProgram.then((module) => WebAssembly.instantiate(module, imports)).then(
        (instance) => receiveInstance(instance),
        (error) => ended('the game could not be loaded (' + error.message + ')'));
    return {};
  }

  // The canvas's WebGL2 context, made while the program downloads and compiles: making it takes a
  // long moment of the page's thread (the program takes this one, see makeGlContext in main.cpp).
  // The picture is drawn off screen with its own depth buffer, then copied into the canvas.
  function makeGlContext() {
    Module.preinitializedWebGLContext =
        canvas.getContext('webgl2', {alpha: false, depth: false, stencil: false, antialias: false}) || undefined;
  }

  window.Module = {
    canvas,
    instantiateWasm,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus,
    monitorRunDependencies,
    orbitraPage: {sharePng, flushStorage, framesDone, started, ended},
    onAbort: (what) => ended(String(what)),
  };

  // The program's script runs once the splash is on screen (it starts the long start-up), or after
  // a moment where no frame comes (a tab opened in the background).
  let programLoading = false;
  function loadProgram() {
    if (programLoading) {
      return;
    }
    programLoading = true;
    const script = document.createElement('script');
    script.src = 'orbitra-web.js';
    script.onerror = () => ended('the game could not be downloaded');
    document.body.appendChild(script);
    setTimeout(makeGlContext, 0);
  }
  requestAnimationFrame(() => setTimeout(loadProgram, 0));
  setTimeout(loadProgram, 250);
})();
