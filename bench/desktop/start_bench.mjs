// Cold start of the program and the bridge's round trip, median of several runs.
//   window:   xvfb-run -a dbus-run-session -- node start_bench.mjs window <pelora> [runs]
//   headless: node start_bench.mjs headless <pelora> [runs]
// The window runs measure from the process start to the first frame drawn with the sign-in
// screen, and time 200 calls of a command through the bridge inside the page (their mean). The headless
// runs measure from the process start to the interface served: the address printed and the
// page with all its scripts and styles fetched through the token link.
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

async function headlessRun() {
  const { scratch, env } = environment();
  const t0 = performance.now();
  const child = spawn(pelora, ['--headless'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const link = (await firstLine(child, 'http://127.0.0.1:')).trim();
  const address = performance.now() - t0;
  const page = await fetch(link, { redirect: 'manual' });
  const cookie = page.headers.get('set-cookie').split(';')[0];
  const base = new URL(link).origin;
  const get = async (path) => {
    const res = await fetch(base + path, { headers: { cookie } });
    if (res.status !== 200) throw new Error(`${path}: ${res.status}`);
    return res.text();
  };
  const html = await get('/');
  const assets = [...html.matchAll(/(?:src|href)="([^"]+)"/g)].map((m) => m[1]).filter((p) => p.startsWith('/'));
  const seen = new Set();
  const queue = [...assets];
  while (queue.length) {
    const path = queue.shift();
    if (seen.has(path)) continue;
    seen.add(path);
    const text = await get(path);
    if (path.endsWith('.js'))
      for (const m of text.matchAll(/from\s+'(\.\/[^']+)'/g)) queue.push(new URL(m[1], base + path).pathname);
  }
  const served = performance.now() - t0;
  child.kill('SIGINT');
  await new Promise((r) => child.on('exit', r));
  rmSync(scratch, { recursive: true, force: true });
  return { address, served, files: seen.size + 1 };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const results = [];
for (let i = 0; i < runs; i++) results.push(mode === 'window' ? await windowRun() : await headlessRun());
if (mode === 'window') {
  const painted = results.map((r) => r.total - r.report.bridge_total_ms);
  console.log(`window: start to the sign-in screen drawn, median of ${runs}: ${median(painted).toFixed(0)} ms` +
              ` (page alone ${median(results.map((r) => r.report.painted_ms))} ms)`);
  console.log(`window: bridge round trip, median of ${runs} means of 200 calls: ` +
              `${median(results.map((r) => r.report.bridge_us))} µs`);
} else {
  console.log(`headless: start to the address printed, median of ${runs}: ${median(results.map((r) => r.address)).toFixed(1)} ms`);
  console.log(`headless: start to the interface served (${results[0].files} files), median of ${runs}: ` +
              `${median(results.map((r) => r.served)).toFixed(1)} ms`);
}
