// Runs in the page: the sign-in screen against scripted answers of the sign-in commands,
// one case per state of the device and of the sign-in.
const { showSignIn } = await import('/assets/signin.js');
const failures = [];
const tick = () => new Promise((r) => setTimeout(r, 0));
const settle = async () => { for (let i = 0; i < 5; i++) await tick(); };
const until = async (what, check) => {
  for (let i = 0; i < 400; i++) { if (check()) return true; await new Promise((r) => setTimeout(r, 25)); }
  failures.push('timed out: ' + what); return false;
};

async function screen(answers, notice = null) {
  const root = document.createElement('div');
  document.body.append(root);
  const calls = [];
  let signedIn = null;
  const client = {
    raw: async (name, args) => {
      calls.push([name, args]);
      const a = answers[name];
      if (a === undefined) throw { kind: 'internal', message: 'nicht da' };
      const v = typeof a === 'function' ? a(args, calls) : a;
      if (v && v.fail) throw v.fail;
      return v;
    },
  };
  const handle = showSignIn(root, { client, notice, onSignedIn: (s) => { signedIn = s; } });
  await settle();
  const type = (label, value) => {
    const field = [...root.querySelectorAll('label.field')].find((l) => l.querySelector('span').textContent === label);
    const input = field.querySelector('input');
    input.value = value;
    input.dispatchEvent(new Event('input'));
  };
  const button = (label) => [...root.querySelectorAll('button')].find((b) => b.textContent === label);
  return {
    root, calls, handle, type, button,
    text: () => root.innerText,
    has: (t) => root.innerText.includes(t),
    submit: async () => { root.querySelector('form').requestSubmit(); await settle(); },
    signedIn: () => signedIn,
    done: () => { handle.close(); root.remove(); },
  };
}
const expect = (cond, what) => { if (!cond) failures.push(what); };

// A device without registration: the line for a new device and the address field.
{
  const s = await screen({ device_status: { tenant_name: null, damaged: false, set_aside: [], set_aside_ends: [] },
    unlock_ready: false, sign_in_password: null });
  expect(s.has('Erste Anmeldung auf diesem Gerät – nur mit dem Recht „PC einrichten“.'), 'new device line');
  expect(s.has('Adresse'), 'address field on a new device');
  s.type('Adresse', 'https://haus.example'); s.type('E-Mail oder Anmeldename', 'eva'); s.type('Passwort', 'geheim');
  await s.submit();
  const call = s.calls.find(([n]) => n === 'sign_in_password');
  expect(JSON.stringify(call?.[1]) === JSON.stringify({ login: 'eva', password: 'geheim', address: 'https://haus.example' }), 'typed address sent: ' + JSON.stringify(call));
  expect(s.has('Code aus der App') && s.has('Den sechsstelligen Code aus der Authenticator-App eingeben.'), 'null answer leads to the app code');
  expect(s.has('Kein Zugriff auf die App? Im Browser mit einem Notfall-Code anmelden oder einen Administrator bitten, die Zwei-Faktor-Anmeldung zurückzusetzen.'), 'app hint');
  s.button('Zurück').click(); await settle();
  expect(s.has('Weiter'), 'Zurück returns to the password screen');
  s.done();
}
// A damaged registration: its text and no address field.
{
  const s = await screen({ device_status: { damaged: true, tenant_name: null }, unlock_ready: false });
  expect(s.has('Die Einrichtung dieses Geräts ist beschädigt. Bitte einen Administrator verständigen.'), 'damaged text');
  expect(!s.has('Adresse'), 'no address field when damaged');
  s.done();
}
// A refused device, set up again.
{
  let setUp = false;
  const s = await screen({
    device_status: () => (setUp ? { tenant_name: null, damaged: false } : { tenant_name: 'Bestattungen Muster', refused: true, certificate_problem: 'Das Zertifikat ist abgelaufen.' }),
    unlock_ready: false, set_up_device_again: () => { setUp = true; return 'https://haus.example'; },
  }, 'Sitzung beendet.');
  expect(s.has('Bestattungen Muster'), 'tenant name');
  expect(s.has('Sitzung beendet.'), 'handed-over notice');
  expect(s.has('Das Zertifikat ist abgelaufen.'), 'certificate problem');
  expect(s.has('Der Server nimmt dieses Gerät nicht mehr an. „Gerät neu einrichten“ legt die Daten auf diesem Gerät beiseite – sie werden nicht gelöscht – und richtet es wie ein neues ein. Noch nicht übertragene Änderungen kommen dabei nicht mit.'), 'refusal note');
  s.button('Gerät neu einrichten').click(); await settle();
  expect(s.has('Die Daten dieses Geräts wurden beiseitegelegt. Jetzt neu anmelden, um es einzurichten – mit dem Recht „PC einrichten“.'), 'note after setting up again');
  expect(!s.has('Sitzung beendet.'), 'the note replaces the notice');
  expect(s.root.querySelector('input[name=address]')?.value === 'https://haus.example', 'address prefilled');
  s.done();
}
// Set-aside data sets and their deletion texts.
{
  const now = Math.floor(Date.now() / 1000);
  const s = await screen({ device_status: { tenant_name: 'Haus', set_aside: ['beiseite-2026-01-02T10-30-00'],
    set_aside_ends: [{ name: 'beiseite-2026-01-02T10-30-00', deleted_at: now - 10, unsent: false },
      { name: 'beiseite-alt', deleted_at: now + 86400 * 30, unsent: true }] }, unlock_ready: true });
  expect(s.has('Diese Daten werden bei der nächsten Anmeldung automatisch gelöscht.'), 'passed deletion');
  expect(s.has('Ältere beiseitegelegte Daten von diesem Gerät. Darin können noch nicht gesendete Änderungen liegen. Trotzdem werden diese Daten am '), 'older set-aside data');
  expect(/Beiseitegelegte Daten von diesem Gerät \(\d\d\.\d\d\.2026, \d\d:\d\d\)\. „Zurückholen“ stellt sie wieder her; was jetzt hier liegt, wird dafür beiseitegelegt\./.test(s.text()), 'set-aside moment: ' + s.text());
  expect(!!s.button('Zurückholen'), 'take-back button');
  expect(!!s.button('Entsperren') && s.has('Mit Passwort anmelden'), 'unlock when ready');
  s.done();
}
// A code by SMS, then a failure that reveals the refusal.
{
  let refused = false;
  const s = await screen({ device_status: () => ({ tenant_name: 'Haus', refused }), unlock_ready: false,
    sign_in_password: { code_by: 'sms', sent_to: '+49 170 1234', problem: 'Die SMS kommt verspätet.' },
    sign_in_code: () => { refused = true; return { fail: { kind: 'invalid', message: 'Der Code stimmt nicht.' } }; } });
  s.type('E-Mail oder Anmeldename', 'eva'); s.type('Passwort', 'geheim');
  await s.submit();
  expect(s.has('Code aus der SMS'), 'sms title');
  expect(s.has('Wir haben Ihnen einen sechsstelligen Code per SMS an +49 170 1234 geschickt. Er gilt 10 Minuten.'), 'sms lead');
  expect(s.has('Die SMS kommt verspätet.'), 'sms problem');
  s.type('Code', '123456');
  await s.submit();
  expect(s.has('Der Code stimmt nicht.'), 'code error shown');
  s.done();
}
{
  const s = await screen({ device_status: { tenant_name: 'Haus' }, unlock_ready: false,
    sign_in_password: { fail: { kind: 'invalid', message: 'Passwort falsch.' } } });
  s.type('E-Mail oder Anmeldename', 'eva'); s.type('Passwort', 'x');
  await s.submit();
  expect(s.has('Passwort falsch.'), 'password error');
  expect(s.calls.filter(([n]) => n === 'device_status').length === 2, 'device asked again after a failure');
  s.done();
}
// The waiting screen signs in by itself once the confirmation arrives.
{
  let waits = 0;
  const s = await screen({ device_status: { tenant_name: 'Haus' }, unlock_ready: false,
    sign_in_password: { confirm_email: 'eva@haus.example', confirm_code: '42' },
    sign_in_wait: () => (++waits >= 2 ? { user_id: 'u1' } : null) });
  s.type('E-Mail oder Anmeldename', 'eva'); s.type('Passwort', 'geheim');
  await s.submit();
  expect(s.has('Anmeldung bestätigen'), 'waiting title');
  expect(s.has('Neues Gerät: Wir haben Ihnen eine E-Mail an eva@haus.example geschickt. Öffnen Sie den Link darin – gern auch auf einem anderen Gerät – und bestätigen Sie dieses Gerät. Danach geht es hier von selbst weiter. Die Seite zeigt dieselbe Zahl wie hier: 42.'), 'waiting lead: ' + s.text());
  expect(s.has('Wartet auf Ihre Bestätigung …'), 'waiting line');
  expect(s.has('Keine E-Mail da? Bitte auch im Spam-Ordner nachsehen. Der Link gilt eine Stunde.'), 'e-mail hint');
  await until('the signed-in session', () => s.signedIn()?.user_id === 'u1');
  s.done();
}
// Confirmation by an administrator, and a readmission by SMS.
{
  const { waitingTexts } = await import('/assets/signin.js');
  const admin = waitingTexts({ confirm_email: null, confirm_by_admin: true, confirm_code: '7' });
  expect(admin.lead.endsWith('Danach geht es hier von selbst weiter. Er sieht dieselbe Zahl wie hier: 7.'), 'admin lead');
  expect(admin.waiting === 'Wartet auf den Administrator …' && admin.hint === 'Die Anfrage gilt eine Stunde.', 'admin waiting');
  const re = waitingTexts({ confirm_email: null, confirm_sms_to: '+49 1', confirm_readmission: true });
  expect(re.lead === 'Wir haben Ihnen einen Link per SMS an +49 1 geschickt. Öffnen Sie den Link darin – gern auch auf einem anderen Gerät – und bestätigen Sie dieses Gerät.', 'readmission lead: ' + re.lead);
  expect(re.explain.includes('Sie bestätigen den Link aus der SMS, und ein Administrator wählt'), 'readmission explanation');
  expect(re.waiting === 'Wartet auf Ihre Bestätigung und den Administrator …', 'readmission waiting');
  expect(re.hint === 'Keine SMS da? Bitte die Nummer prüfen und sich sonst neu anmelden. Der Link gilt eine Stunde.', 'sms hint');
}
return { failures };
