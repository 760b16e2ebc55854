// Where the web page's start-up goes: one navigation traced in Debian's chromium headless (the
// harness's flags), then every task of the page's main thread from navigation to the first frame
// on screen that took 3 ms or more, with what ran inside it (script evaluation, the wasm's
// compilation, calls into the program, GPU waits) and the program's start-up step it ran (the
// User Timing mark main.cpp sets), each step's tasks summed, and the time over 50 ms in long
// tasks, as it is and as the audit counts it (its simulated phone runs every task four times
// slower, so a task over 12.5 ms here counts).
// Build first (bash scripts/web.sh); run: node bench/web/startup.js [--throttled] [OUT.json]
'use strict';

const fs = require('fs');
const path = require('path');
const h = require('../../tests/web/harness.js');

const kFolder = process.env.ORBITRA_WEB_BUILD || path.join(__dirname, '..', '..', 'build', 'web');
const throttled = process.argv.includes('--throttled');
const traceFile = process.argv.slice(2).find((arg) => arg.endsWith('.json'));
const kCategories = ['devtools.timeline', 'v8', 'v8.wasm', 'blink', 'blink.user_timing', 'loading', 'disabled-by-default-devtools.timeline'];

// The names worth telling apart inside a task, with a shorter word for each.
const kInside = {
  EvaluateScript: 'script', 'v8.compile': 'compile', FunctionCall: 'call', 'wasm.SyncCompile': 'wasm-compile',
  'wasm.CompileLazy': 'wasm-lazy', 'v8.wasm.streamFinished': 'wasm-stream', 'v8.wasm.compiledModule': 'wasm-module',
  'wasm.AsyncCompile': 'wasm-async', ParseHTML: 'html', UpdateLayoutTree: 'style', Layout: 'layout', Paint: 'paint',
  FireAnimationFrame: 'animation-frame', TimerFire: 'timer', EventDispatch: 'event', GPUTask: 'gpu',
  'v8.run': 'v8', MajorGC: 'gc', MinorGC: 'gc', 'V8.GC_SCAVENGER': 'gc',
};

async function trace(browser, url) {
  const context = await browser.newContext({viewport: {width: 720, height: 1280}});
  const page = await context.newPage();
  if (throttled) {
    await h.slowPhone(context, page);
  }
  await browser.startTracing(page, {categories: kCategories});
  await page.goto(url);
  await page.waitForFunction(() => window.orbitra && window.orbitra.firstFrameAt !== undefined, null, {timeout: 60000});
  const firstFrame = await page.evaluate(() => window.orbitra.firstFrameAt);
  const events = JSON.parse(await browser.stopTracing()).traceEvents;
  await context.close();
  return {events, firstFrame};
}

// The renderer's main thread: the one that parsed the page.
function mainThread(events) {
  const parse = events.find((event) => event.name === 'ParseHTML');
  return {pid: parse.pid, tid: parse.tid};
}

function summarise({events, firstFrame}) {
  const {pid, tid} = mainThread(events);
  // The page's time origin: the last navigation of its main frame.
  const navigation = events.filter((event) => event.name === 'navigationStart' && event.pid === pid &&
                                              event.args?.data?.isLoadingMainFrame).pop();
  const origin = navigation.ts;
  const on = events.filter((event) => event.pid === pid && event.tid === tid && event.ph === 'X' && event.dur);
  const tasks = on.filter((event) => event.name === 'RunTask' || event.name === 'ThreadControllerImpl::RunTask')
                  .filter((event) => event.dur >= 3000 && (event.ts - origin) / 1000 < firstFrame + 20);
  const marks = events.filter((event) => event.pid === pid && event.tid === tid &&
                                         event.cat === 'blink.user_timing' && event.name.startsWith('orbitra:'));
  let blocking = 0;
  let audited = 0;
  const steps = new Map();
  for (const task of tasks) {
    const inside = new Map();
    for (const event of on) {
      const word = kInside[event.name];
      if (word && event.ts >= task.ts && event.ts + event.dur <= task.ts + task.dur) {
        inside.set(word, (inside.get(word) || 0) + event.dur);
      }
    }
    const parts = [...inside].sort((a, b) => b[1] - a[1]).slice(0, 5)
                             .map(([word, dur]) => `${word} ${(dur / 1000).toFixed(1)}`).join(', ');
    const ms = task.dur / 1000;
    blocking += Math.max(0, ms - 50);
    audited += Math.max(0, 4 * ms - 50);
    const mark = marks.find((event) => event.ts >= task.ts && event.ts <= task.ts + task.dur);
    const step = mark ? mark.name.slice('orbitra:'.length) : '';
    if (step) {
      const sum = steps.get(step) || {tasks: 0, ms: 0, longest: 0};
      steps.set(step, {tasks: sum.tasks + 1, ms: sum.ms + ms, longest: Math.max(sum.longest, ms)});
    }
    console.log(`  at ${((task.ts - origin) / 1000).toFixed(0).padStart(5)} ms: ${ms.toFixed(1).padStart(6)} ms  ` +
                `${step ? step + ': ' : ''}(${parts})`);
  }
  for (const [step, sum] of steps) {
    console.log(`${step}: ${sum.tasks} task${sum.tasks > 1 ? 's' : ''} of 3 ms or more, ${sum.ms.toFixed(0)} ms, ` +
                `the longest ${sum.longest.toFixed(1)} ms`);
  }
  const paint = events.find((event) => event.name === 'firstContentfulPaint' && event.pid === pid);
  const at = (event) => (event ? `${((event.ts - origin) / 1000).toFixed(0)} ms` : 'none');
  console.log(`first contentful paint (the splash) at ${at(paint)}; first frame on screen at ${firstFrame.toFixed(0)} ms; ` +
              `over 50 ms in long tasks: ${blocking.toFixed(0)} ms (four times slower, as the audit counts: ` +
              `${audited.toFixed(0)} ms)`);
}

(async () => {
  const server = await h.serve(kFolder);
  const browser = await h.launch();
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    // The first navigation also starts the GPU process: not the one traced.
    await trace(browser, url);
    const traced = await trace(browser, url);
    if (traceFile) {
      fs.writeFileSync(traceFile, JSON.stringify({traceEvents: traced.events}));
    }
    summarise(traced);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
