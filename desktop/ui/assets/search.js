// The search of the page header: at least 2 characters, 150 ms after the last key stroke,
// only the newest reply shown; the arrow keys move the selection and Enter opens it.
import { h, replace } from './dom.js';
import { errorText } from './client.js';
import { mayOpen } from './routes.js';

const MIN = 2;
const DELAY_MS = 150;

// The route a hit opens, or null (no route: "Am Computer öffnen").
export function hitRoute(kind, hit, rights, narrow = false) {
  switch (kind) {
    case 'invoices':
      if (hit.case_id && mayOpen('cases', rights)) return '#/cases/' + hit.case_id + '/rechnungen';
      return narrow ? null : '#/invoices';
    case 'customers': return narrow ? null : '#/invoices/customers/' + hit.id;
    case 'locations': return !narrow && mayOpen('settings/locations', rights) ? '#/settings/locations/' + hit.id : null;
    case 'products': return !narrow && mayOpen('settings/products', rights) ? '#/settings/products/' + hit.id : null;
    case 'staff': return !narrow && mayOpen('settings/users', rights) ? '#/settings/users/' + hit.id : null;
    default: return '#/cases/' + hit.id;
  }
}

export function openSearch({ client, rights, offline }) {
  let timer = null;
  let number = 0;
  let results = null;
  let hits = [];      // the shown hits in order: their element and route
  let selected = -1;  // the selected one among them
  const narrow = window.matchMedia('(max-width: 760px)').matches;
  const input = h('input', { type: 'search', maxlength: 100, placeholder: 'Name, Nummer oder Telefon', 'aria-label': 'Suchen' });
  const list = h('div', { class: 'search-results' });
  const dialog = h('dialog', { class: 'dialog search' }, input,
    offline ? h('p', { class: 'note' }, 'Offline: gesucht wird in den Daten auf diesem Gerät.') : null, list);
  const close = () => { dialog.close(); dialog.remove(); };

  async function run(text) {
    const mine = ++number;
    try {
      const reply = await client.call('search', { query: text });
      if (mine !== number) return null;
      results = reply;
      show(text, reply);
      return reply;
    } catch (e) {
      if (mine === number) replace(list, h('p', { class: 'error' }, errorText(e)));
      return null;
    }
  }

  function select(index) {
    if (!hits.length) return;
    selected = (index + hits.length) % hits.length;
    hits.forEach((hit, i) => { hit.el.classList.toggle('selected', i === selected); hit.el.setAttribute('aria-selected', String(i === selected)); });
    hits[selected].el.scrollIntoView?.({ block: 'nearest' });
  }

  function show(text, reply) {
    const groups = reply?.groups ?? [];
    hits = [];
    selected = -1;
    if (!groups.some((g) => g.hits?.length)) { replace(list, h('p', null, 'Nichts gefunden für „' + text + '“.')); return; }
    replace(list, groups.filter((g) => g.hits?.length).map((g) => h('section', null, h('h3', null, g.label),
      g.hits.map((hit) => {
        const route = hitRoute(g.kind, hit, rights, narrow);
        const el = route ? h('a', { href: route, onClick: close }, hit.label ?? hit.id)
          : h('span', null, hit.label ?? hit.id, ' ', h('small', null, 'Am Computer öffnen'));
        hits.push({ el, route });
        return el;
      }),
      g.more ? h('p', { class: 'more' }, 'und ' + g.more + ' weitere – Suche genauer eingeben') : null)));
    select(0);
  }

  input.addEventListener('input', () => {
    clearTimeout(timer);
    const text = input.value.trim();
    results = null;
    hits = [];
    selected = -1;
    if (text.length < MIN) { number++; replace(list, h('p', null, 'Mindestens 2 Zeichen eingeben.')); return; }
    timer = setTimeout(() => run(text), DELAY_MS);
  });
  input.addEventListener('keydown', async (e) => {
    if (e.key === 'Escape') close();
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      select(selected + (e.key === 'ArrowDown' ? 1 : -1));
      return;
    }
    if (e.key !== 'Enter') return;
    const text = input.value.trim();
    if (text.length < MIN) return;
    clearTimeout(timer);
    if (!results) await run(text);
    const route = hits[selected]?.route;
    if (route) { location.hash = route; close(); }
  });
  document.body.append(dialog);
  dialog.showModal?.();
  input.focus();
  replace(list, h('p', null, 'Mindestens 2 Zeichen eingeben.'));
}
