// The offer of a newer build: checked at start and every 6 hours, and again whenever the
// sync status turns "outdated" or stops being it.
import { h } from './dom.js';
import { errorText } from './client.js';

const INTERVAL_MS = 21_600_000;
const day = new Intl.DateTimeFormat('de-DE', { day: '2-digit', month: '2-digit', year: 'numeric' });

export function createUpdateOffer({ client, render }) {
  let info = null;
  let outdated = false;
  let open = false;
  let openedOnce = false;
  let busy = false;
  let error = null;
  let interval = null;

  async function check(isOutdated = outdated) {
    outdated = isOutdated;
    try {
      const reply = await client.raw('app_update');
      if (!reply) return;
      info = reply;
      if (outdated && !openedOnce) { open = true; openedOnce = true; }
      render();
    } catch { /* nothing shown changes */ }
  }
  async function install() {
    busy = true; error = null; render();
    try { await client.raw('install_update'); } catch (e) { error = errorText(e); busy = false; render(); }
  }
  return {
    async start() {
      try { if ((await client.raw('platform')) !== 'desktop') return; } catch { return; }
      check();
      clearInterval(interval);
      interval = setInterval(() => check(), INTERVAL_MS);
    },
    check,
    chip(status) {
      if (!info) return null;
      outdated = status?.state === 'outdated';
      return outdated
        ? h('span', { class: 'update tone-crit' }, 'Bitte jetzt aktualisieren, sonst kein Abgleich',
          h('button', { type: 'button', onClick: () => { open = true; render(); } }, 'Jetzt aktualisieren'))
        : h('span', { class: 'update tone-pending' }, 'Pelora ' + info.version + ' verfügbar',
          h('button', { type: 'button', onClick: () => { open = true; render(); } }, 'Ansehen'));
    },
    dialog() {
      if (!open || !info) return null;
      const date = info.date ? new Date(info.date) : null;
      return h('div', { class: 'dialog update-dialog', role: 'dialog' },
        h('h2', null, 'Pelora ' + info.version),
        date && !Number.isNaN(date.getTime()) ? h('p', null, 'Veröffentlicht am ' + day.format(date)) : null,
        outdated ? h('p', { class: 'warning' }, h('strong', null, 'Diese Version gleicht nicht mehr ab.'), ' ',
          'Der Server nimmt nur noch neuere Versionen an. Ihre Änderungen bleiben auf diesem PC gespeichert und werden nach dem Update abgeglichen.') : null,
        h('p', null, info.notes || 'Eine neue Version von Pelora ist bereit.'),
        h('p', null, 'Pelora lädt das Update, startet neu und ist nach etwa einer Minute wieder da. Ihre Daten bleiben erhalten.'),
        busy ? h('p', null, 'Das Update wird geladen. Pelora startet danach neu.') : null,
        error ? h('p', { class: 'error' }, error) : null,
        h('button', { type: 'button', class: 'primary', disabled: busy, onClick: install }, 'Jetzt aktualisieren'),
        h('button', { type: 'button', disabled: busy, onClick: () => { open = false; render(); } }, outdated ? 'Nicht jetzt' : 'Später'));
    },
  };
}
