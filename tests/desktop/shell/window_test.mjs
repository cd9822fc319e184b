// The real window under a virtual display: it loads the interface from its own scheme, a
// command round-trips through the bridge, and a second start hands its link over.
//   xvfb-run -a dbus-run-session -- node window_test.mjs <pelora> <desktop entry>
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';

const [pelora, desktopEntry] = process.argv.slice(2);
const scratch = mkdtempSync(join(tmpdir(), 'pelora-window-'));
const env = { ...process.env, HOME: scratch, XDG_DATA_HOME: join(scratch, 'data'), XDG_RUNTIME_DIR: join(scratch, 'run'),
  XDG_CACHE_HOME: join(scratch, 'cache'), WEBKIT_DISABLE_COMPOSITING_MODE: '1', NO_AT_BRIDGE: '1' };
mkdirSync(env.XDG_RUNTIME_DIR, { mode: 0o700 });
const children = [];
process.on('exit', () => { for (const c of children) c.kill('SIGKILL'); rmSync(scratch, { recursive: true, force: true }); });
const timer = setTimeout(() => { console.error('window test timed out'); process.exit(1); }, 90_000);

function start(args, extraEnv = {}) {
  const child = spawn(pelora, args, { env: { ...env, ...extraEnv }, stdio: ['ignore', 'pipe', 'inherit'] });
  children.push(child);
  const lines = [];
  const waiting = [];
  let buffer = '';
  child.stdout.on('data', (d) => {
    buffer += d;
    let i;
    while ((i = buffer.indexOf('\n')) >= 0) {
      const line = buffer.slice(0, i);
      buffer = buffer.slice(i + 1);
      lines.push(line);
      for (const w of waiting.splice(0)) w();
    }
  });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return {
    exited,
    async line(prefix) {
      for (;;) {
        const found = lines.find((l) => l.startsWith(prefix));
        if (found) return found.slice(prefix.length);
        const more = new Promise((r) => waiting.push(r));
        const code = await Promise.race([more.then(() => undefined), exited]);
        if (code !== undefined && !lines.find((l) => l.startsWith(prefix)))
          throw new Error(`pelora ended with ${code} before printing "${prefix}"; it printed: ${lines.join(' | ')}`);
      }
    },
  };
}

// A data folder that cannot be made: the context is not built and the program ends with 101.
writeFileSync(join(scratch, 'file'), 'x');
const broken = start(['--headless'], { XDG_DATA_HOME: join(scratch, 'file', 'below') });
assert.equal(await broken.exited, 101);

const first = start(['--self-check-wait-link']);
const report = JSON.parse(await first.line('self-check '));
assert.equal(report.url, 'pelora-ui://app/index.html#/anmelden');
assert.equal(report.screen, 'anmelden');
assert.equal(report.platform, 'desktop');
assert.equal(report.missing, 'Command no_such_command not found');

// The second start is made as the desktop's menu entry makes it for a link of the scheme.
const entry = Object.fromEntries(readFileSync(desktopEntry, 'utf8').split('\n')
  .filter((l) => l.includes('=')).map((l) => [l.slice(0, l.indexOf('=')), l.slice(l.indexOf('=') + 1)]));
assert.ok(entry.MimeType.split(';').includes('x-scheme-handler/pelora'), 'the entry handles pelora:// links');
const [program, ...args] = entry.Exec.split(' ');
assert.equal(program, 'pelora');
const second = start(args.map((a) => (a === '%u' ? 'pelora://haus.example/app/#/cases' : a)));
assert.equal(await second.exited, 0, 'a second start hands over and ends with 0');
assert.equal(await first.line('app-link '), 'pelora://haus.example/app/#/cases');
assert.equal(await first.exited, 0);
clearTimeout(timer);
console.log('window test passed');
