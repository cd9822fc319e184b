// What each route's screen is called and the command it loads first. Screens whose
// commands do not answer yet show their title and the error of that first command.
export const SCREENS = {
  start: ['Start', 'open_tasks'], home: ['Start', 'open_tasks'], feedback: ['Rückmeldungen', 'my_feedback'],
  news: ['Neuigkeiten', 'process_news'], cases: ['Sterbefälle', 'list_cases'], aufgaben: ['Aufgaben', 'open_tasks'],
  benachrichtigungen: ['Benachrichtigungen', 'staff_notifications'], 'einsatz-anfragen': ['Einsatz-Anfragen', 'my_seat_requests'],
  besetzung: ['Besetzung', 'staffing_board'], 'mein-zugang': ['Mein Zugang', 'session'], kalender: ['Kalender', 'calendar'],
  fahrten: ['Fahrten', 'trip_plan'], team: ['Team', 'team'], fahrzeuge: ['Fahrzeuge', 'list_vehicles'],
  cooling: ['Kühlung', 'cooling_overview'], posteingang: ['Eingang', 'list_inbound_mails'],
  davuzovadod: ['Davuzovadod', 'card_list'], abmeldungen: ['Abmeldungen', 'deregistration_overview'],
  invoices: ['Rechnungen', 'list_invoices'], customers: ['Kunden', 'list_customers'], offers: ['Angebote', 'list_offers'],
  kasse: ['Kassenbuch', 'cash_book'], monatsabschluss: ['Monatsabschluss', 'monthly_close'],
  auswertungen: ['Auswertungen', 'stats_overview'], 'music-report': ['Musik', 'music_report'],
  lager: ['Lager', 'kept_stock'], vorsorge: ['Vorsorge', 'provisions'], provision: ['Vorsorge', 'provision'],
  anfragen: ['Anfragen', 'enquiries'], 'case-new': ['Neuer Sterbefall', 'list_companies'],
  'cases-archive': ['Archiv', 'list_archived_cases'], 'cases-trash': ['Papierkorb', 'list_trashed_cases'],
  'cases-retention': ['Wird gelöscht', 'due_deletions'], 'settings/online-planner': ['VizedoZereza', 'planner_settings'],
  'settings/memorial': ['Gedenkseiten', 'memorial_settings'], 'settings/musik': ['Musik-Mediathek', 'music_house'],
  'settings/branches': ['Niederlassungen', 'list_branches'], 'settings/vehicles': ['Fahrzeuge', 'list_vehicles'],
  'settings/vehicle-kinds': ['Fahrzeugarten', 'list_vehicle_kinds'], 'settings/carriers': ['Transportmittel', 'list_carriers'],
  'settings/activities': ['Tätigkeiten', 'activities'], 'settings/staff-activities': ['Tätigkeiten je Mitarbeiter', 'staff_planning'],
  'settings/locations': ['Orte', 'list_locations'], 'settings/location-kinds': ['Ortsarten', 'list_location_kinds'],
  'settings/parish-offices': ['Pfarrämter', 'list_parish_offices'], 'settings/clergy': ['Pfarrer', 'list_clergy'],
  'settings/speakers': ['Freie Redner', 'list_locations'], 'settings/cemetery-offices': ['Friedhofsverwaltungen', 'list_cemetery_offices'],
  'settings/grave-kinds': ['Grabarten', 'list_grave_kinds'], 'settings/cremation': ['Einäscherung', 'list_locations'],
  'settings/trip-plan': ['Fahrtenplan', 'list_locations'], 'settings/appointment-types': ['Terminarten', 'appointment_types'],
  'settings/rooms': ['Räume', 'list_rooms'], 'settings/products': ['Produkte', 'list_products'],
  'settings/product-categories': ['Produktkategorien', 'list_product_categories'], 'settings/suppliers': ['Lieferanten', 'list_suppliers'],
  'settings/payers': ['Kostenträger', 'list_payers'], 'settings/own-fields': ['Eigene Felder', 'own_fields'],
  'settings/lager': ['Lager', 'list_purchase_orders'], 'settings/davuzovadod-designs': ['Designs', 'card_library'],
  'settings/davuzovadod-texte': ['Texte', 'card_library'], 'settings/davuzovadod-symbole': ['Symbole', 'card_library'],
  'settings/davuzovadod-papiere': ['Papiere & Drucker', 'card_papers_list'], 'settings/davuzovadod-zeitungen': ['Zeitungen', 'card_catalogue'],
  'settings/davuzovadod-druckereien': ['Druckereien', 'card_catalogue'], 'settings/davuzovadod-freigabe': ['Freigabe durch Angehörige', 'card_share_settings_get'],
  'settings/process': ['Ablauf', null], 'process-designer': ['Ablauf bearbeiten', null], 'settings/task-types': ['Aufgabenarten', 'task_types'],
  'settings/users': ['Mitarbeiter', 'list_users'], 'settings/roles': ['Rollen', 'roles'], 'settings/setup': ['Einrichtung', null],
  'settings/mail': ['E-Mail', null], 'settings/mail-snippets': ['Textbausteine', 'mail_snippets'],
  'settings/familie': ['Nachrichten an Angehörige', 'family_message_settings'], 'settings/familien-link': ['Familien-Link', 'family_link_settings_get'],
  'settings/absences': ['Abwesenheitsregeln', 'absence_rules'], 'settings/staffing': ['Mindestbesetzung', 'staffing_groups'],
  'settings/staffing-rules': ['Besetzung', 'staffing_needs'], 'settings/company': ['Firma', 'list_companies'],
  'settings/documents': ['Dokumente', 'documents_overview'], layout: ['Layout', 'layout'],
  'settings/invoices': ['Rechnungen', 'invoice_profile'], 'settings/buchhaltung': ['Buchhaltung', 'accounting_settings'],
  'settings/monatsabschluss': ['Monatsabschluss', 'monthly_close_setup'], 'settings/ki': ['KI', 'document_ai'],
  'settings/uebung': ['Übungs-Mandant', null], 'settings/protokoll': ['Protokoll', 'list_activity'],
  'settings/pc': ['Personen dieses PCs', 'pc_holders'], 'settings/export': ['Datenexport', null],
  'settings/testdaten': ['Testdaten löschen', null], card: ['Karte', 'card_get'], scan: ['Scannen', 'get_case'],
  scannen: ['Scannen', 'get_case'], case: ['Sterbefall', 'get_case'],
};

// The arguments of the first command, from what the route's pattern captured.
export function firstArgs(key, params) {
  switch (key) {
    case 'case': case 'scan': return { case_id: params[0] };
    case 'card': return { id: params[1] };
    case 'provision': return { id: params[0] };
    case 'layout': return { id: params[0] };
    default: return {};
  }
}
