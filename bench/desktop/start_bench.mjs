// Cold start of the program and the bridge's round trip, median of several runs.
//   window:   xvfb-run -a dbus-run-session -- node start_bench.mjs window <pelora> [runs]
//   headless: node start_bench.mjs headless <pelora> [runs]
// The window runs measure from the process start to the first frame drawn with the sign-in
// screen, and time 200 calls of a command through the bridge inside the page (their mean).
// The headless runs measure from the process start to the address printed, and to the
// sign-in screen drawn in a headless Chromium that was started before (through chromedriver).
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';

const [mode, pelora, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);

function environment() {
  const scratch = mkdtempSync(join(tmpdir(), 'pelora-start-'));
  const env = { ...process.env, HOME: scratch, XDG_DATA_HOME: join(scratch, 'data'), XDG_RUNTIME_DIR: join(scratch, 'run'),
    XDG_CACHE_HOME: join(scratch, 'cache'), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1' };
  mkdirSync(env.XDG_RUNTIME_DIR, { mode: 0o700 });
  return { scratch, env };
}

function firstLine(child, prefix) {
  return new Promise((resolve, reject) => {
    let buffer = '';
    child.stdout.on('data', (d) => {
      buffer += d;
      for (const line of buffer.split('\n')) if (line.includes(prefix)) resolve(line);
    });
    child.on('exit', (code) => reject(new Error(`pelora ended with ${code}`)));
  });
}

async function windowRun() {
  const { scratch, env } = environment();
  const t0 = performance.now();
  const child = spawn(pelora, ['--self-check'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const line = await firstLine(child, 'self-check ');
  const report = JSON.parse(line.slice('self-check '.length));
  // The line is printed after the bridge timing; the frame was drawn `painted_ms` after the
  // page began, and the page began `start_ms` after the process.
  const total = performance.now() - t0;
  await new Promise((r) => child.on('exit', r));
  rmSync(scratch, { recursive: true, force: true });
  return { report, total };
}

// One headless Chromium for all runs, driven through chromedriver; its own start is not measured.
async function browser() {
  const port = 9500 + Math.floor(Math.random() * 400);
  const driver = spawn('chromedriver', [`--port=${port}`], { stdio: 'ignore' });
  const wd = async (method, path, body) => {
    const res = await fetch(`http://127.0.0.1:${port}${path}`, { method, headers: { 'content-type': 'application/json' },
      body: body ? JSON.stringify(body) : undefined });
    return (await res.json()).value;
  };
  for (;;) {
    try { if ((await wd('GET', '/status')).ready) break; } catch { /* not yet */ }
    await new Promise((r) => setTimeout(r, 50));
  }
  const profile = mkdtempSync(join(tmpdir(), 'pelora-start-chromium-'));
  const { sessionId } = await wd('POST', '/session', { capabilities: { alwaysMatch: { browserName: 'chrome',
    'goog:chromeOptions': { binary: '/usr/bin/chromium', args: ['--headless', '--no-sandbox', '--disable-gpu',
      '--no-first-run', `--user-data-dir=${profile}`, '--window-size=1280,820'] } } } });
  await wd('POST', `/session/${sessionId}/timeouts`, { script: 30000, pageLoad: 30000 });
  return {
    async painted(link) {
      await wd('POST', `/session/${sessionId}/url`, { url: link });
      return wd('POST', `/session/${sessionId}/execute/async`, { args: [], script: `const done = arguments[0];
        const ready = () => document.querySelector('[data-screen="anmelden"]');
        const paint = () => requestAnimationFrame(() => requestAnimationFrame(() => done(true)));
        if (ready()) paint();
        else new MutationObserver((_, o) => { if (ready()) { o.disconnect(); paint(); } })
          .observe(document.documentElement, { childList: true, subtree: true });` });
    },
    async close() {
      await wd('DELETE', `/session/${sessionId}`);
      driver.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

async function headlessRun(chromium) {
  const { scratch, env } = environment();
  const t0 = performance.now();
  const child = spawn(pelora, ['--headless'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const link = (await firstLine(child, 'http://127.0.0.1:')).trim();
  const address = performance.now() - t0;
  await chromium.painted(link);
  const painted = performance.now() - t0;
  child.kill('SIGINT');
  await new Promise((r) => child.on('exit', r));
  rmSync(scratch, { recursive: true, force: true });
  return { address, painted };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const results = [];
const chromium = mode === 'window' ? null : await browser();
for (let i = 0; i < runs; i++) results.push(mode === 'window' ? await windowRun() : await headlessRun(chromium));
await chromium?.close();
if (mode === 'window') {
  const painted = results.map((r) => r.total - r.report.bridge_total_ms);
  console.log(`window: start to the sign-in screen drawn, median of ${runs}: ${median(painted).toFixed(0)} ms` +
              ` (page alone ${median(results.map((r) => r.report.painted_ms))} ms)`);
  console.log(`window: bridge round trip, median of ${runs} means of 200 calls: ` +
              `${median(results.map((r) => r.report.bridge_us))} µs`);
} else {
  console.log(`headless: start to the address printed, median of ${runs}: ${median(results.map((r) => r.address)).toFixed(1)} ms`);
  console.log(`headless: start to the sign-in screen drawn in Chromium, median of ${runs}: ` +
              `${median(results.map((r) => r.painted)).toFixed(1)} ms`);
}
