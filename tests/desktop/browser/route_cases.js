// Runs in the page: every route's pattern with a sample address, and who may open it.
const routes = await import('/assets/routes.js');
const failures = [];
const expect = (cond, what) => { if (!cond) failures.push(what); };

// [hash, key in the window, key in a browser]; null: "Seite nicht gefunden".
const samples = [
  ['', 'start'], ['#/', 'start'], ['#/start', 'home'], ['#/rueckmeldungen', 'feedback'], ['#/neuigkeiten', 'news'],
  ['#/neuigkeiten/2026', 'news'], ['#/cases', 'cases'], ['#/aufgaben', 'aufgaben'], ['#/benachrichtigungen', 'benachrichtigungen'],
  ['#/einsatz-anfragen/a1', 'einsatz-anfragen'], ['#/besetzung', 'besetzung'], ['#/mein-zugang/geraete', 'mein-zugang'],
  ['#/mein-zugang/sonstwas', null], ['#/kalender', 'kalender'], ['#/fahrten', 'fahrten'], ['#/team', 'team'],
  ['#/fahrzeuge/fuehrerscheine', 'fahrzeuge'], ['#/cooling/raum-1', 'cooling'], ['#/posteingang/verworfen', 'posteingang'],
  ['#/davuzovadod', 'davuzovadod'], ['#/abmeldungen/erledigt', 'abmeldungen'], ['#/invoices', 'invoices'],
  ['#/invoices/customers/k1', 'customers'], ['#/invoices/offers', 'offers'], ['#/invoices/kasse', 'kasse'],
  ['#/invoices/monatsabschluss/f1/2026-03', 'monatsabschluss'], ['#/invoices/monatsabschluss/f1/2026-3', null],
  ['#/auswertungen', 'auswertungen'], ['#/auswertungen/musik', 'music-report'], ['#/lager/bestellungen', 'lager'],
  ['#/vorsorge/umgewandelt', 'vorsorge'], ['#/vorsorge/v-17', 'provision'], ['#/anfragen/fall', 'anfragen'],
  ['#/cases/new?vorsorge=v1', 'case-new'], ['#/cases/archiv', 'cases-archive'], ['#/cases/papierkorb', 'cases-trash'],
  ['#/cases/wird-geloescht', 'cases-retention'], ['#/settings/online-planner', 'settings/online-planner'],
  ['#/settings/memorial', 'settings/memorial'], ['#/settings/musik', 'settings/musik'], ['#/settings/branches', 'settings/branches'],
  ['#/settings/vehicles', 'settings/vehicles'], ['#/settings/vehicle-kinds', 'settings/vehicle-kinds'],
  ['#/settings/carriers', 'settings/carriers'], ['#/settings/activities', 'settings/activities'],
  ['#/settings/staff-activities', 'settings/staff-activities'], ['#/settings/locations/o1', 'settings/locations'],
  ['#/settings/location-kinds', 'settings/location-kinds'], ['#/settings/parish-offices', 'settings/parish-offices'],
  ['#/settings/clergy', 'settings/clergy'], ['#/settings/speakers', 'settings/speakers'],
  ['#/settings/cemetery-offices', 'settings/cemetery-offices'], ['#/settings/grave-kinds', 'settings/grave-kinds'],
  ['#/settings/cremation', 'settings/cremation'], ['#/settings/trip-plan', 'settings/trip-plan'],
  ['#/settings/appointment-types', 'settings/appointment-types'], ['#/settings/rooms/kuehlraum', 'settings/rooms'],
  ['#/settings/products/p1', 'settings/products'], ['#/settings/product-categories', 'settings/product-categories'],
  ['#/settings/suppliers', 'settings/suppliers'], ['#/settings/payers', 'settings/payers'],
  ['#/settings/own-fields', 'settings/own-fields'], ['#/settings/lager', 'settings/lager'],
  ['#/settings/davuzovadod-designs', 'settings/davuzovadod-designs'], ['#/settings/davuzovadod-texte', 'settings/davuzovadod-texte'],
  ['#/settings/davuzovadod-symbole', 'settings/davuzovadod-symbole'], ['#/settings/davuzovadod-papiere', 'settings/davuzovadod-papiere'],
  ['#/settings/davuzovadod-zeitungen', 'settings/davuzovadod-zeitungen'],
  ['#/settings/davuzovadod-druckereien', 'settings/davuzovadod-druckereien'],
  ['#/settings/davuzovadod-freigabe?firma=f1', 'settings/davuzovadod-freigabe'],
  ['#/settings/process', null, 'settings/process'], ['#/settings/process/edit/abholung', null, 'process-designer'],
  ['#/settings/task-types', null, 'settings/task-types'], ['#/settings/users/u1', 'settings/users'],
  ['#/settings/roles/r1', 'settings/roles'], ['#/settings/setup', null, 'settings/setup'], ['#/settings/mail', null, 'settings/mail'],
  ['#/settings/mail-snippets', 'settings/mail-snippets'], ['#/settings/familie', 'settings/familie'],
  ['#/settings/familien-link', 'settings/familien-link'], ['#/settings/absences', 'settings/absences'],
  ['#/settings/staffing', 'settings/staffing'], ['#/settings/staffing-rules', 'settings/staffing-rules'],
  ['#/settings/company?firma=f1', 'settings/company'], ['#/settings/documents', 'settings/documents'],
  ['#/settings/documents/l1', 'layout'], ['#/settings/invoices?firma=f2', 'settings/invoices'],
  ['#/settings/buchhaltung', 'settings/buchhaltung'], ['#/settings/monatsabschluss/f1', 'settings/monatsabschluss'],
  ['#/settings/ki', 'settings/ki'], ['#/settings/uebung', null, 'settings/uebung'],
  ['#/settings/protokoll?bereich=faelle', 'settings/protokoll'], ['#/settings/pc', 'settings/pc', null],
  ['#/settings/export', null, 'settings/export'], ['#/settings/testdaten', null, 'settings/testdaten'],
  ['#/cases/c1/davuzovadod/k1?rueckmeldungen', 'card'], ['#/scan/c1', 'scan'], ['#/scannen', 'scannen'],
  ['#/cases/c1', 'case'], ['#/cases/c1/rechnungen', 'case'], ['#/cases/c1/davuzovadod?karte=k2', 'case'],
  ['#/gibt-es-nicht', null], ['#/cases/c1/zu/viel', null],
];
const seen = new Set();
for (const [hash, shellKey, browserKey = shellKey] of samples) {
  const inShell = routes.resolveRoute(hash, { shell: true })?.route.key ?? null;
  const inBrowser = routes.resolveRoute(hash, { shell: false })?.route.key ?? null;
  expect(inShell === shellKey, `${hash} in the window: ${inShell}, expected ${shellKey}`);
  expect(inBrowser === browserKey, `${hash} in a browser: ${inBrowser}, expected ${browserKey}`);
  if (inShell) seen.add(inShell);
  if (inBrowser) seen.add(inBrowser);
}
expect(seen.size === routes.ROUTES.length, `routes without a sample: ${routes.ROUTES.map((r) => r.key).filter((k) => !seen.has(k))}`);

const nobody = { levels: {}, rights: [] };
const everything = {
  levels: Object.fromEntries(['faelle', 'kalender', 'rechnungen', 'stammdaten', 'ablaeufe', 'team_einstellungen', 'benutzer',
    'verwaltung', 'davuzovadod', 'abmeldungen', 'kuehlung', 'posteingang', 'auswertungen', 'lager', 'vorsorge',
    'online_planner', 'memorial'].map((a) => [a, 'einrichten'])),
  rights: ['kasse_fuehren', 'faelle_loeschen', 'protokoll', 'pc_einrichten', 'export'],
};
for (const route of routes.ROUTES) {
  expect(!routes.missingNeed(route, everything), `${route.key} closed to a person with every right`);
  expect(!!routes.missingNeed(route, nobody) === !!route.need, `${route.key} for nobody`);
}
const access = (key, rights) => {
  const m = routes.missingNeed(routes.routeByKey(key), rights);
  return m ? routes.noAccessText(m, ['Fahrer']) : 'open';
};
const cases = [
  ['cases', { levels: { faelle: 'sehen' } }, 'open'],
  ['case-new', { levels: { faelle: 'sehen' } }, 'Diese Seite braucht das Recht „Sterbefälle bearbeiten“. Ihre Rollen: Fahrer.'],
  ['settings/memorial', { levels: { memorial: 'einrichten' }, reach: { memorial: 'firma' } },
    'Diese Seite braucht das Recht „Gedenkseiten einrichten (alle Firmen)“. Ihre Rollen: Fahrer.'],
  ['settings/memorial', { levels: { memorial: 'einrichten' }, reach: { memorial: 'alle' } }, 'open'],
  ['card', { levels: { davuzovadod: 'sehen' } }, 'Diese Seite braucht das Recht „Sterbefälle sehen“. Ihre Rollen: Fahrer.'],
  ['kasse', { rights: [] }, 'Diese Seite braucht das Recht „Kasse führen“. Ihre Rollen: Fahrer.'],
  ['monatsabschluss', { levels: { rechnungen: 'sehen' } }, 'open'],
  ['settings/users', { levels: { team_einstellungen: 'sehen' } }, 'open'],
];
for (const [key, rights, expected] of cases) {
  const got = access(key, rights);
  expect(got === expected, `${key} with ${JSON.stringify(rights)}: ${got}`);
}
expect(routes.noAccessText({ need: { right: 'protokoll' }, tenantWide: false }, []) === 'Diese Seite braucht das Recht „Protokoll ansehen“.', 'no roles, no roles sentence');

// Start route, areas, menu and bar.
expect(routes.startRoute(nobody) === '#/aufgaben', 'nobody lands on #/aufgaben: ' + routes.startRoute(nobody));
expect(routes.startRoute({ levels: { faelle: 'sehen' } }) === '#/start', 'a case worker starts on #/start');
const till = routes.visibleAreas({ rights: ['kasse_fuehren'] }).find((a) => a.key === 'invoices');
expect(till?.label === 'Kassenbuch' && till.route === '#/invoices/kasse', 'till only: Kassenbuch');
const menu = routes.settingsMenu({ levels: { stammdaten: 'sehen' } });
expect(!menu.flatMap((g) => g.entries).some((e) => e.route === '#/settings/vehicle-kinds'), 'kinds entry hidden when the parent opens');
expect(menu[0].group === 'Unternehmen' && menu[0].entries[0].route === '#/settings/branches', 'first settings entry: ' + JSON.stringify(menu[0]));
const highlight = [['', '#/start'], ['#/rueckmeldungen', '#/start'], ['#/besetzung', '#/aufgaben'], ['#/fahrten', '#/kalender'],
  ['#/anfragen/fall', '#/posteingang'], ['#/cases/c1', '#/cases'], ['#/settings/pc', '#/settings'], ['#/mein-zugang', null]];
for (const [hash, area] of highlight) expect(routes.highlightedArea(hash) === area, `highlight of ${hash}`);
const shown = routes.visibleAreas(everything);
const bar = (stored) => routes.barAreas(shown, stored).map((a) => a.route).join(' ');
expect(bar(null) === '#/start #/cases #/aufgaben #/cooling', 'default bar: ' + bar(null));
expect(bar(['#/kalender', '#/team']) === '#/kalender #/team', 'stored bar');
expect(bar(['#/invoices']) === '#/start #/cases #/aufgaben #/cooling', 'stored choice without candidates falls back');
expect(routes.changeBar(['#/start'], '#/start', false).refused === 'Ein Bereich bleibt in der Leiste.', 'last area stays');
expect(routes.changeBar(['a', 'b', 'c', 'd'], 'e', true).refused === 'Die Leiste hat schon 4 Bereiche.', 'full bar');
return { failures };
