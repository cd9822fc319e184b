// Runs in the page: the header's sync indicator, session warning, update offer and search,
// each with a client that answers from the test and, where time matters, a clock of its own.
const { indicatorFor } = await import('/assets/sync.js');
const { createSessionWatch } = await import('/assets/session_watch.js');
const { createUpdateOffer } = await import('/assets/update_offer.js');
const { hitRoute, openSearch } = await import('/assets/search.js');
const failures = [];
const expect = (cond, what) => { if (!cond) failures.push(what); };
const same = (got, want, what) => expect(JSON.stringify(got) === JSON.stringify(want),
  `${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
const settle = () => new Promise((r) => setTimeout(r, 0));
const textOf = (node) => node?.textContent ?? null;

// --- sync indicator: 2026-03-02 13:00 in Berlin ---------------------------------------
const now = Date.parse('2026-03-02T12:00:00Z');
const status = (fields) => ({ pending: 0, state: 'ok', last_sync_at: null, loading: false, message: null,
  incomplete: false, pending_since: null, ...fields });
const indicators = [
  [{ last_sync_at: '2026-03-02T11:58:00Z' }, 'Synchronisiert · 12:58', 'ok', 'Zuletzt synchronisiert: 02.03.2026, 12:58'],
  [{}, 'Wird synchronisiert', 'pending', 'Noch nicht synchronisiert'],
  [{ pending: 1, pending_since: '2026-03-02T11:30:00Z' }, '1 Änderung wartet', 'warn', 'Noch nicht synchronisiert'],
  [{ pending: 3, pending_since: '2026-03-02T10:00:00Z' }, '3 Änderungen warten · seit 11:00', 'warn', 'Noch nicht synchronisiert'],
  [{ pending: 3, pending_since: 'gestern' }, '3 Änderungen warten', 'warn', 'Noch nicht synchronisiert'],
  [{ state: 'failed', pending: 2, pending_since: '2026-03-01T10:00:00Z', last_sync_at: '2026-03-01T09:00:00Z' },
    'Keine Verbindung – Änderungen bleiben gespeichert · seit 01.03.2026, 11:00', 'crit',
    'Zuletzt synchronisiert: 01.03.2026, 10:00'],
  [{ state: 'refused', message: 'Keine Berechtigung: Rechnungen' }, 'Server lehnt Änderungen ab', 'crit',
    'Keine Berechtigung: Rechnungen Noch nicht synchronisiert'],
  [{ state: 'maintenance' }, 'Server in Wartung – Änderungen bleiben gespeichert', 'crit', 'Noch nicht synchronisiert'],
  [{ state: 'server_error', pending: 4 }, 'Serverfehler – Änderungen bleiben gespeichert', 'crit', 'Noch nicht synchronisiert'],
  [{ state: 'server_outdated' }, 'Server wird gerade aktualisiert – Änderungen bleiben gespeichert', 'warn',
    'Noch nicht synchronisiert'],
  [{ state: 'outdated', pending: 2, pending_since: '2026-03-01T10:00:00Z' }, 'Bitte Pelora aktualisieren', 'crit',
    'Noch nicht synchronisiert'],
];
for (const [fields, text, tone, tooltip] of indicators)
  same(indicatorFor(status(fields), now), { text, tone, tooltip }, 'indicator ' + JSON.stringify(fields));

// --- session warning --------------------------------------------------------------------
{
  let clock = Date.parse('2026-03-02T12:00:00Z');
  const expiry = (minutes) => new Date(clock + minutes * 60_000).toISOString();
  const replies = { session: [], touch: [] };
  const client = { raw: async (name) => { const r = replies[name].shift(); if (r instanceof Error) throw r; return r; } };
  let renders = 0;
  let ended = 0;
  const watch = createSessionWatch({ client, onRecord: () => {}, onEnded: () => { ended++; }, render: () => { renders++; },
    now: () => clock });
  // Four minutes left: the check runs at once and the warning shows.
  replies.session.push({ expires_at: expiry(4) });
  watch.start({ expires_at: expiry(4) });
  for (let i = 0; i < 5 && !watch.warning(); i++) await settle();
  expect(textOf(watch.warning())?.startsWith('Die Sitzung läuft in 4 Minuten ab.'), 'warning with 4 minutes: ' + textOf(watch.warning()));
  clock += 3 * 60_000 + 30_000;
  expect(textOf(watch.warning())?.startsWith('Die Sitzung läuft in 1 Minute ab.'), 'warning with half a minute: ' + textOf(watch.warning()));
  // "Angemeldet bleiben" extends the session: the warning goes.
  replies.touch.push({ expires_at: expiry(60) });
  watch.warning().querySelector('button').click();
  for (let i = 0; i < 5 && watch.warning(); i++) await settle();
  expect(watch.warning() === null, 'the warning goes when the session was extended');
  // Near the twelve hours the session cannot be extended: the final form.
  watch.stop();
  replies.session.push({ expires_at: expiry(2) });
  watch.start({ expires_at: expiry(2) });
  for (let i = 0; i < 5 && !watch.warning(); i++) await settle();
  replies.touch.push({ expires_at: expiry(2) });
  watch.activity();
  for (let i = 0; i < 5 && !textOf(watch.warning())?.includes('12 Stunden'); i++) await settle();
  same(textOf(watch.warning()), 'Die Sitzung endet in 2 Minuten: nach 12 Stunden ist eine neue Anmeldung nötig. ' +
    'Bitte speichern Sie offene Eingaben.', 'final warning');
  // A failing check ends the session.
  watch.stop();
  replies.session.push(new Error('abgelaufen'));
  watch.start({ expires_at: expiry(1) });
  for (let i = 0; i < 5 && !ended; i++) await settle();
  expect(ended === 1, 'a failed check ends the session');
  watch.stop();
  expect(renders > 0, 'the warning was drawn');
}

// --- update offer -----------------------------------------------------------------------
{
  const calls = [];
  let update = { version: '0.3.0', notes: null, date: '2026-03-01T10:00:00+01:00' };
  const client = { raw: async (name) => {
    calls.push(name);
    if (name === 'platform') return 'desktop';
    if (name === 'app_update') return update;
    throw { kind: 'internal', message: 'Das Update konnte nicht geladen werden.' };
  } };
  const offer = createUpdateOffer({ client, render: () => {} });
  expect(offer.chip(status({})) === null && offer.dialog() === null, 'nothing before a check found an update');
  await offer.start();
  for (let i = 0; i < 5 && !offer.chip(status({})); i++) await settle();
  same(textOf(offer.chip(status({}))), 'Pelora 0.3.0 verfügbarAnsehen', 'the offer next to the indicator');
  expect(offer.dialog() === null, 'the dialog stays closed while the build still syncs');
  // Turning outdated: the urgent chip, and the dialog opens by itself, once.
  same(textOf(offer.chip(status({ state: 'outdated' }))), 'Bitte jetzt aktualisieren, sonst kein AbgleichJetzt aktualisieren',
    'the urgent offer');
  await offer.check(true);
  const dialog = offer.dialog();
  const shown = textOf(dialog) ?? '';
  for (const t of ['Pelora 0.3.0', 'Veröffentlicht am 01.03.2026', 'Diese Version gleicht nicht mehr ab.',
    'Eine neue Version von Pelora ist bereit.', 'Nicht jetzt'])
    expect(shown.includes(t), `the dialog shows "${t}": ${shown}`);
  [...dialog.querySelectorAll('button')].find((b) => b.textContent === 'Nicht jetzt').click();
  await offer.check(true);
  expect(offer.dialog() === null, 'the dialog opens by itself only once');
  // A failed installation shows its message and frees the dialog.
  offer.chip(status({})).querySelector('button').click();
  [...offer.dialog().querySelectorAll('button')].find((b) => b.textContent === 'Jetzt aktualisieren').click();
  for (let i = 0; i < 5 && !textOf(offer.dialog())?.includes('nicht geladen'); i++) await settle();
  const failed = offer.dialog();
  expect(textOf(failed).includes('Das Update konnte nicht geladen werden.'), 'the installation error: ' + textOf(failed));
  expect(textOf(failed).includes('Später'), 'the close button of a build that still syncs');
  expect(![...failed.querySelectorAll('button')].some((b) => b.disabled), 'the dialog is free again');
  update = null;
  await offer.check(false);
  expect(offer.chip(status({})) !== null, 'a check that finds nothing keeps the offer');
}

// --- search -----------------------------------------------------------------------------
{
  const all = { levels: { faelle: 'sehen', stammdaten: 'sehen', benutzer: 'sehen' }, rights: [] };
  const cases = { levels: { faelle: 'sehen' }, rights: [] };
  const routes = [
    ['invoices', { id: 'r1', case_id: 'c1' }, all, false, '#/cases/c1/rechnungen'],
    ['invoices', { id: 'r1', case_id: 'c1' }, { levels: { rechnungen: 'sehen' }, rights: [] }, false, '#/invoices'],
    ['invoices', { id: 'r1' }, all, true, null],
    ['customers', { id: 'k1' }, all, false, '#/invoices/customers/k1'],
    ['customers', { id: 'k1' }, all, true, null],
    ['locations', { id: 'o1' }, all, false, '#/settings/locations/o1'],
    ['locations', { id: 'o1' }, cases, false, null],
    ['products', { id: 'p1' }, all, false, '#/settings/products/p1'],
    ['staff', { id: 'u1' }, all, false, '#/settings/users/u1'],
    ['staff', { id: 'u1' }, cases, false, null],
    ['cases', { id: 'c7' }, cases, true, '#/cases/c7'],
  ];
  for (const [kind, hit, rights, narrow, route] of routes)
    same(hitRoute(kind, hit, rights, narrow), route, `route of ${kind} ${JSON.stringify(hit)} narrow=${narrow}`);

  // Staff hits without the right to open them stay where they are, so the page is not left.
  const pending = [];
  const client = { call: (name, args) => new Promise((resolve) => pending.push({ name, args, resolve })) };
  openSearch({ client, rights: cases, offline: true });
  const dialog = document.querySelector('dialog.search');
  const input = dialog.querySelector('input');
  const list = dialog.querySelector('.search-results');
  const type = (text, key) => {
    input.value = text;
    input.dispatchEvent(new Event('input'));
    if (key) input.dispatchEvent(new KeyboardEvent('keydown', { key }));
  };
  expect(textOf(dialog).includes('Offline: gesucht wird in den Daten auf diesem Gerät.'), 'the offline note');
  type(' M ', 'Enter');
  same(textOf(list), 'Mindestens 2 Zeichen eingeben.', 'too short');
  expect(pending.length === 0, 'too short searches nothing');
  type('Mü', 'Enter');
  type(' Mül ', 'Enter');
  same(pending.map((p) => p.args), [{ query: 'Mü' }, { query: 'Mül' }], 'the trimmed texts are searched at once on Enter');
  pending[1].resolve({ groups: [{ kind: 'staff', label: 'Mitarbeiter', hits: [{ id: 'u1', label: 'Anna Müller' }], more: 3 }] });
  await settle();
  pending[0].resolve({ groups: [] });
  await settle();
  same(textOf(list), 'MitarbeiterAnna Müller Am Computer öffnenund 3 weitere – Suche genauer eingeben',
    'only the newest reply is shown');
  type('Xy', 'Enter');
  pending[2].resolve({ groups: [{ kind: 'cases', label: 'Sterbefälle', hits: [] }] });
  await settle();
  same(textOf(list), 'Nichts gefunden für „Xy“.', 'no hit');
  input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
  expect(!document.querySelector('dialog.search'), 'Escape closes the search');

  // Enter before the reply searches at once and opens the first hit.
  // Hashes the search opened, before the page routes on (nobody is signed in here).
  const before = location.hash;
  const opened = [];
  const onHash = (e) => opened.push(new URL(e.newURL).hash);
  window.addEventListener('hashchange', onHash);
  const reply = { groups: [{ kind: 'staff', label: 'Mitarbeiter', hits: [{ id: 'u1', label: 'Bastian' }] },
    { kind: 'cases', label: 'Sterbefälle', hits: [{ id: 'c1', label: 'Bauer' }, { id: 'c2', label: 'Baum' }] }] };
  const search = (rights, text) => {
    openSearch({ client, rights, offline: false });
    const field = document.querySelector('dialog.search input');
    field.value = text;
    field.dispatchEvent(new Event('input'));
    field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));
    return field;
  };
  search(all, 'Ba');
  pending[3].resolve(reply);
  for (let i = 0; i < 5 && !opened.length; i++) await settle();
  same(opened[0], '#/settings/users/u1', 'Enter before the reply opens the first hit');
  // The first hit has no route for this person: the search stays open, and the arrow keys
  // move the selection round the list; Enter opens the selected hit.
  const field = search(cases, 'Ba');
  pending[4].resolve(reply);
  await settle();
  const selectedLabel = () => document.querySelector('dialog.search .selected')?.textContent;
  same(selectedLabel(), 'Bastian Am Computer öffnen', 'the first hit starts selected');
  const press = (key) => field.dispatchEvent(new KeyboardEvent('keydown', { key }));
  press('ArrowDown'); press('ArrowDown');
  same(selectedLabel(), 'Baum', 'down twice');
  press('ArrowDown');
  same(selectedLabel(), 'Bastian Am Computer öffnen', 'down past the last goes round');
  press('ArrowUp');
  same(selectedLabel(), 'Baum', 'up past the first goes round');
  opened.length = 0;
  press('Enter');
  for (let i = 0; i < 5 && !opened.includes('#/cases/c2'); i++) await settle();
  expect(opened.includes('#/cases/c2'), 'Enter opens the selected hit: ' + opened.join(' '));
  expect(!document.querySelector('dialog.search'), 'opening a hit closes the search');
  window.removeEventListener('hashchange', onHash);
  location.hash = before;
}

return { failures };
