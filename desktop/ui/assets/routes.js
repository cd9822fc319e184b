// The main page's routes, in the order they are tried, with the rights each needs; the
// navigation areas, the settings menu, the start route and the bar of a narrow window.

const LEVELS = ['kein', 'eigene', 'sehen', 'bearbeiten', 'alle', 'einrichten'];

const AREA_LABELS = {
  faelle: 'Sterbefälle', aufgaben: 'Aufgaben', kalender: 'Kalender', team: 'Team', rechnungen: 'Rechnungen',
  stammdaten: 'Stammdaten', ablaeufe: 'Abläufe und Dokumente', team_einstellungen: 'Team-Einstellungen',
  benutzer: 'Benutzer und Rollen', verwaltung: 'Firma und Verwaltung', davuzovadod: 'Davuzovadod',
  abmeldungen: 'Abmeldungen', kuehlung: 'Kühlung', posteingang: 'Posteingang', auswertungen: 'Auswertungen',
  lager: 'Lager', vorsorge: 'Vorsorge', online_planner: 'VizedoZereza', memorial: 'Gedenkseiten',
};
const RIGHT_LABELS = {
  kasse_fuehren: 'Kasse führen', faelle_loeschen: 'Sterbefälle löschen', protokoll: 'Protokoll ansehen',
  pc_einrichten: 'PC einrichten', export: 'Daten exportieren',
};

// Needs: an area with a level, a special right, or a list of which any one suffices.
const area = (name, level) => ({ area: name, level });
const right = (name) => ({ right: name });
const any = (...needs) => ({ any: needs });

const r = (key, pattern, need = null, marks = {}) => ({ key, pattern, need, ...marks });
const SHELL = { only: 'shell' };
const BROWSER = { only: 'browser' };

export const ROUTES = [
  r('start', /^(#\/)?$/),
  r('home', /^#\/start$/),
  r('feedback', /^#\/rueckmeldungen$/),
  r('news', /^#\/neuigkeiten(?:\/.*)?$/),
  r('cases', /^#\/cases$/, area('faelle', 'sehen')),
  r('aufgaben', /^#\/aufgaben$/),
  r('benachrichtigungen', /^#\/benachrichtigungen$/),
  r('einsatz-anfragen', /^#\/einsatz-anfragen(?:\/([^/]+))?$/),
  r('besetzung', /^#\/besetzung$/, area('team_einstellungen', 'bearbeiten')),
  r('mein-zugang', /^#\/mein-zugang(?:\/(benachrichtigungen|signatur|kalender|anmeldung|geraete|ki-programme|rechte|uebung|fuehrerschein))?$/),
  r('kalender', /^#\/kalender$/, area('kalender', 'sehen')),
  r('fahrten', /^#\/fahrten$/, area('faelle', 'sehen')),
  r('team', /^#\/team$/),
  r('fahrzeuge', /^#\/fahrzeuge(?:\/(fuehrerscheine))?$/),
  r('cooling', /^#\/cooling(?:\/([^/]+))?$/, area('kuehlung', 'sehen')),
  r('posteingang', /^#\/posteingang(?:\/(zugeordnet|verworfen))?$/, area('posteingang', 'sehen')),
  r('davuzovadod', /^#\/davuzovadod$/, area('davuzovadod', 'sehen')),
  r('abmeldungen', /^#\/abmeldungen(?:\/(erledigt|bestaetigt))?$/, area('abmeldungen', 'sehen')),
  r('invoices', /^#\/invoices$/, area('rechnungen', 'sehen')),
  r('customers', /^#\/invoices\/customers(?:\/([^/]+))?$/, area('rechnungen', 'sehen')),
  r('offers', /^#\/invoices\/offers$/, area('rechnungen', 'sehen')),
  r('kasse', /^#\/invoices\/kasse$/, right('kasse_fuehren')),
  r('monatsabschluss', /^#\/invoices\/monatsabschluss(?:\/([^/?]+)(?:\/(\d{4}-\d{2}))?)?$/,
    any(area('rechnungen', 'sehen'), area('rechnungen', 'einrichten'))),
  r('auswertungen', /^#\/auswertungen$/, area('auswertungen', 'sehen')),
  r('music-report', /^#\/auswertungen\/musik$/, area('faelle', 'sehen')),
  r('lager', /^#\/lager(?:\/(bestellungen))?$/, area('lager', 'sehen')),
  r('vorsorge', /^#\/vorsorge(?:\/(umgewandelt|aufgehoben))?$/, area('vorsorge', 'sehen')),
  r('provision', /^#\/vorsorge\/([^/?]+)$/, area('vorsorge', 'sehen')),
  r('anfragen', /^#\/anfragen(?:\/(verdaechtig|fall|abgelehnt))?$/, area('online_planner', 'sehen')),
  r('case-new', /^#\/cases\/new(?:\?angebot=([^&]+)|\?vorsorge=([^&]+)|\?anfrage=([^&]+))?$/, area('faelle', 'bearbeiten')),
  r('cases-archive', /^#\/cases\/archiv$/, area('faelle', 'sehen')),
  r('cases-trash', /^#\/cases\/papierkorb$/, right('faelle_loeschen')),
  r('cases-retention', /^#\/cases\/wird-geloescht$/, right('faelle_loeschen')),
  r('settings/online-planner', /^#\/settings\/online-planner$/, area('online_planner', 'einrichten'), { tenantWide: true }),
  r('settings/memorial', /^#\/settings\/memorial$/, area('memorial', 'einrichten'), { tenantWide: true }),
  r('settings/musik', /^#\/settings\/musik$/, area('stammdaten', 'sehen'), { tenantWide: true }),
  r('settings/branches', /^#\/settings\/branches$/, area('stammdaten', 'sehen')),
  r('settings/vehicles', /^#\/settings\/vehicles$/, area('stammdaten', 'sehen')),
  r('settings/vehicle-kinds', /^#\/settings\/vehicle-kinds$/, area('stammdaten', 'sehen')),
  r('settings/carriers', /^#\/settings\/carriers$/, area('stammdaten', 'sehen')),
  r('settings/activities', /^#\/settings\/activities$/, area('team_einstellungen', 'sehen')),
  r('settings/staff-activities', /^#\/settings\/staff-activities$/, area('team_einstellungen', 'sehen')),
  r('settings/locations', /^#\/settings\/locations(?:\/([^/]+))?$/, area('stammdaten', 'sehen')),
  r('settings/location-kinds', /^#\/settings\/location-kinds$/, area('stammdaten', 'sehen')),
  r('settings/parish-offices', /^#\/settings\/parish-offices$/, area('stammdaten', 'sehen')),
  r('settings/clergy', /^#\/settings\/clergy$/, area('stammdaten', 'sehen')),
  r('settings/speakers', /^#\/settings\/speakers$/, area('stammdaten', 'sehen')),
  r('settings/cemetery-offices', /^#\/settings\/cemetery-offices$/, area('stammdaten', 'sehen')),
  r('settings/grave-kinds', /^#\/settings\/grave-kinds$/, area('stammdaten', 'sehen')),
  r('settings/cremation', /^#\/settings\/cremation$/, area('stammdaten', 'sehen')),
  r('settings/trip-plan', /^#\/settings\/trip-plan$/, area('stammdaten', 'sehen')),
  r('settings/appointment-types', /^#\/settings\/appointment-types$/, area('ablaeufe', 'sehen')),
  r('settings/rooms', /^#\/settings\/rooms(?:\/(kuehlraum|abschiedsraum|sonstiger))?$/, area('stammdaten', 'sehen')),
  r('settings/products', /^#\/settings\/products(?:\/([^/]+))?$/, area('stammdaten', 'sehen')),
  r('settings/product-categories', /^#\/settings\/product-categories$/, area('stammdaten', 'sehen')),
  r('settings/suppliers', /^#\/settings\/suppliers$/, area('stammdaten', 'sehen')),
  r('settings/payers', /^#\/settings\/payers$/, area('stammdaten', 'sehen')),
  r('settings/own-fields', /^#\/settings\/own-fields$/, area('stammdaten', 'sehen')),
  r('settings/lager', /^#\/settings\/lager$/, area('stammdaten', 'sehen')),
  r('settings/davuzovadod-designs', /^#\/settings\/davuzovadod-designs$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-texte', /^#\/settings\/davuzovadod-texte$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-symbole', /^#\/settings\/davuzovadod-symbole$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-papiere', /^#\/settings\/davuzovadod-papiere$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-zeitungen', /^#\/settings\/davuzovadod-zeitungen$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-druckereien', /^#\/settings\/davuzovadod-druckereien$/, area('davuzovadod', 'einrichten')),
  r('settings/davuzovadod-freigabe', /^#\/settings\/davuzovadod-freigabe(?:\?firma=([^&]+))?$/, area('davuzovadod', 'einrichten')),
  r('settings/process', /^#\/settings\/process$/, area('ablaeufe', 'sehen'), BROWSER),
  r('process-designer', /^#\/settings\/process\/edit(?:\/([a-z_]+))?$/, area('ablaeufe', 'bearbeiten'), BROWSER),
  r('settings/task-types', /^#\/settings\/task-types$/, area('team_einstellungen', 'sehen'), BROWSER),
  r('settings/users', /^#\/settings\/users(?:\/([^/]+))?$/, any(area('benutzer', 'sehen'), area('team_einstellungen', 'sehen'))),
  r('settings/roles', /^#\/settings\/roles(?:\/([^/]+))?$/, area('benutzer', 'sehen')),
  r('settings/setup', /^#\/settings\/setup$/, area('verwaltung', 'bearbeiten'), { ...BROWSER, tenantWide: true }),
  r('settings/mail', /^#\/settings\/mail$/, area('verwaltung', 'sehen'), { ...BROWSER, tenantWide: true }),
  r('settings/mail-snippets', /^#\/settings\/mail-snippets$/, area('verwaltung', 'sehen')),
  r('settings/familie', /^#\/settings\/familie$/, area('verwaltung', 'sehen'), { tenantWide: true }),
  r('settings/familien-link', /^#\/settings\/familien-link$/, area('verwaltung', 'sehen'), { tenantWide: true }),
  r('settings/absences', /^#\/settings\/absences$/, area('team_einstellungen', 'sehen')),
  r('settings/staffing', /^#\/settings\/staffing$/, area('team_einstellungen', 'sehen')),
  r('settings/staffing-rules', /^#\/settings\/staffing-rules$/, area('ablaeufe', 'sehen')),
  r('settings/company', /^#\/settings\/company(?:\?firma=([^&]+))?$/, area('verwaltung', 'sehen')),
  r('settings/documents', /^#\/settings\/documents(?:\?firma=([^&]+))?$/, area('ablaeufe', 'sehen')),
  r('layout', /^#\/settings\/documents\/([^/]+)$/, area('ablaeufe', 'sehen')),
  r('settings/invoices', /^#\/settings\/invoices(?:\?firma=([^&]+))?$/,
    any(area('rechnungen', 'einrichten'), area('verwaltung', 'sehen')), { editNeed: area('rechnungen', 'einrichten') }),
  r('settings/buchhaltung', /^#\/settings\/buchhaltung$/, area('rechnungen', 'einrichten')),
  r('settings/monatsabschluss', /^#\/settings\/monatsabschluss(?:\/([^/?]+))?$/, area('rechnungen', 'einrichten')),
  r('settings/ki', /^#\/settings\/ki$/, area('verwaltung', 'sehen')),
  r('settings/uebung', /^#\/settings\/uebung$/, area('verwaltung', 'sehen'), { ...BROWSER, tenantWide: true }),
  r('settings/protokoll', /^#\/settings\/protokoll(?:\?bereich=([a-z_]+))?$/, right('protokoll')),
  r('settings/pc', /^#\/settings\/pc$/, right('pc_einrichten'), SHELL),
  r('settings/export', /^#\/settings\/export$/, right('export'), BROWSER),
  r('settings/testdaten', /^#\/settings\/testdaten$/, area('verwaltung', 'bearbeiten'), BROWSER),
  r('card', /^#\/cases\/([^/]+)\/davuzovadod\/([^/?]+)(\?rueckmeldungen)?$/, area('davuzovadod', 'sehen'),
    { second: area('faelle', 'sehen') }),
  r('scan', /^#\/scan\/([^/?]+)$/, area('faelle', 'sehen')),
  r('scannen', /^#\/scannen$/, area('faelle', 'sehen')),
  r('case', /^#\/cases\/([^/?]+)(\/davuzovadod(?:\?karte=([^&]+))?|\/rechnungen)?$/, area('faelle', 'sehen')),
];

export const AREAS = [
  { route: '#/start', label: 'Start', bar: true, key: 'home' },
  { route: '#/cases', label: 'Sterbefälle', bar: true, key: 'cases' },
  { route: '#/aufgaben', label: 'Aufgaben', bar: true, key: 'aufgaben' },
  { route: '#/kalender', label: 'Kalender', bar: true, key: 'kalender' },
  { route: '#/team', label: 'Team', bar: true, key: 'team' },
  { route: '#/fahrzeuge', label: 'Fahrzeuge', bar: true, key: 'fahrzeuge' },
  { route: '#/cooling', label: 'Kühlung', bar: true, key: 'cooling' },
  { route: '#/posteingang', label: 'Eingang', bar: true, key: 'posteingang', also: ['anfragen'] },
  { route: '#/abmeldungen', label: 'Abmeldungen', bar: false, key: 'abmeldungen' },
  { route: '#/davuzovadod', label: 'Davuzovadod', bar: false, key: 'davuzovadod' },
  { route: '#/invoices', label: 'Rechnungen', bar: false, key: 'invoices', also: ['kasse'] },
  { route: '#/lager', label: 'Lager', bar: false, key: 'lager' },
  { route: '#/vorsorge', label: 'Vorsorge', bar: false, key: 'vorsorge' },
  { route: '#/auswertungen', label: 'Auswertungen', bar: false, key: 'auswertungen', also: ['music-report'] },
  { route: '#/settings', label: 'Einstellungen', bar: false, key: 'settings' },
];

export const SETTINGS_MENU = [
  ['Unternehmen', [['company', 'Firma'], ['branches', 'Niederlassungen'], ['rooms', 'Räume']]],
  ['Team', [['users', 'Mitarbeiter'], ['roles', 'Rollen'], ['activities', 'Tätigkeiten'],
    ['staff-activities', 'Tätigkeiten je Mitarbeiter'], ['task-types', 'Aufgabenarten'],
    ['absences', 'Abwesenheitsregeln'], ['staffing', 'Mindestbesetzung'], ['staffing-rules', 'Besetzung']]],
  ['Orte und Partner', [['locations', 'Orte'], ['location-kinds', 'Ortsarten'],
    ['cemetery-offices', 'Friedhofsverwaltungen'], ['grave-kinds', 'Grabarten'], ['cremation', 'Einäscherung'],
    ['parish-offices', 'Pfarrämter'], ['clergy', 'Pfarrer'], ['speakers', 'Freie Redner']]],
  ['Fuhrpark', [['vehicles', 'Fahrzeuge'], ['vehicle-kinds', 'Fahrzeugarten'], ['carriers', 'Transportmittel'],
    ['trip-plan', 'Fahrtenplan']]],
  ['Produkte und Lager', [['products', 'Produkte'], ['product-categories', 'Produktkategorien'],
    ['suppliers', 'Lieferanten'], ['lager', 'Lager']]],
  ['Abläufe und Termine', [['process', 'Ablauf'], ['appointment-types', 'Terminarten'], ['musik', 'Musik-Mediathek']]],
  ['Dokumente und Rechnungen', [['documents', 'Dokumente'], ['invoices', 'Rechnungen'], ['buchhaltung', 'Buchhaltung'],
    ['monatsabschluss', 'Monatsabschluss'], ['payers', 'Kostenträger']]],
  ['Kommunikation', [['mail', 'E-Mail'], ['mail-snippets', 'Textbausteine'], ['familie', 'Nachrichten an Angehörige'],
    ['familien-link', 'Familien-Link'], ['online-planner', 'VizedoZereza'], ['memorial', 'Gedenkseiten']]],
  ['Davuzovadod', [['davuzovadod-designs', 'Designs'], ['davuzovadod-texte', 'Texte'],
    ['davuzovadod-symbole', 'Symbole'], ['davuzovadod-papiere', 'Papiere & Drucker'],
    ['davuzovadod-zeitungen', 'Zeitungen'], ['davuzovadod-druckereien', 'Druckereien'],
    ['davuzovadod-freigabe', 'Freigabe durch Angehörige']]],
  ['System', [['ki', 'KI'], ['own-fields', 'Eigene Felder'], ['uebung', 'Übungs-Mandant'], ['protokoll', 'Protokoll'],
    ['export', 'Datenexport'], ['pc', 'Personen dieses PCs'], ['testdaten', 'Testdaten löschen']]],
];

const KIND_PARENTS = { 'vehicle-kinds': 'vehicles', 'location-kinds': 'locations', 'product-categories': 'products' };
export const BAR_KEY = 'pelora:handy-leiste';
export const BAR_DEFAULTS = ['#/start', '#/cases', '#/aufgaben', '#/cooling'];
export const BAR_MAX = 4;

const byKey = new Map(ROUTES.map((route) => [route.key, route]));
export const routeByKey = (key) => byKey.get(key);

// The route of the hash and what its pattern captured, or null ("Seite nicht gefunden").
export function resolveRoute(hash, { shell = true } = {}) {
  for (const route of ROUTES) {
    if (route.only === 'shell' && !shell) continue;
    if (route.only === 'browser' && shell) continue;
    const m = route.pattern.exec(hash);
    if (m) return { route, params: m.slice(1) };
  }
  return null;
}

// rights: {levels: {area: level}, rights: [name], reach: {area: reach}, right_reach: {name: reach}}
function met(need, rights, tenantWide) {
  if (!need) return true;
  if (need.any) return need.any.some((n) => met(n, rights, tenantWide));
  if (need.right) {
    if (!(rights?.rights ?? []).includes(need.right)) return false;
    return !tenantWide || (rights?.right_reach?.[need.right] ?? 'alle') === 'alle';
  }
  const have = LEVELS.indexOf(rights?.levels?.[need.area] ?? 'kein');
  if (have < LEVELS.indexOf(need.level)) return false;
  return !tenantWide || (rights?.reach?.[need.area] ?? 'alle') === 'alle';
}

export function needLabel(need) {
  if (need.any) return needLabel(need.any[0]);
  if (need.right) return RIGHT_LABELS[need.right] ?? need.right;
  return `${AREA_LABELS[need.area] ?? need.area} ${need.level}`;
}

// The first need of the route that the rights do not meet, as {need, tenantWide}, or null.
export function missingNeed(route, rights) {
  if (!met(route.need, rights, route.tenantWide)) return { need: route.need, tenantWide: !!route.tenantWide };
  if (route.second && !met(route.second, rights, false)) return { need: route.second, tenantWide: false };
  return null;
}

export const mayOpen = (key, rights, opts) => {
  const route = byKey.get(key);
  if (!route) return false;
  const shell = opts?.shell ?? true;
  if ((route.only === 'shell' && !shell) || (route.only === 'browser' && shell)) return false;
  return !missingNeed(route, rights);
};
export const mayEdit = (route, rights) => !route.editNeed || met(route.editNeed, rights, false);

// The text of the page "Kein Zugriff".
export function noAccessText(missing, roles) {
  let text = 'Diese Seite braucht das Recht „' + needLabel(missing.need) + (missing.tenantWide ? ' (alle Firmen)' : '') + '“.';
  if (roles?.length) text += ' Ihre Rollen: ' + roles.join(', ') + '.';
  return text;
}

// The settings menu's groups with the entries the person may open.
export function settingsMenu(rights, opts) {
  const out = [];
  for (const [group, entries] of SETTINGS_MENU) {
    const open = entries.filter(([key]) => {
      if (!mayOpen('settings/' + key, rights, opts)) return false;
      const parent = KIND_PARENTS[key];
      return !(parent && mayOpen('settings/' + parent, rights, opts));
    });
    if (open.length) out.push({ group, entries: open.map(([key, label]) => ({ route: '#/settings/' + key, label })) });
  }
  return out;
}

// Whether the person holds any right at all beyond the lowest level of every area.
const holdsAnyRight = (rights) =>
  Object.values(rights?.levels ?? {}).some((l) => l !== 'kein' && l !== 'eigene') || (rights?.rights ?? []).length > 0;

// The areas that show, with the route and label each leads to. The start page is for people
// with some right; a person without any lands on the tasks.
export function visibleAreas(rights, opts) {
  const out = [];
  for (const a of AREAS) {
    if (a.key === 'home') {
      if (holdsAnyRight(rights)) out.push({ ...a });
      continue;
    }
    if (a.key === 'settings') {
      if (settingsMenu(rights, opts).length) out.push({ ...a });
      continue;
    }
    const own = mayOpen(a.key, rights, opts);
    const others = (a.also ?? []).filter((k) => mayOpen(k, rights, opts));
    if (!own && !others.length) continue;
    if (a.key === 'invoices' && !own) out.push({ ...a, route: '#/invoices/kasse', label: 'Kassenbuch' });
    else out.push({ ...a });
  }
  return out;
}

export function startRoute(rights, opts) {
  return visibleAreas(rights, opts)[0]?.route ?? '#/aufgaben';
}

// The area a route highlights, or null (routes under "#/mein-zugang").
export function highlightedArea(hash) {
  if (hash === '' || hash === '#/' || hash === '#/start' || hash === '#/rueckmeldungen') return '#/start';
  if (hash.startsWith('#/mein-zugang')) return null;
  if (hash.startsWith('#/aufgaben') || hash === '#/besetzung') return '#/aufgaben';
  if (hash.startsWith('#/kalender') || hash === '#/fahrten') return '#/kalender';
  if (hash.startsWith('#/anfragen')) return '#/posteingang';
  for (const a of ['#/team', '#/fahrzeuge', '#/cooling', '#/posteingang', '#/abmeldungen', '#/davuzovadod',
    '#/invoices', '#/lager', '#/vorsorge', '#/auswertungen', '#/settings'])
    if (hash.startsWith(a)) return a;
  return '#/cases';
}

// The areas in the bar of a narrow window, from the stored choice (a list of routes).
export function barAreas(shown, stored) {
  const candidates = shown.filter((a) => a.bar);
  if (candidates.length <= BAR_MAX) return candidates;
  const chosen = candidates.filter((a) => (stored ?? []).includes(a.route));
  if (chosen.length) return chosen.slice(0, BAR_MAX);
  const out = candidates.filter((a) => BAR_DEFAULTS.includes(a.route));
  for (const a of candidates) if (out.length < BAR_MAX && !out.includes(a)) out.push(a);
  return out.slice(0, BAR_MAX);
}

// A change of the bar: the new list of routes, or the reason it is refused.
export function changeBar(current, route, add) {
  if (add && current.length >= BAR_MAX) return { refused: 'Die Leiste hat schon ' + BAR_MAX + ' Bereiche.' };
  if (!add && current.length <= 1) return { refused: 'Ein Bereich bleibt in der Leiste.' };
  return { routes: add ? [...current, route] : current.filter((r) => r !== route) };
}

export function barHint(count) {
  return count >= BAR_MAX
    ? 'Die Leiste hat schon ' + BAR_MAX + ' Bereiche: erst einen herausnehmen, dann einen hinzufügen.'
    : 'Bis zu ' + BAR_MAX + ' Bereiche liegen unten in der Leiste.';
}
