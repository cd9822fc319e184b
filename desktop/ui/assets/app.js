// The main page: start and sign-in, the frame with navigation, sync indicator, session
// warning and update offer, and the screen of the current route.
import { h, replace } from './dom.js';
import { errorText } from './client.js';
import * as routes from './routes.js';
import { indicatorFor } from './sync.js';
import { showSignIn } from './signin.js';
import { SCREENS, firstArgs } from './screens.js';
import { openSearch } from './search.js';
import { createSessionWatch } from './session_watch.js';
import { createUpdateOffer } from './update_offer.js';

export const SIGN_IN_ROUTE = '#/anmelden';
const PUBLIC_ROUTE = /^#\/((einladung|passwort|2fa|geraet)\/[^/]+|passwort-vergessen|ausfall-melden)$/;
const EXPIRED = 'Die Sitzung ist abgelaufen. Bitte erneut anmelden.';
const RIGHTS_TOAST_MS = 4000;
const CHANGE_EVENTS = ['data-changed', 'invoices-changed', 'catalogue-changed', 'layouts-changed'];

let current = null;
// The running page, for the page's own modules.
export const currentApp = () => current;

export function startApp(root, client) {
  const app = {
    session: null, remembered: null, status: null, offline: false, signIn: null, banner: null,
    subscriptions: [], loadNumber: 0, toast: null,
  };
  current = app;
  const shell = true;  // this interface is only served by the program itself
  const routeOpts = { shell };
  const rights = () => app.session?.rights ?? {};
  const watch = createSessionWatch({ client, onRecord: (s) => { app.session = s; }, onEnded: (t) => endSession(t), render: () => renderFrame() });
  const update = createUpdateOffer({ client, render: () => renderFrame() });

  const remember = (hash) => {
    if (hash && hash !== '#/' && hash !== SIGN_IN_ROUTE && !PUBLIC_ROUTE.test(hash)) app.remembered = hash;
  };

  function showSignInScreen(notice = null) {
    app.session = null;
    watch.stop();
    for (const off of app.subscriptions.splice(0)) off();
    if (location.hash !== SIGN_IN_ROUTE) history.replaceState(null, '', SIGN_IN_ROUTE);
    app.signIn?.close();
    app.signIn = showSignIn(root, { client, notice, onSignedIn: signedIn });
  }

  function endSession(text) {
    if (!app.session) return;
    remember(location.hash);
    showSignInScreen(text || EXPIRED);
  }

  function signedIn(session) {
    app.signIn?.close();
    app.signIn = null;
    app.session = session;
    watch.start(session);
    subscribe();
    const target = app.remembered ?? routes.startRoute(rights(), routeOpts);
    app.remembered = null;
    if (location.hash !== target) history.replaceState(null, '', target);
    renderFrame();
    client.raw('sync_status').then((s) => { app.status = s; renderFrame(); }).catch(() => {});
    update.start();
  }

  function subscribe() {
    const on = (name, handler) => app.subscriptions.push(client.subscribe(name, handler));
    on('sync-status', (status) => {
      const changed = app.status?.last_sync_at !== status?.last_sync_at;
      const wasOutdated = app.status?.state === 'outdated';
      app.status = status;
      if (changed) refreshRights();
      if (wasOutdated !== (status?.state === 'outdated')) update.check(status?.state === 'outdated');
      renderFrame();
    });
    on('session-changed', () => client.raw('session').then((s) => { app.session = s; renderFrame(); }).catch(() => {}));
    for (const name of CHANGE_EVENTS) on(name, (payload) => window.dispatchEvent(new CustomEvent('pelora:' + name, { detail: payload })));
  }

  async function refreshRights() {
    try {
      const next = await client.raw('session');
      const before = app.session;
      if (before && next && next.user_id === before.user_id) {
        const keys = ['rights', 'roles', 'access', 'activities'];
        if (keys.some((k) => JSON.stringify(next[k]) !== JSON.stringify(before[k]))) {
          for (const k of keys) before[k] = next[k];
          app.toast = 'Ihre Rechte wurden geändert.';
          setTimeout(() => { app.toast = null; renderFrame(); }, RIGHTS_TOAST_MS);
        }
      } else if (next) app.session = next;
      renderFrame();
    } catch { /* a failed check changes nothing */ }
  }

  // ---- the frame ---------------------------------------------------------------------

  function header() {
    const shown = routes.visibleAreas(rights(), routeOpts);
    const active = routes.highlightedArea(location.hash);
    const stored = (() => { try { return JSON.parse(localStorage.getItem(routes.BAR_KEY)); } catch { return null; } })();
    const bar = routes.barAreas(shown, stored);
    const indicator = app.status ? indicatorFor(app.status) : null;
    const isApple = /Mac|iPhone|iPad/.test(navigator.platform);
    return h('header', { class: 'frame-header' },
      h('a', { class: 'brand', href: '#/start' }, 'Pelora'),
      h('nav', { class: 'areas', 'aria-label': 'Bereiche' },
        shown.map((a) => h('a', { href: a.route, class: a.route === active || (a.key === 'invoices' && active === '#/invoices') ? 'active' : null }, a.label))),
      h('nav', { class: 'bar', 'aria-label': 'Leiste' }, bar.map((a) => h('a', { href: a.route }, a.label))),
      h('button', { type: 'button', class: 'search-button', onClick: () => openSearch({ client, rights: rights(), offline: isOffline() }) },
        'Suchen ', h('kbd', null, isApple ? '⌘' : 'Strg'), h('kbd', null, 'K')),
      app.session?.offline ? h('span', { class: 'badge', 'aria-label': 'Verbindungsstatus' }, 'Offline') : null,
      indicator ? h('span', { class: 'sync tone-' + indicator.tone, title: indicator.tooltip, 'aria-label': 'Synchronisierung' }, indicator.text) : null,
      app.status?.incomplete ? h('span', { class: 'note' }, 'Einige Daten kommen mit der nächsten Verbindung.') : null,
      update.chip(app.status));
  }

  const isOffline = () => !!app.session?.offline || app.status?.state === 'failed';

  function banners() {
    const days = app.session?.offline_days_left;
    if (days === undefined || days === null || app.banner) return app.banner ? h('div', { class: 'banner' }, app.banner) : null;
    return h('div', { class: 'banner' }, 'Dieses Gerät hatte lange keine Verbindung zum Server. Noch ' + days +
      (days === 1 ? ' Tag' : ' Tage') + ', dann ist eine Anmeldung nur mit Internetverbindung möglich.');
  }

  function renderFrame() {
    if (!app.session) return;
    const content = h('main', { class: 'content' });
    replace(root, h('div', { class: 'frame' }, header(), banners(), watch.warning(),
      app.toast ? h('div', { class: 'toast', role: 'status' }, app.toast) : null, content, update.dialog()));
    renderRoute(content);
  }

  function page(screen, title, ...body) {
    return h('section', { class: 'screen', dataset: { screen } }, h('h1', null, title), ...body);
  }

  function renderRoute(content) {
    let hash = location.hash;
    if (hash === '' || hash === '#/' || hash === SIGN_IN_ROUTE) {
      hash = routes.startRoute(rights(), routeOpts);
      history.replaceState(null, '', hash);
    }
    if (hash === '#/settings') {
      const first = routes.settingsMenu(rights(), routeOpts)[0]?.entries[0]?.route;
      if (first) { history.replaceState(null, '', first); hash = first; }
    }
    const found = routes.resolveRoute(hash, routeOpts);
    if (!found) {
      replace(content, page('nicht-gefunden', 'Seite nicht gefunden', h('a', { href: '#/start' }, 'Zur Startseite')));
      return;
    }
    const missing = routes.missingNeed(found.route, rights());
    if (missing) {
      replace(content, page('kein-zugriff', 'Kein Zugriff',
        h('p', null, routes.noAccessText(missing, app.session?.roles)),
        h('button', { type: 'button', onClick: () => { location.hash = routes.startRoute(rights(), routeOpts); } }, 'Zur Startseite')));
      return;
    }
    try {
      showScreen(content, found);
    } catch {
      replace(content, page('fehler', 'Diese Seite konnte nicht angezeigt werden',
        h('p', null, 'Beim Anzeigen ist ein Fehler aufgetreten. Das Menü bleibt bedienbar: Laden Sie neu oder wählen Sie einen anderen Bereich.'),
        h('button', { type: 'button', onClick: () => location.reload() }, 'Neu laden'),
        h('button', { type: 'button', onClick: () => { location.hash = '#/start'; } }, 'Zur Startseite')));
    }
  }

  function showScreen(content, { route, params }) {
    const [title, first] = SCREENS[route.key] ?? [route.key, null];
    const menu = route.key.startsWith('settings/')
      ? h('nav', { class: 'settings-menu', 'aria-label': 'Einstellungen' },
        routes.settingsMenu(rights(), routeOpts).map((g) => h('div', { class: 'group' }, h('h2', null, g.group),
          g.entries.map((e) => h('a', { href: e.route, class: location.hash.startsWith(e.route) ? 'active' : null }, e.label)))))
      : null;
    const body = h('div', { class: 'screen-body' }, first ? 'Seite wird geladen …' : '');
    replace(content, menu, page(route.key, title, body));
    if (!first) return;
    const number = ++app.loadNumber;
    client.call(first, firstArgs(route.key, params)).then(
      (reply) => { if (number === app.loadNumber) replace(body, h('pre', { class: 'reply' }, JSON.stringify(reply, null, 2))); },
      (error) => { if (number === app.loadNumber) replace(body, h('p', { class: 'error', role: 'alert' }, errorText(error))); });
  }

  // ---- links of the program's scheme ---------------------------------------------------

  async function openLink(text) {
    let url;
    try { url = new URL(text); } catch { return; }
    if (!['https:', 'http:', 'pelora:'].includes(url.protocol) || !url.host) return;
    let registered = null;
    try { registered = (await client.raw('device_status'))?.server_url ?? null; } catch { /* not registered */ }
    let registeredHost = null;
    try { registeredHost = registered ? new URL(registered).host.toLowerCase() : null; } catch { /* unreadable */ }
    const route = url.hash.startsWith('#/') ? url.hash : '#/';
    if (registeredHost && registeredHost === url.host.toLowerCase()) { location.hash = route; return; }
    showForeignLink(url.host, registeredHost, route);
  }

  function showForeignLink(host, registeredHost, route) {
    const text = registeredHost
      ? 'Dieser Link gehört zu ' + host + '. Diese App ist mit ' + registeredHost + ' verbunden und öffnet ihn darum nicht.'
      : 'Diese App ist noch nicht eingerichtet. Melden Sie sich zuerst an; danach öffnen Links für ' + host + ' hier.';
    const dialog = h('dialog', { class: 'dialog' }, h('h2', null, 'Link für einen anderen Zugang'), h('p', null, text),
      h('button', { type: 'button', class: 'primary', onClick: () => {
        client.raw('open_link', { url: 'https://' + host + '/' + (route.startsWith('#/') ? route : '') }).catch(() => {});
        dialog.close(); dialog.remove();
      } }, 'Im Browser öffnen'),
      h('button', { type: 'button', onClick: () => { dialog.close(); dialog.remove(); } }, 'Schließen'));
    document.body.append(dialog);
    dialog.showModal?.();
  }

  const pollPushLink = () => client.raw('push_link').then((l) => l && openLink(l)).catch(() => {});

  // ---- start ---------------------------------------------------------------------------

  window.addEventListener('pelora:session-ended', (e) => endSession(typeof e.detail === 'string' ? e.detail : null));
  client.subscribe('session-ended', (text) => endSession(typeof text === 'string' ? text : null));
  client.subscribe('app-link', (text) => typeof text === 'string' && openLink(text));
  window.addEventListener('hashchange', () => {
    if (app.session) { renderFrame(); return; }
    if (location.hash !== SIGN_IN_ROUTE && !PUBLIC_ROUTE.test(location.hash)) { remember(location.hash); showSignInScreen(); }
  });
  document.addEventListener('visibilitychange', () => {
    const visible = document.visibilityState === 'visible';
    client.raw('app_visibility', { visible }).then((ended) => {
      if (ended === true) window.dispatchEvent(new CustomEvent('pelora:session-ended'));
    }).catch(() => {});
    if (visible) { pollPushLink(); setTimeout(pollPushLink, 600); setTimeout(pollPushLink, 1500); }
  });
  document.addEventListener('keydown', (e) => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'k' && app.session) {
      e.preventDefault();
      openSearch({ client, rights: rights(), offline: isOffline() });
    }
  });
  for (const type of ['pointerdown', 'keydown', 'touchstart', 'wheel', 'scroll'])
    window.addEventListener(type, () => app.session && watch.activity(), { passive: true, capture: true });

  remember(location.hash);
  client.raw('session').then(signedIn, () => showSignInScreen());
  client.raw('device_status').then((d) => {
    if (d?.certificate_problem) { app.banner = d.certificate_problem; renderFrame(); }
  }).catch(() => {});
  client.raw('app_link').then((l) => l && openLink(l)).catch(() => {});
  pollPushLink();
  app.signedIn = signedIn;
  return app;
}
