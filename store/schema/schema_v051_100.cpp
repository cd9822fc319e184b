// Schema entries 51 to 100. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {51, R"sql(
CREATE TABLE IF NOT EXISTS flow_appointment_types (
  tenant_id TEXT NOT NULL,
  field TEXT NOT NULL,
  title TEXT,
  grp TEXT,
  minutes INTEGER,
  before INTEGER,
  after INTEGER,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, field)
);
)sql"},
    {52, R"sql(
ALTER TABLE locations ADD COLUMN lat REAL;
ALTER TABLE locations ADD COLUMN lon REAL;
ALTER TABLE locations ADD COLUMN position_source TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_profile ADD COLUMN lat REAL;
ALTER TABLE tenant_profile ADD COLUMN lon REAL;
ALTER TABLE tenant_profile ADD COLUMN position_source TEXT NOT NULL DEFAULT '';
)sql"},
    {53, entry({R"sql(
CREATE TABLE IF NOT EXISTS tenant_settings (
  tenant_id TEXT PRIMARY KEY,
  holiday_region TEXT NOT NULL DEFAULT '',
  free_days TEXT NOT NULL DEFAULT '[]',
  change_seq INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS companies (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  position INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  deactivated_at TEXT,
  company_name TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  tax_number TEXT NOT NULL DEFAULT '',
  vat_id TEXT NOT NULL DEFAULT '',
  payment_days INTEGER NOT NULL DEFAULT 14 CHECK (payment_days BETWEEN 0 AND 365),
  footer_text TEXT NOT NULL DEFAULT '',
  number_pattern TEXT NOT NULL DEFAULT 'RE-{JJJJ}-{NNNN}',
  start_number INTEGER NOT NULL DEFAULT 1 CHECK (start_number >= 1),
  mail_subject TEXT NOT NULL DEFAULT '',
  mail_body TEXT NOT NULL DEFAULT '',
  datev_advisor INTEGER,
  datev_client INTEGER,
  datev_chart TEXT NOT NULL DEFAULT 'skr03' CHECK (datev_chart IN ('skr03', 'skr04')),
  datev_account_length INTEGER NOT NULL DEFAULT 4,
  datev_fiscal_start INTEGER NOT NULL DEFAULT 1,
  datev_debtor TEXT NOT NULL DEFAULT '',
  datev_revenue_normal TEXT NOT NULL DEFAULT '',
  datev_revenue_reduced TEXT NOT NULL DEFAULT '',
  datev_revenue_exempt TEXT NOT NULL DEFAULT '',
  datev_outlay TEXT NOT NULL DEFAULT '',
  lat REAL,
  lon REAL,
  position_source TEXT NOT NULL DEFAULT '',
  change_seq INTEGER NOT NULL DEFAULT 0,
  case_prefix TEXT NOT NULL DEFAULT '',
  legal_form TEXT NOT NULL DEFAULT '',
  register_court TEXT NOT NULL DEFAULT '',
  register_number TEXT NOT NULL DEFAULT '',
  managers TEXT NOT NULL DEFAULT '',
  website TEXT NOT NULL DEFAULT '',
  small_business INTEGER NOT NULL DEFAULT 0,
  datev_revenue_reduced2 TEXT NOT NULL DEFAULT '',
  offer_pattern TEXT NOT NULL DEFAULT 'AN-{JJJJ}-{NNNN}',
  offer_title TEXT NOT NULL DEFAULT 'Angebot',
  offer_valid_days INTEGER NOT NULL DEFAULT 30 CHECK (offer_valid_days BETWEEN 1 AND 365),
  offer_mail_subject TEXT NOT NULL DEFAULT '',
  offer_mail_body TEXT NOT NULL DEFAULT '',
  offer_intro TEXT NOT NULL DEFAULT '',
  offer_closing TEXT NOT NULL DEFAULT '',
  datev_options TEXT NOT NULL DEFAULT '{}',
  zugferd INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
-- Invoice numbers count per firm; the numbers so far are the first firm's.
CREATE TABLE IF NOT EXISTS invoice_sequence_new (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, company_id, year)
);
INSERT INTO invoice_sequence_new (tenant_id, company_id, year, last_number, change_seq)
  SELECT tenant_id, 'f1', year, last_number, change_seq FROM invoice_sequence ORDER BY rowid;
DROP TABLE invoice_sequence;
ALTER TABLE invoice_sequence_new RENAME TO invoice_sequence;
CREATE TABLE IF NOT EXISTS invoice_number_reports_new (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  reported_at INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, company_id, year)
);
INSERT INTO invoice_number_reports_new (tenant_id, company_id, year, last_number, reported_at)
  SELECT tenant_id, 'f1', year, last_number, reported_at FROM invoice_number_reports ORDER BY rowid;
DROP TABLE invoice_number_reports;
ALTER TABLE invoice_number_reports_new RENAME TO invoice_number_reports;
)sql",
                stamped(R"sql(-- The tenant's one company becomes its first firm, f1, and the tenant's own
-- settings move to a row of their own.
INSERT INTO companies (tenant_id, id, name, created_at, company_name, street, postcode, city, country, phone, email, tax_number, vat_id, payment_days, footer_text, number_pattern, start_number, mail_subject, mail_body, datev_advisor, datev_client, datev_chart, datev_account_length, datev_fiscal_start, datev_debtor, datev_revenue_normal, datev_revenue_reduced, datev_revenue_exempt, datev_outlay, lat, lon, position_source, change_seq)
  SELECT p.tenant_id, 'f1', CASE WHEN trim(p.company_name) != '' THEN p.company_name ELSE 'Firma' END, s.at, p.company_name, p.street, p.postcode, p.city, p.country, p.phone, p.email, p.tax_number, p.vat_id, p.payment_days, p.footer_text, p.number_pattern, p.start_number, p.mail_subject, p.mail_body, p.datev_advisor, p.datev_client, p.datev_chart, p.datev_account_length, p.datev_fiscal_start, p.datev_debtor, p.datev_revenue_normal, p.datev_revenue_reduced, p.datev_revenue_exempt, p.datev_outlay, p.lat, p.lon, p.position_source, p.change_seq
  FROM tenant_profile p, step s ORDER BY p.rowid;
INSERT INTO tenant_settings (tenant_id, holiday_region, free_days, change_seq)
  SELECT p.tenant_id, p.holiday_region, p.free_days, CASE WHEN s.server THEN s.seq ELSE p.change_seq END
  FROM tenant_profile p, step s ORDER BY p.rowid;
DROP TABLE tenant_profile;
)sql",
                        {"tenant_settings"})})},
    {54, R"sql(
ALTER TABLE tenant_settings ADD COLUMN booking_check TEXT NOT NULL DEFAULT 'warnen';
CREATE TABLE IF NOT EXISTS travel_times (
  tenant_id TEXT NOT NULL,
  from_key TEXT NOT NULL,
  to_key TEXT NOT NULL,
  minutes INTEGER NOT NULL,
  meters INTEGER NOT NULL,
  fetched_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, from_key, to_key)
);
)sql"},
    {55, R"sql(
ALTER TABLE staff ADD COLUMN company_id TEXT NOT NULL DEFAULT 'f1';
ALTER TABLE staff ADD COLUMN branch_ids TEXT NOT NULL DEFAULT '[]';
)sql"},
    {56, entry({R"sql(
)sql", rebuild_sync_tombstones("layout_firm_slot"), R"sql(-- Layouts are chosen per firm; the slots chosen so far hold for every firm.
CREATE TABLE IF NOT EXISTS layout_slots_new (
  tenant_id TEXT NOT NULL,
  slot TEXT NOT NULL,
  company_id TEXT NOT NULL DEFAULT '',
  layout_id TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, slot, company_id)
);
INSERT INTO layout_slots_new (tenant_id, slot, company_id, layout_id, change_seq)
  SELECT tenant_id, slot, '', layout_id, change_seq FROM layout_slots ORDER BY rowid;
DROP TABLE layout_slots;
ALTER TABLE layout_slots_new RENAME TO layout_slots;
)sql",
                stamped(R"sql(-- Devices pull every person once, with their firm and branches.
UPDATE staff SET change_seq = (SELECT seq FROM step) WHERE (SELECT server FROM step);
)sql",
                        {"staff"})})},
    {57, R"sql(
CREATE TABLE IF NOT EXISTS mail_accounts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  host TEXT NOT NULL,
  port INTEGER NOT NULL,
  security TEXT NOT NULL CHECK (security IN ('starttls', 'tls', 'none')),
  username TEXT NOT NULL,
  password TEXT NOT NULL,
  from_address TEXT NOT NULL,
  from_name TEXT NOT NULL,
  company_ids TEXT NOT NULL DEFAULT '[]',
  position INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  branch_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {58, R"sql(
ALTER TABLE cooling_rooms ADD COLUMN company_ids TEXT NOT NULL DEFAULT '[]';
)sql"},
    {59, R"sql(
-- Share settings per firm; the settings so far hold for every firm.
CREATE TABLE IF NOT EXISTS card_share_settings_new (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL DEFAULT '',
  subject TEXT,
  body TEXT,
  days INTEGER,
  logo_sha TEXT,
  updated_by TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, company_id)
);
INSERT INTO card_share_settings_new (tenant_id, company_id, subject, body, days, logo_sha, updated_by, updated_at)
  SELECT tenant_id, '', subject, body, days, logo_sha, updated_by, updated_at FROM card_share_settings ORDER BY rowid;
DROP TABLE card_share_settings;
ALTER TABLE card_share_settings_new RENAME TO card_share_settings;
)sql"},
    {60, R"sql(
ALTER TABLE tenant_settings ADD COLUMN case_numbering TEXT NOT NULL DEFAULT 'shared';
CREATE TABLE IF NOT EXISTS released_numbers (
  tenant_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  n INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, series, year, n)
);
-- Case numbers count per series; the numbers so far are the shared series.
CREATE TABLE IF NOT EXISTS case_numbers_new (
  tenant_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, series, year)
);
INSERT INTO case_numbers_new (tenant_id, series, year, last)
  SELECT tenant_id, '', year, last FROM case_numbers ORDER BY rowid;
DROP TABLE case_numbers;
ALTER TABLE case_numbers_new RENAME TO case_numbers;
CREATE TABLE IF NOT EXISTS number_blocks_new (
  tenant_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  next INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, series, year, first)
);
INSERT INTO number_blocks_new (tenant_id, series, year, first, next, last)
  SELECT tenant_id, '', year, first, next, last FROM number_blocks ORDER BY rowid;
DROP TABLE number_blocks;
ALTER TABLE number_blocks_new RENAME TO number_blocks;
CREATE TABLE IF NOT EXISTS number_reservations_new (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  last INTEGER NOT NULL,
  reserved_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, series, year, first)
);
INSERT INTO number_reservations_new (tenant_id, device_id, series, year, first, last, reserved_at)
  SELECT tenant_id, device_id, '', year, first, last, reserved_at FROM number_reservations ORDER BY rowid;
DROP TABLE number_reservations;
ALTER TABLE number_reservations_new RENAME TO number_reservations;
)sql"},
    {61, R"sql(
SELECT 1;
)sql"},
    {62, R"sql(
ALTER TABLE roles ADD COLUMN reach TEXT NOT NULL DEFAULT '{}';
ALTER TABLE roles ADD COLUMN right_reach TEXT NOT NULL DEFAULT '{}';
)sql"},
    {63, R"sql(
ALTER TABLE appointments ADD COLUMN branch_id TEXT;
ALTER TABLE appointments ADD COLUMN company_id TEXT;
CREATE TABLE IF NOT EXISTS pc_holders (
  tenant_id TEXT NOT NULL,
  person_id TEXT NOT NULL,
  email TEXT NOT NULL,
  name TEXT NOT NULL,
  visibility_json TEXT,
  extras INTEGER NOT NULL DEFAULT 1,
  last_seen TEXT NOT NULL,
  seal_key TEXT,
  PRIMARY KEY (tenant_id, person_id)
);
CREATE TABLE IF NOT EXISTS masked_marks (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('case', 'appointment')),
  company_id TEXT,
  marks_json TEXT NOT NULL,
  cooling_json TEXT,
  PRIMARY KEY (tenant_id, id)
);
ALTER TABLE tasks ADD COLUMN branch_id TEXT;
ALTER TABLE tasks ADD COLUMN company_id TEXT;
-- Free tasks and appointments of no case belong to the firm of the person who
-- made them.
UPDATE tasks
  SET company_id = (SELECT nullif(s.company_id, '') FROM staff s WHERE s.tenant_id = tasks.tenant_id AND s.id = tasks.created_by)
  WHERE case_id IS NULL AND subject_kind = 'none' AND company_id IS NULL;
UPDATE appointments
  SET company_id = (SELECT nullif(s.company_id, '') FROM staff s
                    WHERE s.tenant_id = appointments.tenant_id AND s.id = appointments.created_by)
  WHERE case_id = '' AND company_id IS NULL;
)sql"},
    {64, entry({"\n",
                stamped(seed_place_kinds({{"steinmetz", "Steinmetz"},
                                          {"blumen", "Gärtnerei/Blumen"},
                                          {"zeitung", "Zeitung/Verlag"}}) +
                            R"sql(-- Every newspaper of the cards becomes a place of the kind Zeitung/Verlag:
-- a place of its name (in any case) is taken, else one is made with the
-- newspaper's address as its first e-mail, active while a newspaper of that
-- name is still offered.
INSERT INTO locations (tenant_id, id, name, kind, active, created_at, change_seq, emails)
  SELECT n.tenant_id,
         printf('%08x-%04x-7%03x-8%03x-%012x', (s.ms + n.k) >> 16, (s.ms + n.k) & 65535,
                abs(random() % 4096), abs(random() % 4096), abs(random() % 281474976710656)),
         n.name, 'zeitung',
         EXISTS (SELECT 1 FROM card_newspapers o
                 WHERE o.tenant_id = n.tenant_id AND o.name = n.name COLLATE NOCASE AND o.retired_at IS NULL),
         s.at, s.seq,
         CASE WHEN n.email != '' THEN json_array(json_object('value', n.email)) ELSE '[]' END
  FROM step s,
       (SELECT tenant_id, name, email, row_number() OVER (ORDER BY tenant_id, first) - 1 AS k
        FROM (SELECT tenant_id, name, email, min(rowid) AS first FROM card_newspapers
              GROUP BY tenant_id, name COLLATE NOCASE)) n
  WHERE s.server
    AND NOT EXISTS (SELECT 1 FROM locations l WHERE l.tenant_id = n.tenant_id AND l.name = n.name COLLATE NOCASE)
  ORDER BY n.k;
)sql",
                        {"location_kinds", "locations"}),
                R"sql(-- A newspaper names its place instead of itself; a device that does not
-- know the place yet leaves it empty until the server's rows come.
CREATE TABLE IF NOT EXISTS card_newspapers_new (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  location_id TEXT NOT NULL,
  email TEXT NOT NULL,
  column_mm REAL NOT NULL,
  gap_mm REAL NOT NULL,
  greyscale INTEGER NOT NULL CHECK (greyscale IN (0, 1)),
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
INSERT INTO card_newspapers_new (tenant_id, id, location_id, email, column_mm, gap_mm, greyscale, created_by, created_at, retired_at, company_ids)
  SELECT n.tenant_id, n.id,
         ifnull((SELECT l.id FROM locations l WHERE l.tenant_id = n.tenant_id AND l.name = n.name COLLATE NOCASE), ''),
         n.email, n.column_mm, n.gap_mm, n.greyscale, n.created_by, n.created_at, n.retired_at, n.company_ids
  FROM card_newspapers n ORDER BY n.rowid;
DROP TABLE card_newspapers;
ALTER TABLE card_newspapers_new RENAME TO card_newspapers;
)sql"})},
    {65, R"sql(
-- Types are told apart by colour instead of by group.
ALTER TABLE appointment_types RENAME COLUMN grp TO color;
UPDATE appointment_types
  SET color = CASE color WHEN 'ueberfuehrung' THEN 'blau' WHEN 'beratung' THEN 'gruen' WHEN 'feier' THEN 'violett'
                         ELSE 'grau' END;
ALTER TABLE flow_appointment_types RENAME COLUMN grp TO color;
UPDATE flow_appointment_types
  SET color = CASE color WHEN 'ueberfuehrung' THEN 'blau' WHEN 'beratung' THEN 'gruen' WHEN 'feier' THEN 'violett' END
  WHERE color IS NOT NULL;
)sql"},
    {66, entry({R"sql(
CREATE TABLE IF NOT EXISTS bank_accounts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  label TEXT NOT NULL,
  iban TEXT NOT NULL,
  bic TEXT NOT NULL DEFAULT '',
  bank_name TEXT NOT NULL DEFAULT '',
  is_default INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  qr_iban TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id)
);
)sql", rebuild_sync_tombstones("bank_account")})},
    {67, R"sql(
CREATE TABLE IF NOT EXISTS invoice_lines_new (
  tenant_id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('goods', 'service', 'outlay')),
  product_id TEXT,
  number TEXT,
  name TEXT NOT NULL,
  quantity_hundredths INTEGER NOT NULL CHECK (quantity_hundredths != 0),
  unit_price_cents INTEGER NOT NULL,
  vat_rate_bp INTEGER NOT NULL CHECK (vat_rate_bp IN (0, 260, 380, 700, 810, 1000, 1300, 1900, 2000)),
  price_missing INTEGER NOT NULL DEFAULT 0,
  line_total_cents INTEGER NOT NULL,
  price_note TEXT NOT NULL DEFAULT '',
  combined TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, invoice_id, position),
  CHECK (kind != 'outlay' OR vat_rate_bp = 0)
);
INSERT INTO invoice_lines_new (tenant_id, invoice_id, position, kind, product_id, number, name, quantity_hundredths, unit_price_cents, vat_rate_bp, price_missing, line_total_cents, price_note, combined)
  SELECT tenant_id, invoice_id, position, kind, product_id, number, name, quantity_hundredths, unit_price_cents, vat_rate_bp, price_missing, line_total_cents, price_note, combined FROM invoice_lines ORDER BY rowid;
DROP TABLE invoice_lines;
ALTER TABLE invoice_lines_new RENAME TO invoice_lines;
CREATE TRIGGER IF NOT EXISTS invoice_lines_frozen_insert BEFORE INSERT ON invoice_lines
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND EXISTS (SELECT 1 FROM invoices i WHERE i.tenant_id = NEW.tenant_id AND i.id = NEW.invoice_id AND i.status != 'draft')
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
CREATE TRIGGER IF NOT EXISTS invoice_lines_frozen_update BEFORE UPDATE ON invoice_lines
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND EXISTS (SELECT 1 FROM invoices i WHERE i.tenant_id = OLD.tenant_id AND i.id = OLD.invoice_id AND i.status != 'draft')
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
CREATE TRIGGER IF NOT EXISTS invoice_lines_frozen_delete BEFORE DELETE ON invoice_lines
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND EXISTS (SELECT 1 FROM invoices i WHERE i.tenant_id = OLD.tenant_id AND i.id = OLD.invoice_id AND i.status != 'draft')
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
)sql"},
    {68, R"sql(
SELECT 1;
)sql"},
    {69, R"sql(
ALTER TABLE staff ADD COLUMN task_types TEXT NOT NULL DEFAULT '[]';
)sql"},
    {70, R"sql(
CREATE TABLE IF NOT EXISTS bank_credits (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  booked_on TEXT NOT NULL,
  amount_cents INTEGER NOT NULL CHECK (amount_cents > 0),
  currency TEXT NOT NULL,
  reference TEXT NOT NULL DEFAULT '',
  text TEXT NOT NULL DEFAULT '',
  debtor TEXT NOT NULL DEFAULT '',
  reason TEXT NOT NULL DEFAULT '',
  status TEXT NOT NULL CHECK (status IN ('open', 'booked', 'ignored')),
  invoice_id TEXT,
  payment_id TEXT,
  imported_at TEXT NOT NULL,
  imported_by TEXT NOT NULL,
  done_at TEXT,
  done_by TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS bank_credits_by_status ON bank_credits (tenant_id, company_id, status, booked_on);
)sql"},
    {71, R"sql(
ALTER TABLE tasks ADD COLUMN location_id TEXT;
)sql"},
    {72, entry({R"sql(
ALTER TABLE locations ADD COLUMN features TEXT NOT NULL DEFAULT '{}';
)sql",
                R"sql(
ALTER TABLE location_kinds ADD COLUMN features TEXT NOT NULL DEFAULT '[]';
)sql",
                "\n", stamped(R"sql(-- The built-in Friedhof asks for its features where it has none.
UPDATE location_kinds
  SET features = json('[{"key":"kapelle","label":"Kapelle","kind":"yes_no"},{"key":"orgel","label":"Orgel","kind":"yes_no"},{"key":"sprecheranlage","label":"Sprecheranlage","kind":"yes_no"},{"key":"aussenmikrofon","label":"Außenmikrofon","kind":"yes_no"},{"key":"staffelei","label":"Staffelei","kind":"yes_no"},{"key":"grabkreuzstaender","label":"Grabkreuzständer","kind":"yes_no"},{"key":"bahrtuch-tuelltuch","label":"Bahrtuch/Tülltuch","kind":"yes_no"},{"key":"grosse-kerzenstaender","label":"Große Kerzenständer","kind":"yes_no"},{"key":"urnenstaender-am-grab","label":"Urnenständer am Grab","kind":"yes_no"},{"key":"sargwagen","label":"Sargwagen","kind":"yes_no"},{"key":"schluessel-fuer-die-aufbahrungsraeume-vorhanden","label":"Schlüssel für die Aufbahrungsräume vorhanden","kind":"yes_no"},{"key":"weihwasserstaender","label":"Weihwasserständer","kind":"yes_no"},{"key":"erdkuebel","label":"Erdkübel","kind":"yes_no"},{"key":"korb-fuer-bluetenblaetter","label":"Korb für Blütenblätter","kind":"yes_no"},{"key":"urnen-grababdeckung","label":"Urnen-Grababdeckung","kind":"yes_no"},{"key":"hussenkiste","label":"Hussenkiste","kind":"yes_no"},{"key":"video-ausstattung","label":"Video-Ausstattung","kind":"yes_no"},{"key":"kondolenzkarten","label":"Kondolenzkarten","kind":"yes_no"},{"key":"sitzplaetze","label":"Sitzplätze","kind":"number"},{"key":"aufbahrungsraeume","label":"Aufbahrungsräume","kind":"number"},{"key":"kuehlungen","label":"Kühlungen","kind":"number"},{"key":"musikanlage","label":"Musikanlage","kind":"choice","options":["Eigene Anlage","CD mitbringen","Keine"]},{"key":"vorlaufzeit-fuer-eine-aufbahrung","label":"Vorlaufzeit für eine Aufbahrung","kind":"text"}]'),
      change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND key = 'friedhof'
    AND CASE WHEN json_valid(features) THEN json_type(features) = 'array' AND json_array_length(features) = 0
             ELSE 0 END;
)sql",
                              {"location_kinds"})})},
    {73, R"sql(
ALTER TABLE tasks ADD COLUMN remind_at TEXT;
)sql"},
    {74, R"sql(
SELECT 1;
)sql"},
    {75, R"sql(
ALTER TABLE tasks ADD COLUMN assignee_by_hand INTEGER NOT NULL DEFAULT 0;
-- An assignee set before was chosen by a person.
UPDATE tasks SET assignee_by_hand = 1 WHERE assignee_id IS NOT NULL;
)sql"},
    {76, R"sql(
SELECT 1;
)sql"},
    {77, R"sql(
SELECT 1;
)sql"},
    {78, entry({R"sql(
ALTER TABLE locations ADD COLUMN grave_kinds TEXT NOT NULL DEFAULT '[]';
ALTER TABLE locations ADD COLUMN works TEXT NOT NULL DEFAULT '[]';
)sql",
                R"sql(
ALTER TABLE location_kinds ADD COLUMN works TEXT NOT NULL DEFAULT '[]';
)sql",
                "\n", stamped(R"sql(-- The built-in Friedhof's works where it has none.
UPDATE location_kinds
  SET works = json('[{"key":"grab-richten","label":"Grab richten"},{"key":"weihwasser-ans-grab","label":"Weihwasser ans Grab"},{"key":"grabkreuz-stellen","label":"Grabkreuz stellen"},{"key":"blumen-ans-grab","label":"Blumen ans Grab"}]'), change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND key = 'friedhof'
    AND CASE WHEN json_valid(works) THEN json_type(works) = 'array' AND json_array_length(works) = 0 ELSE 0 END;
)sql",
                              {"location_kinds"})})},
    {79, R"sql(
ALTER TABLE roles ADD COLUMN create_kinds TEXT NOT NULL DEFAULT '[]';
)sql"},
    {80, R"sql(
ALTER TABLE tasks ADD COLUMN request_person TEXT;
ALTER TABLE tasks ADD COLUMN request_need TEXT;
)sql"},
    {81, entry({"\n", role_area_level("davuzovadod", "einrichten"), role_area_reach("davuzovadod"),
                role_area_level("abmeldungen", "einrichten"), role_area_reach("abmeldungen")})},
    {82, entry({R"sql(
)sql",
                role_area_level("kuehlung", "bearbeiten"), role_area_reach("kuehlung")})},
    {83, R"sql(
ALTER TABLE locations ADD COLUMN jurisdiction TEXT NOT NULL DEFAULT '[]';
)sql"},
    {84, entry({"\n", stamped(append_features({{{"standesamt"},
                                                "beurkundungsweg",
                                                "Beurkundungsweg",
                                                "choice",
                                                R"(["E-Mail","Post","persönlich"])"},
                                               {{"standesamt"}, "oeffnungszeiten", "Öffnungszeiten", "text"}}),
                              {"location_kinds"})})},
    {85, R"sql(
ALTER TABLE locations ADD COLUMN times TEXT NOT NULL DEFAULT '{}';
)sql"},
    {86, R"sql(
ALTER TABLE locations ADD COLUMN trips TEXT NOT NULL DEFAULT '{}';
)sql"},
    {87, entry({"\n", stamped(seed_place_kinds({{"kirche", "Kirche/Pfarramt"},
                                                {"redner", "Freie Redner"},
                                                {"musiker", "Organist/Musiker"}}),
                              {"location_kinds"})})},
    {88, R"sql(
ALTER TABLE locations ADD COLUMN rota TEXT NOT NULL DEFAULT '{}';
)sql"},
    {89, R"sql(
CREATE TABLE IF NOT EXISTS sent_mails (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  at TEXT NOT NULL,
  case_id TEXT,
  source TEXT NOT NULL,
  from_name TEXT NOT NULL,
  from_address TEXT NOT NULL,
  to_json TEXT NOT NULL,
  intended_json TEXT,
  subject TEXT NOT NULL,
  body TEXT NOT NULL,
  state TEXT NOT NULL,
  error TEXT,
  actor_id TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS sent_mails_by_time ON sent_mails (tenant_id, at);
CREATE INDEX IF NOT EXISTS sent_mails_by_case ON sent_mails (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS sent_mail_files (
  tenant_id TEXT NOT NULL,
  mail_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  name TEXT NOT NULL,
  size INTEGER NOT NULL,
  sha256 TEXT NOT NULL,
  content_type TEXT NOT NULL,
  PRIMARY KEY (tenant_id, mail_id, position),
  FOREIGN KEY (tenant_id, mail_id) REFERENCES sent_mails (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS sent_mail_files_by_file ON sent_mail_files (tenant_id, sha256);
)sql"},
    {90,
     entry({"\n", stamped(append_features(
                              {{{"zeitung"}, "einsendeschluss_werktage", "Einsendeschluss (Werktage vorher)", "number"},
                               {{"zeitung"}, "einsendeschluss_uhrzeit", "Einsendeschluss (Uhrzeit)", "text"},
                               {{"zeitung"}, "verteilungsgebiet", "Verteilungsgebiet", "text"}}),
                          {"location_kinds"})})},
    {91, R"sql(
CREATE TABLE IF NOT EXISTS grave_kinds (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  anonymous INTEGER NOT NULL DEFAULT 0,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS grave_kinds_key ON grave_kinds (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS grave_kinds_name ON grave_kinds (tenant_id, name COLLATE NOCASE);
)sql"},
    {92, R"sql(
CREATE TABLE IF NOT EXISTS rooms (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('kuehlraum', 'abschiedsraum', 'sonstiger')),
  branch_id TEXT,
  location_id TEXT,
  name TEXT NOT NULL,
  places INTEGER NOT NULL CHECK (places >= 0),
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  layout TEXT,
  first_number INTEGER NOT NULL DEFAULT 1,
  position INTEGER,
  tab TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id),
  CHECK ((branch_id IS NULL) <> (location_id IS NULL)),
  CHECK (kind != 'kuehlraum' OR places >= 1)
);
CREATE UNIQUE INDEX IF NOT EXISTS rooms_branch_name ON rooms (tenant_id, branch_id, name COLLATE NOCASE) WHERE branch_id IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS rooms_location_name ON rooms (tenant_id, location_id, name COLLATE NOCASE) WHERE location_id IS NOT NULL;
-- The cooling rooms of the branches become rooms of their kind, keeping
-- their ids and change values.
INSERT INTO rooms (tenant_id, id, kind, branch_id, location_id, name, places, active, created_at, change_seq, layout, first_number, position, tab, company_ids)
  SELECT tenant_id, id, 'kuehlraum', branch_id, NULL, name, places, active, created_at, change_seq, layout, first_number, position, tab, company_ids
  FROM cooling_rooms ORDER BY rowid;
DROP TABLE cooling_rooms;
)sql"},
    {93, R"sql(
CREATE TABLE IF NOT EXISTS activity_log (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  tenant_id TEXT NOT NULL,
  at TEXT NOT NULL,
  device_time TEXT,
  actor_id TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  device_name TEXT,
  kind TEXT NOT NULL,
  area TEXT NOT NULL DEFAULT '',
  target_id TEXT NOT NULL DEFAULT '',
  target_label TEXT NOT NULL DEFAULT '',
  case_id TEXT,
  summary TEXT NOT NULL,
  details_json TEXT NOT NULL DEFAULT '{}'
);
CREATE INDEX IF NOT EXISTS activity_log_by_time ON activity_log (tenant_id, at);
CREATE INDEX IF NOT EXISTS activity_log_by_area ON activity_log (tenant_id, area, at);
CREATE INDEX IF NOT EXISTS activity_log_by_case ON activity_log (tenant_id, case_id);
)sql"},
    {94, entry({R"sql(
CREATE TABLE IF NOT EXISTS offers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  case_id TEXT,
  number TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'draft' CHECK (status IN ('draft', 'sent', 'accepted', 'declined')),
  valid_until TEXT NOT NULL,
  recipient_name TEXT NOT NULL DEFAULT '',
  recipient_address_extra TEXT NOT NULL DEFAULT '',
  recipient_street TEXT NOT NULL DEFAULT '',
  recipient_postcode TEXT NOT NULL DEFAULT '',
  recipient_city TEXT NOT NULL DEFAULT '',
  recipient_country TEXT NOT NULL DEFAULT '',
  recipient_email TEXT NOT NULL DEFAULT '',
  customer_id TEXT,
  customer_update_declined TEXT,
  intro_text TEXT NOT NULL DEFAULT '',
  closing_text TEXT NOT NULL DEFAULT '',
  currency TEXT NOT NULL DEFAULT 'EUR',
  total_gross_cents INTEGER NOT NULL DEFAULT 0,
  totals_json TEXT NOT NULL DEFAULT '{}',
  invoice_id TEXT,
  varies_from_id TEXT,
  sent_at TEXT,
  version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS offers_by_case ON offers (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS offers_by_change ON offers (tenant_id, change_seq);
CREATE TABLE IF NOT EXISTS offer_lines (
  tenant_id TEXT NOT NULL,
  offer_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('goods', 'service', 'outlay')),
  product_id TEXT,
  number TEXT,
  name TEXT NOT NULL,
  quantity_hundredths INTEGER NOT NULL CHECK (quantity_hundredths != 0),
  unit_price_cents INTEGER NOT NULL,
  vat_rate_bp INTEGER NOT NULL CHECK (vat_rate_bp IN (0, 260, 380, 700, 810, 1000, 1300, 1900, 2000)),
  price_missing INTEGER NOT NULL DEFAULT 0,
  line_total_cents INTEGER NOT NULL,
  price_note TEXT NOT NULL DEFAULT '',
  combined TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, offer_id, position),
  CHECK (kind != 'outlay' OR vat_rate_bp = 0)
);
CREATE TABLE IF NOT EXISTS offer_sequence (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, company_id, year)
);
)sql", rebuild_sync_tombstones("offer")})},
    {95, R"sql(
ALTER TABLE tenant_settings ADD COLUMN work_hours TEXT NOT NULL DEFAULT '{"from":"08:00","to":"17:00"}';
ALTER TABLE appointments ADD COLUMN rooms TEXT NOT NULL DEFAULT '[]';
)sql"},
    {97, R"sql(
CREATE TABLE IF NOT EXISTS refused_attachments (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  field TEXT,
  art TEXT NOT NULL,
  name TEXT NOT NULL,
  mime TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  thumb_sha256 TEXT,
  size INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_by_name TEXT NOT NULL,
  refused_at TEXT NOT NULL,
  conflict_id TEXT,
  title TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS refused_attachments_by_case ON refused_attachments (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS access_notes (
  id TEXT PRIMARY KEY,
  tenant_id TEXT NOT NULL,
  at TEXT NOT NULL,
  way TEXT NOT NULL,
  case_id TEXT,
  target_id TEXT NOT NULL,
  target_label TEXT NOT NULL,
  summary TEXT NOT NULL
);
)sql"},
    {98, R"sql(
SELECT 1;
)sql"},
    {99, entry({"\n", stamped(R"sql(-- The lead time of a laying-out at a cemetery becomes a number of hours: a
-- place's text that begins with a whole number keeps that number, any other
-- text goes.
UPDATE location_kinds
  SET features = (SELECT json_group_array(
                           CASE WHEN json_extract(location_kinds.features, f.fullkey || '.key')
                                       = 'vorlaufzeit-fuer-eine-aufbahrung'
                                     AND json_extract(location_kinds.features, f.fullkey || '.kind') = 'text'
                                THEN json_set(f.value, '$.kind', 'number', '$.label',
                                              CASE WHEN json_extract(f.value, '$.label') = 'Vorlaufzeit für eine Aufbahrung'
                                                   THEN 'Vorlaufzeit für eine Aufbahrung (Stunden)'
                                                   ELSE json_extract(f.value, '$.label') END)
                                ELSE f.value END)
                  FROM json_each(location_kinds.features) f),
      change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND key = 'friedhof'
    AND CASE WHEN json_valid(features)
             THEN json_type(features) = 'array'
                  AND EXISTS (SELECT 1 FROM json_each(location_kinds.features) f
                              WHERE json_extract(location_kinds.features, f.fullkey || '.key')
                                      = 'vorlaufzeit-fuer-eine-aufbahrung'
                                AND json_extract(location_kinds.features, f.fullkey || '.kind') = 'text')
             ELSE 0 END;
UPDATE locations
  SET features = CASE WHEN json_extract(features, '$."vorlaufzeit-fuer-eine-aufbahrung"') GLOB '[0-9]*'
                      THEN json_set(features, '$."vorlaufzeit-fuer-eine-aufbahrung"',
                                    CAST(json_extract(features, '$."vorlaufzeit-fuer-eine-aufbahrung"') AS INTEGER))
                      ELSE json_remove(features, '$."vorlaufzeit-fuer-eine-aufbahrung"') END,
      change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND kind = 'friedhof'
    AND CASE WHEN json_valid(features)
             THEN json_type(features) = 'object' AND json_type(features, '$."vorlaufzeit-fuer-eine-aufbahrung"') = 'text'
             ELSE 0 END;
)sql",
                              {"location_kinds", "locations"})})},
    {100, R"sql(
ALTER TABLE rooms ADD COLUMN page_row INTEGER;
ALTER TABLE rooms ADD COLUMN page_column INTEGER;
)sql"},
};

}  // namespace

std::span<const Migration> v051_100() {
  return kEntries;
}

}  // namespace pelora::store::schema
