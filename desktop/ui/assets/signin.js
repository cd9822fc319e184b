// The sign-in screen: the password screen with the device's state, the code screens and the
// waiting screen of a device confirmation.
import { h, replace } from './dom.js';
import { errorText } from './client.js';

const DAMAGED = 'Die Einrichtung dieses Geräts ist beschädigt. Bitte einen Administrator verständigen.';
const WAIT_MS = 3000;

const dateTime = new Intl.DateTimeFormat('de-DE', {
  timeZone: 'Europe/Berlin', day: '2-digit', month: '2-digit', year: 'numeric', hour: '2-digit', minute: '2-digit',
});
const dateOnly = new Intl.DateTimeFormat('de-DE', { timeZone: 'Europe/Berlin', day: '2-digit', month: '2-digit', year: 'numeric' });

// "beiseite-" followed by a date and time shows as that moment; other names unchanged.
export function setAsideMoment(name) {
  const m = /^beiseite-(\d{4})-?(\d{2})-?(\d{2})[T_-]?(\d{2})[:-]?(\d{2})(?:[:-]?(\d{2}))?/.exec(name);
  if (!m) return name;
  const d = new Date(Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +(m[6] ?? 0)));
  return Number.isNaN(d.getTime()) ? name : dateTime.format(d);
}

export function deletionText(end, nowSeconds) {
  const moment = end.deleted_at <= nowSeconds
    ? 'bei der nächsten Anmeldung'
    : 'am ' + dateOnly.format(new Date(end.deleted_at * 1000)) + ' bei einer Anmeldung';
  return end.unsent
    ? 'Darin können noch nicht gesendete Änderungen liegen. Trotzdem werden diese Daten ' + moment + ' automatisch gelöscht.'
    : 'Diese Daten werden ' + moment + ' automatisch gelöscht.';
}

export function waitingTexts(record) {
  const bySms = !!record.confirm_sms_to;
  const way = bySms ? 'einen Link per SMS an ' + record.confirm_sms_to : 'eine E-Mail an ' + record.confirm_email;
  if (record.confirm_by_admin) {
    let lead = 'Neues Gerät: Ein Administrator muss dieses Gerät bestätigen, denn zu Ihrem Zugang gibt es keine E-Mail-Adresse und keine bestätigte Handynummer. Bitten Sie ihn, unter Einstellungen › Team › Mitarbeiter bei Ihnen unter Geräte „Gerät bestätigen“ zu wählen. Danach geht es hier von selbst weiter.';
    if (record.confirm_code) lead += ' Er sieht dieselbe Zahl wie hier: ' + record.confirm_code + '.';
    return { lead, waiting: 'Wartet auf den Administrator …', hint: 'Die Anfrage gilt eine Stunde.' };
  }
  const readmission = !!record.confirm_readmission;
  let lead = (readmission ? 'Wir' : 'Neues Gerät: Wir') + ' haben Ihnen ' + way +
    ' geschickt. Öffnen Sie den Link darin – gern auch auf einem anderen Gerät – und bestätigen Sie dieses Gerät.' +
    (readmission ? '' : ' Danach geht es hier von selbst weiter.');
  if (record.confirm_code) lead += ' Die Seite zeigt dieselbe Zahl wie hier: ' + record.confirm_code + '.';
  const out = {
    lead,
    waiting: readmission ? 'Wartet auf Ihre Bestätigung und den Administrator …' : 'Wartet auf Ihre Bestätigung …',
    hint: bySms
      ? 'Keine SMS da? Bitte die Nummer prüfen und sich sonst neu anmelden. Der Link gilt eine Stunde.'
      : 'Keine E-Mail da? Bitte auch im Spam-Ordner nachsehen. Der Link gilt eine Stunde.',
  };
  if (readmission)
    out.explain = 'Der Server wurde aus einer Sicherung zurückgeholt, deshalb muss diese Anmeldung neu bestätigt werden. Ihre Daten und noch nicht gesendeten Änderungen bleiben hier. Damit es weitergeht, braucht es zwei Schritte: Sie bestätigen ' +
      (bySms ? 'den Link aus der SMS' : 'die E-Mail') +
      ', und ein Administrator wählt unter Einstellungen › Team › Mitarbeiter bei Ihnen unter Geräte „Gerät wieder aufnehmen“. Sie können warten oder sich danach neu anmelden; die Anfrage gilt sieben Tage.';
  return out;
}

const REFUSED = 'Der Server nimmt dieses Gerät nicht mehr an. „Gerät neu einrichten“ legt die Daten auf diesem Gerät beiseite – sie werden nicht gelöscht – und richtet es wie ein neues ein. Noch nicht übertragene Änderungen kommen dabei nicht mit.';
const AFTER_SETUP_AGAIN = 'Die Daten dieses Geräts wurden beiseitegelegt. Jetzt neu anmelden, um es einzurichten – mit dem Recht „PC einrichten“.';
const AFTER_TAKE_BACK = 'Die früheren Daten sind wieder da. Jetzt anmelden: Noch nicht übertragene Änderungen werden gesendet, sobald der Server das Gerät annimmt.';

// Shows the screen in `root`. `notice` is the text the page handed over (the end of a
// session); `onSignedIn(session)` continues once someone is signed in.
export function showSignIn(root, { client, notice = null, onSignedIn, now = () => Date.now() }) {
  const s = {
    mode: 'password', device: null, unlockReady: false, error: null, note: null,
    address: '', login: '', password: '', code: '', codeBy: null, sentTo: null, problem: null,
    waitRecord: null, waitFailed: false, timer: null, busy: false,
  };
  const isNew = () => !!s.device && !s.device.damaged && !s.device.tenant_name;

  async function refreshDevice() {
    try { s.device = await client.raw('device_status'); } catch { /* the screen keeps what it had */ }
  }
  async function refreshUnlock() {
    try { s.unlockReady = (await client.raw('unlock_ready')) === true; } catch { s.unlockReady = false; }
  }
  function stopWaiting() { if (s.timer) clearTimeout(s.timer); s.timer = null; }
  function signedIn(session) { stopWaiting(); onSignedIn?.(session); }

  function afterStep(reply) {
    if (reply && typeof reply === 'object' && 'confirm_email' in reply) {
      s.mode = 'waiting'; s.waitRecord = reply; s.waitFailed = false; s.error = null; poll(); return;
    }
    if (reply && reply.code_by) {
      s.mode = reply.code_by === 'sms' ? 'sms' : 'email'; s.sentTo = reply.sent_to ?? null; s.problem = reply.problem ?? null;
      s.error = null; return;
    }
    if (reply === null || reply === undefined) { s.password = ''; s.mode = 'app'; s.error = null; return; }
    signedIn(reply);
  }

  async function run(step) {
    s.busy = true; render();
    try { await step(); } finally { s.busy = false; render(); }
  }

  const submitPassword = () => run(async () => {
    try {
      const reply = await client.raw('sign_in_password', {
        login: s.login, password: s.password, address: isNew() ? s.address : null,
      });
      s.note = null;
      afterStep(reply);
    } catch (e) {
      s.error = errorText(e);
      await refreshDevice();
    }
  });
  const submitCode = () => run(async () => {
    try { afterStep(await client.raw('sign_in_code', { code: s.code })); } catch (e) { s.error = errorText(e); }
  });
  const unlock = () => run(async () => {
    try {
      const session = await client.raw('unlock');
      if (session) signedIn(session);
    } catch (e) { s.error = errorText(e); await refreshUnlock(); }
  });
  const setUpAgain = () => run(async () => {
    try {
      const address = await client.raw('set_up_device_again');
      await refreshDevice();
      s.address = address ?? ''; s.password = ''; s.code = ''; s.error = null; s.note = AFTER_SETUP_AGAIN;
    } catch (e) { s.error = errorText(e); }
  });
  const takeBack = (name) => {
    const moment = setAsideMoment(name);
    if (!window.confirm('Daten vom ' + moment + ' zurückholen?\n\nWas jetzt auf diesem Gerät liegt, wird dafür beiseitegelegt und nicht gelöscht. Noch nicht übertragene Änderungen darin werden erst gesendet, wenn Sie diese Daten wieder zurückholen.')) return;
    run(async () => {
      try { await client.raw('take_back_set_aside', { name }); await refreshDevice(); s.error = null; s.note = AFTER_TAKE_BACK; }
      catch (e) { s.error = errorText(e); }
    });
  };
  const back = () => { stopWaiting(); s.mode = 'password'; s.code = ''; s.error = null; render(); };
  const cancelWaiting = async () => {
    stopWaiting();
    const readmission = !!s.waitRecord?.confirm_readmission;
    try { await client.raw('sign_in_cancel'); } catch { /* ignored */ }
    if (readmission) await refreshDevice();
    back();
  };
  function poll() {
    stopWaiting();
    s.timer = setTimeout(async () => {
      try {
        const session = await client.raw('sign_in_wait');
        if (session) { signedIn(session); return; }
        if (s.mode === 'waiting') poll();
      } catch (e) { s.error = errorText(e); s.waitFailed = true; render(); }
    }, WAIT_MS);
  }

  const field = (label, key, type = 'text', extra = {}) =>
    h('label', { class: 'field' }, h('span', null, label),
      h('input', { type, value: s[key], name: key, required: true, ...extra,
        onInput: (e) => { s[key] = e.target.value; } }));
  const errorBox = () => (s.error ? h('p', { class: 'error', role: 'alert' }, s.error) : null);
  const refusedNote = () => (s.device?.refused
    ? h('div', { class: 'warning' }, h('p', null, REFUSED),
      s.mode === 'password' ? h('button', { type: 'button', onClick: setUpAgain, disabled: s.busy }, 'Gerät neu einrichten') : null)
    : null);

  function passwordScreen() {
    const d = s.device;
    const nowSec = Math.floor(now() / 1000);
    const line = d?.damaged ? DAMAGED : d?.tenant_name ? d.tenant_name
      : isNew() ? 'Erste Anmeldung auf diesem Gerät – nur mit dem Recht „PC einrichten“.' : null;
    const setAside = d?.set_aside ?? [];
    const ends = d?.set_aside_ends ?? [];
    const endOf = (name) => ends.find((e) => e.name === name);
    return h('form', { class: 'signin', dataset: { mode: 'password' }, onSubmit: (e) => { e.preventDefault(); submitPassword(); } },
      h('h1', null, 'Anmelden'),
      line ? h('p', { class: 'device-line' }, line) : null,
      notice && !s.error && !s.note ? h('p', { class: 'notice' }, notice) : null,
      s.note ? h('p', { class: 'notice' }, s.note) : null,
      errorBox(),
      d?.certificate_problem ? h('p', { class: 'warning' }, d.certificate_problem) : null,
      refusedNote(),
      ends.filter((e) => !setAside.includes(e.name)).map((e) =>
        h('p', { class: 'set-aside' }, 'Ältere beiseitegelegte Daten von diesem Gerät. ' + deletionText(e, nowSec))),
      setAside.map((name) => h('div', { class: 'set-aside' },
        h('p', null, 'Beiseitegelegte Daten von diesem Gerät (' + setAsideMoment(name) + '). „Zurückholen“ stellt sie wieder her; was jetzt hier liegt, wird dafür beiseitegelegt.' +
          (endOf(name) ? ' ' + deletionText(endOf(name), nowSec) : '')),
        h('button', { type: 'button', onClick: () => takeBack(name), disabled: s.busy }, 'Zurückholen'))),
      s.unlockReady ? h('div', { class: 'unlock' },
        h('button', { type: 'button', class: 'primary', onClick: unlock, disabled: s.busy }, 'Entsperren'),
        h('p', { class: 'or' }, 'Mit Passwort anmelden')) : null,
      isNew() ? field('Adresse', 'address', 'url', { placeholder: 'https://', autocomplete: 'url' }) : null,
      field('E-Mail oder Anmeldename', 'login', 'text', { autocomplete: 'username' }),
      field('Passwort', 'password', 'password', { autocomplete: 'current-password' }),
      h('button', { type: 'submit', class: 'primary', disabled: s.busy }, 'Weiter'),
      h('p', { class: 'links' },
        h('a', { href: '#', onClick: (e) => { e.preventDefault(); client.raw('open_forgot_password').catch(() => {}); } }, 'Passwort vergessen?'),
        h('a', { href: '#', onClick: (e) => { e.preventDefault(); client.raw('open_outage_page').catch(() => {}); } }, 'Anmeldung geht nicht? Ausfall melden')));
  }

  function codeScreen() {
    const app = s.mode === 'app';
    const title = app ? 'Code aus der App' : s.mode === 'sms' ? 'Code aus der SMS' : 'Code aus der E-Mail';
    const lead = app ? 'Den sechsstelligen Code aus der Authenticator-App eingeben.'
      : (s.mode === 'sms'
        ? 'Wir haben Ihnen einen sechsstelligen Code per SMS an ' + (s.sentTo || 'Ihre Handynummer') + ' geschickt.'
        : 'Wir haben Ihnen einen sechsstelligen Code per E-Mail geschickt.') + ' Er gilt 10 Minuten.';
    return h('form', { class: 'signin', dataset: { mode: s.mode }, onSubmit: (e) => { e.preventDefault(); submitCode(); } },
      h('h1', null, title), h('p', null, lead),
      !app && s.problem ? h('p', { class: 'warning' }, s.problem) : null,
      errorBox(),
      field('Code', 'code', 'text', { inputmode: 'numeric', pattern: '[0-9]{6}', maxlength: 6, autocomplete: 'one-time-code' }),
      app ? refusedNote() : null,
      app ? h('p', { class: 'hint' }, 'Kein Zugriff auf die App? Im Browser mit einem Notfall-Code anmelden oder einen Administrator bitten, die Zwei-Faktor-Anmeldung zurückzusetzen.') : null,
      h('button', { type: 'submit', class: 'primary', disabled: s.busy }, 'Anmelden'),
      h('button', { type: 'button', onClick: back }, 'Zurück'));
  }

  function waitingScreen() {
    const t = waitingTexts(s.waitRecord ?? {});
    return h('div', { class: 'signin', dataset: { mode: 'waiting' } },
      h('h1', null, 'Anmeldung bestätigen'),
      t.explain ? h('p', null, t.explain) : null,
      h('p', null, t.lead), errorBox(),
      s.waitFailed ? null : h('p', { class: 'waiting' }, t.waiting),
      h('p', { class: 'hint' }, t.hint),
      h('button', { type: 'button', onClick: cancelWaiting }, s.waitFailed ? 'Zurück zur Anmeldung' : 'Abbrechen'));
  }

  function render() {
    if (!root.isConnected) { stopWaiting(); return; }
    const screen = s.mode === 'password' ? passwordScreen() : s.mode === 'waiting' ? waitingScreen() : codeScreen();
    replace(root, h('main', { class: 'signin-page', dataset: { screen: 'anmelden' } }, screen));
  }

  render();
  Promise.all([refreshDevice(), refreshUnlock()]).then(render);
  return { close: stopWaiting };
}
