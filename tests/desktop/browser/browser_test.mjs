// Drives the interface of `pelora --headless` in headless Chromium through chromedriver.
//   node browser_test.mjs <pelora> <artefact folder>
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, existsSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import net from 'node:net';
import assert from 'node:assert/strict';

const [pelora, artefacts] = process.argv.slice(2);
const scratch = mkdtempSync(join(tmpdir(), 'pelora-browser-'));
const children = [];
let failures = 0;

function cleanup() {
  for (const child of children) child.kill('SIGKILL');
  rmSync(scratch, { recursive: true, force: true });
}
process.on('exit', cleanup);

const freePort = () => new Promise((resolve) => {
  const srv = net.createServer();
  srv.listen(0, '127.0.0.1', () => { const { port } = srv.address(); srv.close(() => resolve(port)); });
});

// Waits for a condition by asking again on each turn of the event loop's timers.
async function until(what, check, limitMs = 30000) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > limitMs) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// --- the program ---------------------------------------------------------------------
const env = { ...process.env, XDG_RUNTIME_DIR: join(scratch, 'run'), XDG_DATA_HOME: join(scratch, 'data'), HOME: scratch };
delete env.DISPLAY; delete env.WAYLAND_DISPLAY;
mkdirSync(env.XDG_RUNTIME_DIR, { mode: 0o700 });
const program = spawn(pelora, ['--headless'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
children.push(program);
let printed = '';
program.stdout.on('data', (d) => { printed += d; });
const tokenFile = join(env.XDG_RUNTIME_DIR, 'pelora', 'http.json');
await until('the token file', () => existsSync(tokenFile) && readFileSync(tokenFile, 'utf8').length > 0);
const { port, token } = JSON.parse(readFileSync(tokenFile, 'utf8'));
const link = await until('the printed address', () => /http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]+/.exec(printed)?.[0]);
assert.equal(link, `http://127.0.0.1:${port}/?token=${token}`);

// --- the browser ---------------------------------------------------------------------
const driverPort = await freePort();
const driver = spawn('chromedriver', [`--port=${driverPort}`], { stdio: 'ignore' });
children.push(driver);
const wd = async (method, path, body) => {
  const res = await fetch(`http://127.0.0.1:${driverPort}${path}`, {
    method, headers: { 'content-type': 'application/json' }, body: body ? JSON.stringify(body) : undefined,
  });
  const json = await res.json();
  if (!res.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value).slice(0, 400)}`);
  return json.value;
};
await until('chromedriver', async () => { try { return (await wd('GET', '/status')).ready; } catch { return false; } });
const session = await wd('POST', '/session', { capabilities: { alwaysMatch: { browserName: 'chrome', 'goog:chromeOptions': {
  binary: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${join(scratch, 'chromium')}`, '--window-size=1280,820'],
} } } });
const sid = session.sessionId;
const run = (script, ...args) => wd('POST', `/session/${sid}/execute/sync`, { script, args });
// Runs an async function body in the page; its return value comes back.
const runAsync = (body, ...args) => wd('POST', `/session/${sid}/execute/async`, {
  script: `const done = arguments[arguments.length - 1];
           (async (...args) => { ${body} })(...Array.from(arguments).slice(0, -1)).then(done, (e) => done({ thrown: String(e?.stack ?? e) }));`,
  args,
});
const text = () => run('return document.body.innerText;');
const screenOf = () => run("return document.querySelector('[data-screen]')?.dataset.screen ?? null;");

async function check(name, body) {
  try { await body(); console.log('ok   ' + name); }
  catch (e) { failures++; console.log('FAIL ' + name + '\n     ' + String(e.stack ?? e).split('\n').slice(0, 6).join('\n     ')); }
}

await wd('POST', `/session/${sid}/timeouts`, { script: 30000 });
await wd('POST', `/session/${sid}/url`, { url: link });

await check('the token link leads to the sign-in screen with its texts', async () => {
  await until('the sign-in screen', async () => (await screenOf()) === 'anmelden');
  assert.equal(await run('return location.href;'), `http://127.0.0.1:${port}/#/anmelden`);
  const shown = await text();
  for (const t of ['Anmelden', 'E-Mail oder Anmeldename', 'Passwort', 'Weiter', 'Passwort vergessen?',
    'Anmeldung geht nicht? Ausfall melden'])
    assert.ok(shown.includes(t), `missing "${t}" in:\n${shown}`);
  // The interface's own font, from the program, not from the system.
  const font = await runAsync(`await document.fonts.ready;
    const faces = [...document.fonts].filter((f) => f.family.replaceAll('"', '') === 'Inter');
    return { faces: faces.length, loaded: faces.filter((f) => f.status === 'loaded').map((f) => f.style + ' ' + f.unicodeRange.slice(0, 6)),
             body: getComputedStyle(document.body).fontFamily };`);
  assert.deepEqual(font, { faces: 4, loaded: ['normal U+0-FF'], body: 'Inter, system-ui, sans-serif' });
  mkdirSync(artefacts, { recursive: true });
  writeFileSync(join(artefacts, 'sign-in.png'), Buffer.from(await wd('GET', `/session/${sid}/screenshot`), 'base64'));
});

await check('the sign-in screen shows every state of the device', async () => {
  const result = await runAsync(readFileSync(new URL('./sign_in_states.js', import.meta.url), 'utf8'));
  assert.deepEqual(result, { failures: [] });
});

await check('every route resolves to its screen, or to "Kein Zugriff" as the rights say', async () => {
  const result = await runAsync(readFileSync(new URL('./route_cases.js', import.meta.url), 'utf8'));
  assert.deepEqual(result, { failures: [] });
});

await check('the header shows the sync status, warns before the session ends, offers updates and searches', async () => {
  const result = await runAsync(readFileSync(new URL('./header_cases.js', import.meta.url), 'utf8'));
  assert.deepEqual(result, { failures: [] });
});

await check('the client sends server operations as server_cmd and nothing else under their names', async () => {
  const result = await runAsync(`
    const { createClient, SERVER_OPERATIONS } = await import('/assets/client.js');
    const sent = [];
    const client = createClient({ invoke: async (name, args) => { sent.push([name, args]); return null; } }, new EventTarget());
    await client.call('stats_overview', { year: 2026 });
    await client.call('staff_notification_count');
    await client.call('get_case', { case_id: 'c1' });
    for (const op of SERVER_OPERATIONS) await client.call(op);
    const real = createClient();
    let answer;
    try { await real.call('stats_overview', {}); } catch (e) { answer = e; }
    return { first: sent.slice(0, 3), underOwnName: sent.slice(3).filter(([n]) => n !== 'server_cmd').length,
             count: SERVER_OPERATIONS.size, answer };`);
  assert.deepEqual(result.first, [
    ['server_cmd', { command: 'stats_overview', args: { year: 2026 } }],
    ['staff_notifications', { command: 'staff_notification_count', args: {} }],
    ['get_case', { case_id: 'c1' }],
  ]);
  assert.equal(result.underOwnName, 0);
  assert.deepEqual(result.answer, { kind: 'internal', message: 'Diese Funktion ist in dieser Version noch nicht verfügbar.' });
});

await check('screens show their title and the error of their first command; unknown routes show "Seite nicht gefunden"', async () => {
  await runAsync(`(await import('/assets/app.js')).currentApp().signedIn({ user_id: 'u1', roles: ['Leitung'],
      rights: { levels: { faelle: 'bearbeiten', kalender: 'sehen', stammdaten: 'sehen' }, rights: ['pc_einrichten'] } });`);
  await run("location.hash = '#/kalender';");
  await until('the calendar screen with its error', async () => (await screenOf()) === 'kalender' &&
    (await text()).includes('Diese Funktion ist in dieser Version noch nicht verfügbar.'));
  await run("location.hash = '#/settings/pc';");
  await until('the PC screen', async () => (await screenOf()) === 'settings/pc');
  await run("location.hash = '#/gibt/es/nicht';");
  await until('"Seite nicht gefunden"', async () => (await screenOf()) === 'nicht-gefunden' && (await text()).includes('Seite nicht gefunden'));
  await run("location.hash = '#/invoices';");
  await until('"Kein Zugriff"', async () => (await screenOf()) === 'kein-zugriff');
  assert.ok((await text()).includes('Diese Seite braucht das Recht „Rechnungen sehen“. Ihre Rollen: Leitung.'));
});

await check('a command that answers "unauthenticated" brings back the sign-in screen from any screen', async () => {
  await run("location.hash = '#/settings/locations';");
  await until('the locations screen', async () => (await screenOf()) === 'settings/locations');
  await runAsync(`const { createClient } = await import('/assets/client.js');
    try { await createClient().call('touch'); } catch (e) { return e; }`);
  await until('the sign-in screen', async () => (await screenOf()) === 'anmelden');
  assert.ok((await text()).includes('Die Sitzung ist abgelaufen. Bitte erneut anmelden.'));
  assert.equal(await run('return location.hash;'), '#/anmelden');
});

await check('the other six pages load their own script and style with their titles', async () => {
  const pages = [['operator', 'Pelora Betreiberkonsole', false], ['planer', 'Bestattung planen', true],
    ['familie', 'Familien-Link', true], ['freigabe', 'Zur Ansicht', true], ['gedenken', 'Gedenken', true],
    ['antwort', 'Frage vom Pelora-Team', true]];
  for (const [page, title, linked] of pages) {
    await wd('POST', `/session/${sid}/url`, { url: `http://127.0.0.1:${port}/${page}.html` });
    await until(`the page ${page}`, async () => (await screenOf()) === page);
    const seen = await run(`return { title: document.title, heading: document.querySelector('h1')?.textContent,
      robots: document.querySelector('meta[name=robots]')?.content ?? null,
      styled: getComputedStyle(document.querySelector('.page')).maxWidth !== 'none' };`);
    assert.deepEqual(seen, { title, heading: title, robots: linked ? 'noindex, nofollow' : null, styled: true }, page);
  }
});

await wd('DELETE', `/session/${sid}`);
// The program and the driver keep their pipes open; ending here ends them too.
process.exit(failures ? 1 : 0);
