// Keeps the session alive while it is used and warns before it ends.
import { h } from './dom.js';

const WARN_MS = 300_000;
const RECHECK_MS = 5000;
const MAX_TIMER = 2_147_483_647;

function minutesText(ms) {
  const n = Math.max(1, Math.ceil(ms / 60_000));
  return n + (n === 1 ? ' Minute' : ' Minuten');
}

export function createSessionWatch({ client, onRecord, onEnded, render, now = () => Date.now() }) {
  let session = null;
  let timer = null;
  let ticker = null;
  let showing = false;
  let final = false;
  let lastTouch = 0;
  const expiresAt = () => (session?.expires_at ? Date.parse(session.expires_at) || Number(session.expires_at) * 1000 : null);

  function clear() { clearTimeout(timer); clearInterval(ticker); timer = null; ticker = null; }
  function schedule() {
    clear();
    const at = expiresAt();
    if (!at) return;
    timer = setTimeout(check, Math.min(MAX_TIMER, Math.max(0, at - WARN_MS - now())));
  }
  function take(record) { session = record; onRecord(record); }
  async function check() {
    let next;
    try { next = await client.raw('session'); } catch { onEnded(null); return; }
    const before = expiresAt();
    if (next?.expires_at !== session?.expires_at) take(next);
    const at = expiresAt();
    if (at - now() <= 0 && at <= before) { timer = setTimeout(check, RECHECK_MS); return; }
    if (at - now() <= WARN_MS) {
      showing = true;
      ticker ??= setInterval(() => {
        if (expiresAt() - now() <= 0) { clearInterval(ticker); ticker = null; check(); }
        render();
      }, 1000);
      render();
    } else { showing = false; final = false; schedule(); render(); }
  }
  async function touch() {
    const before = expiresAt();
    lastTouch = now();
    try {
      const next = await client.raw('touch');
      if (showing && next && Date.parse(next.expires_at) <= before) { final = true; render(); return; }
      if (next) take(next);
      showing = false; final = false; schedule(); render();
    } catch { /* the next check ends the session */ }
  }

  return {
    start(record) { session = record; showing = false; final = false; lastTouch = now(); schedule(); },
    stop() { clear(); session = null; showing = false; },
    activity() { if (session && (showing || now() - lastTouch >= WARN_MS)) touch(); },
    warning() {
      if (!showing) return null;
      const left = minutesText(expiresAt() - now());
      return final
        ? h('div', { class: 'warning session' }, 'Die Sitzung endet in ' + left + ': nach 12 Stunden ist eine neue Anmeldung nötig. Bitte speichern Sie offene Eingaben.')
        : h('div', { class: 'warning session' }, 'Die Sitzung läuft in ' + left + ' ab.',
          h('button', { type: 'button', onClick: touch }, 'Angemeldet bleiben'));
    },
  };
}
