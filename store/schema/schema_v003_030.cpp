// Schema entries 3 to 30. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {3, R"sql(
CREATE TABLE IF NOT EXISTS invoices (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('invoice', 'storno')),
  status TEXT NOT NULL CHECK (status IN ('draft', 'issued', 'cancelled')),
  number TEXT,
  issued_at TEXT,
  service_date TEXT NOT NULL,
  recipient_name TEXT NOT NULL DEFAULT '',
  recipient_address_extra TEXT NOT NULL DEFAULT '',
  recipient_street TEXT NOT NULL DEFAULT '',
  recipient_postcode TEXT NOT NULL DEFAULT '',
  recipient_city TEXT NOT NULL DEFAULT '',
  recipient_email TEXT NOT NULL DEFAULT '',
  customer_id TEXT,
  intro_text TEXT NOT NULL DEFAULT '',
  total_gross_cents INTEGER NOT NULL DEFAULT 0,
  totals_json TEXT NOT NULL DEFAULT '{}',
  cancels_id TEXT,
  cancelled_by_id TEXT,
  snapshot_sha256 TEXT,
  pdf_sha256 TEXT,
  rendered_with TEXT,
  render_error TEXT,
  sent_at TEXT,
  print_json TEXT,
  version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  customer_update_declined TEXT,
  e_invoice INTEGER NOT NULL DEFAULT 0,
  buyer_reference TEXT NOT NULL DEFAULT '',
  xml TEXT,
  company_id TEXT NOT NULL DEFAULT 'f1',
  recipient_country TEXT NOT NULL DEFAULT '',
  currency TEXT NOT NULL DEFAULT 'EUR',
  payment_reference TEXT NOT NULL DEFAULT '',
  deposit INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS invoices_by_number ON invoices (tenant_id, number) WHERE number IS NOT NULL;
CREATE INDEX IF NOT EXISTS invoices_by_case ON invoices (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS invoices_by_change ON invoices (tenant_id, change_seq);
CREATE TABLE IF NOT EXISTS invoice_lines (
  tenant_id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('goods', 'service', 'outlay')),
  product_id TEXT,
  number TEXT,
  name TEXT NOT NULL,
  quantity_hundredths INTEGER NOT NULL CHECK (quantity_hundredths != 0),
  unit_price_cents INTEGER NOT NULL,
  vat_rate_bp INTEGER NOT NULL CHECK (vat_rate_bp IN (0, 700, 1900)),
  price_missing INTEGER NOT NULL DEFAULT 0,
  line_total_cents INTEGER NOT NULL,
  price_note TEXT NOT NULL DEFAULT '',
  combined TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, invoice_id, position),
  CHECK (kind != 'outlay' OR vat_rate_bp = 0)
);
CREATE TABLE IF NOT EXISTS invoice_sequence (
  tenant_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, year)
);
CREATE TABLE IF NOT EXISTS customers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  name_key TEXT NOT NULL,
  address_extra TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  e_invoice INTEGER NOT NULL DEFAULT 0,
  buyer_reference TEXT NOT NULL DEFAULT '',
  company_ids TEXT NOT NULL DEFAULT '[]',
  country TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS customers_by_name ON customers (tenant_id, name_key);
CREATE INDEX IF NOT EXISTS customers_by_change ON customers (tenant_id, change_seq);
CREATE TABLE IF NOT EXISTS sync_tombstones (
  tenant_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('customer', 'invoice')),
  id TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, kind, id)
);
CREATE INDEX IF NOT EXISTS sync_tombstones_by_change ON sync_tombstones (tenant_id, change_seq);
CREATE TRIGGER IF NOT EXISTS invoices_frozen_update BEFORE UPDATE ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND OLD.status != 'draft' AND (
  NEW.id IS NOT OLD.id OR NEW.tenant_id IS NOT OLD.tenant_id OR NEW.created_at IS NOT OLD.created_at OR NEW.created_by IS NOT OLD.created_by OR NEW.kind IS NOT OLD.kind OR NEW.case_id IS NOT OLD.case_id OR NEW.number IS NOT OLD.number OR NEW.issued_at IS NOT OLD.issued_at OR NEW.service_date IS NOT OLD.service_date OR NEW.recipient_name IS NOT OLD.recipient_name OR NEW.recipient_address_extra IS NOT OLD.recipient_address_extra OR NEW.recipient_street IS NOT OLD.recipient_street OR NEW.recipient_postcode IS NOT OLD.recipient_postcode OR NEW.recipient_city IS NOT OLD.recipient_city OR NEW.recipient_email IS NOT OLD.recipient_email OR NEW.recipient_country IS NOT OLD.recipient_country OR NEW.customer_id IS NOT OLD.customer_id OR NEW.intro_text IS NOT OLD.intro_text OR NEW.total_gross_cents IS NOT OLD.total_gross_cents OR NEW.totals_json IS NOT OLD.totals_json OR NEW.cancels_id IS NOT OLD.cancels_id OR NEW.snapshot_sha256 IS NOT OLD.snapshot_sha256 OR NEW.print_json IS NOT OLD.print_json OR NEW.version IS NOT OLD.version OR NEW.company_id IS NOT OLD.company_id OR NEW.currency IS NOT OLD.currency OR NEW.payment_reference IS NOT OLD.payment_reference
  OR (NEW.status IS NOT OLD.status AND NOT (OLD.status = 'issued' AND NEW.status = 'cancelled'))
  OR (OLD.cancelled_by_id IS NOT NULL AND NEW.cancelled_by_id IS NOT OLD.cancelled_by_id)
  OR (OLD.pdf_sha256 IS NOT NULL AND NEW.pdf_sha256 IS NOT OLD.pdf_sha256)
  OR (OLD.rendered_with IS NOT NULL AND NEW.rendered_with IS NOT OLD.rendered_with))
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
CREATE TRIGGER IF NOT EXISTS invoices_frozen_delete BEFORE DELETE ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND OLD.status != 'draft'
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
-- The tenant's company as invoices print it.
CREATE TABLE IF NOT EXISTS tenant_profile (
  tenant_id TEXT PRIMARY KEY,
  company_name TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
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
  change_seq INTEGER NOT NULL DEFAULT 0
);
)sql"},
    {4, R"sql(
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
    {5, R"sql(
CREATE TABLE IF NOT EXISTS invoice_number_checks (
  tenant_id TEXT PRIMARY KEY,
  confirmed_at INTEGER NOT NULL,
  confirmed_by TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS invoice_number_reports (
  tenant_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  reported_at INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, year)
);
)sql"},
    {6, entry({R"sql(
CREATE TABLE IF NOT EXISTS layouts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  origin TEXT NOT NULL CHECK (origin IN ('copy', 'blank', 'upload')),
  based_on TEXT,
  draft_json TEXT NOT NULL DEFAULT '',
  published_version INTEGER,
  retired INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  offered INTEGER NOT NULL DEFAULT 0,
  rule_json TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS layout_versions (
  tenant_id TEXT NOT NULL,
  layout_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  json TEXT NOT NULL,
  published_at TEXT NOT NULL,
  published_by TEXT NOT NULL,
  bound_paths TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, layout_id, version)
);
CREATE TABLE IF NOT EXISTS layout_slots (
  tenant_id TEXT NOT NULL,
  slot TEXT NOT NULL,
  layout_id TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, slot)
);
CREATE TABLE IF NOT EXISTS layout_assets (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  mime TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
)sql", rebuild_sync_tombstones("layout_slot")})},
    {7, R"sql(
SELECT 1;
)sql"},
    {8, R"sql(
CREATE TABLE IF NOT EXISTS process_designs (
  tenant_id TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  standard_base INTEGER NOT NULL,
  base_version INTEGER NOT NULL,
  draft_json TEXT,
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id)
);
)sql"},
    {9, R"sql(
CREATE TABLE IF NOT EXISTS locations (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  kind TEXT NOT NULL,
  address TEXT,
  phone TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS locations_name ON locations (tenant_id, name COLLATE NOCASE);
)sql"},
    {10, R"sql(
ALTER TABLE locations ADD COLUMN osm_ref TEXT;
ALTER TABLE locations ADD COLUMN map_name TEXT;
ALTER TABLE locations ADD COLUMN map_kind TEXT;
ALTER TABLE locations ADD COLUMN map_address TEXT;
ALTER TABLE locations ADD COLUMN map_phone TEXT;
CREATE TABLE IF NOT EXISTS location_kinds (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS location_kinds_key ON location_kinds (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS location_kinds_name ON location_kinds (tenant_id, name COLLATE NOCASE);
)sql"},
    {11, R"sql(
-- The one person responsible for a step, chosen by hand.
ALTER TABLE case_step_states ADD COLUMN assignee_id TEXT;
)sql"},
    {12, R"sql(
ALTER TABLE staff ADD COLUMN activities TEXT NOT NULL DEFAULT '[]';
CREATE TABLE IF NOT EXISTS activities (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS activities_key ON activities (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS activities_name ON activities (tenant_id, name COLLATE NOCASE);
)sql"},
    {13, R"sql(
ALTER TABLE tenant_profile ADD COLUMN country TEXT NOT NULL DEFAULT '';
)sql"},
    {14, R"sql(
ALTER TABLE staff ADD COLUMN approvers TEXT NOT NULL DEFAULT '[]';
CREATE TABLE IF NOT EXISTS absences (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('urlaub', 'frei', 'krank', 'abwesend')),
  from_date TEXT NOT NULL,
  to_date TEXT NOT NULL,
  state TEXT NOT NULL CHECK (state IN ('beantragt', 'genehmigt', 'abgelehnt', 'zurueckgenommen')),
  deputy_id TEXT,
  waiting_for TEXT,
  approvals TEXT NOT NULL DEFAULT '[]',
  requested_by TEXT NOT NULL,
  requested_at TEXT NOT NULL,
  decided_by TEXT,
  decided_at TEXT,
  note TEXT,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS absences_by_staff ON absences (tenant_id, staff_id, from_date);
-- Who a person depends on being there: a JSON list of person ids.
ALTER TABLE staff ADD COLUMN depends_on TEXT NOT NULL DEFAULT '[]';
)sql"},
    {15, R"sql(
CREATE TABLE IF NOT EXISTS leave_entitlements (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  days INTEGER NOT NULL CHECK (days >= 0),
  carry_over INTEGER NOT NULL CHECK (carry_over >= 0),
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, staff_id, year)
);
CREATE INDEX IF NOT EXISTS leave_entitlements_changes ON leave_entitlements (tenant_id, change_seq);
ALTER TABLE tenant_profile ADD COLUMN holiday_region TEXT NOT NULL DEFAULT '';
)sql"},
    {16, R"sql(
ALTER TABLE location_kinds ADD COLUMN map_category TEXT;
ALTER TABLE locations ADD COLUMN map_category TEXT;
-- Places linked to the map before take the map category of their map kind.
UPDATE locations SET map_category = map_kind
  WHERE map_category IS NULL
    AND map_kind IN ('hospiz', 'pflegeheim', 'krankenhaus', 'polizei', 'friedhof', 'krematorium', 'trauerhalle');
)sql"},
    {17, R"sql(
CREATE TABLE IF NOT EXISTS staffing_groups (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  min_present INTEGER NOT NULL CHECK (min_present >= 1),
  members TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
-- Every pair of people who depended on each other, in either direction,
-- becomes a group of the two that needs one of them present; a pair with
-- someone who left, and a list that does not read, is dropped.
INSERT INTO staffing_groups (tenant_id, id, name, min_present, members)
  SELECT p.tenant_id, lower(hex(randomblob(16))), a.name || ' / ' || b.name, 1, json_array(a.id, b.id)
  FROM (SELECT DISTINCT s.tenant_id, min(s.id, d.value) AS lo, max(s.id, d.value) AS hi
        FROM staff s,
             json_each(CASE WHEN json_valid(s.depends_on) AND json_type(s.depends_on) = 'array'
                            THEN s.depends_on ELSE '[]' END) d
        WHERE d.type = 'text' AND d.value != s.id) p
  JOIN staff a ON a.tenant_id = p.tenant_id AND a.id = p.lo AND a.active = 1
  JOIN staff b ON b.tenant_id = p.tenant_id AND b.id = p.hi AND b.active = 1
  ORDER BY p.tenant_id, p.lo, p.hi;
ALTER TABLE staff DROP COLUMN depends_on;
)sql"},
    {18, entry({R"sql(
CREATE TABLE IF NOT EXISTS task_types (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  activity_id TEXT,
  kind TEXT NOT NULL DEFAULT 'manual',
  action_json TEXT,
  remind_before_hours INTEGER,
  escalate_after_hours INTEGER,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS task_types_key ON task_types (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS task_types_name ON task_types (tenant_id, name COLLATE NOCASE);
-- Tasks of rules and free tasks have no step, and a free task no case: the
-- table is rebuilt to make both nullable. A task of a step is about its case
-- and is titled by its name.
CREATE TABLE IF NOT EXISTS tasks_new (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT,
  step_id TEXT,
  name TEXT NOT NULL,
  automation TEXT NOT NULL,
  status TEXT NOT NULL,
  idempotency_key TEXT NOT NULL,
  created_at TEXT NOT NULL,
  closed_at TEXT,
  subject_kind TEXT NOT NULL DEFAULT 'case' CHECK (subject_kind IN ('case', 'vehicle', 'none')),
  subject_id TEXT,
  type_key TEXT,
  rule_id TEXT,
  title TEXT NOT NULL DEFAULT '',
  due_at TEXT,
  assignee_id TEXT,
  note TEXT,
  result TEXT,
  created_by TEXT,
  done_by TEXT,
  reminded_at TEXT,
  escalated_at TEXT,
  closed_by_rule INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
INSERT INTO tasks_new (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, title)
  SELECT tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, 'case', case_id, name FROM tasks ORDER BY rowid;
DROP TABLE tasks;
ALTER TABLE tasks_new RENAME TO tasks;
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_status_due ON tasks (tenant_id, status, due_at);
)sql"})},
    {19, R"sql(
CREATE TABLE IF NOT EXISTS outbox (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  task_id TEXT NOT NULL,
  purpose TEXT NOT NULL,
  channel TEXT NOT NULL,
  recipient TEXT NOT NULL,
  addresses TEXT,
  subject TEXT,
  body TEXT,
  state TEXT NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0,
  next_attempt_at TEXT NOT NULL,
  last_error TEXT,
  idempotency_key TEXT NOT NULL,
  requested_by TEXT,
  recipient_label TEXT,
  created_at TEXT NOT NULL,
  sent_at TEXT,
  attachments TEXT,
  mail_id TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key)
);
CREATE INDEX IF NOT EXISTS outbox_due ON outbox (tenant_id, state, next_attempt_at);
ALTER TABLE tasks ADD COLUMN delivery TEXT;
ALTER TABLE tasks ADD COLUMN delivery_note TEXT;
ALTER TABLE locations ADD COLUMN email TEXT;
)sql"},
    {20, entry({R"sql(
ALTER TABLE task_types ADD COLUMN tuev_days_before INTEGER;
)sql",
                R"sql(
ALTER TABLE locations ADD COLUMN contact_name TEXT;
)sql",
                R"sql(
ALTER TABLE tasks ADD COLUMN appointment_at TEXT;
ALTER TABLE tasks ADD COLUMN appointment_minutes INTEGER;
)sql",
                stamped(seed_place_kinds({{"werkstatt", "Autohaus/Werkstatt"}}), {"location_kinds"})})},
    {21, entry({R"sql(
ALTER TABLE staff ADD COLUMN roles TEXT NOT NULL DEFAULT '[]';
CREATE TABLE IF NOT EXISTS roles (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT,
  name TEXT NOT NULL,
  levels TEXT NOT NULL,
  rights TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS roles_key ON roles (tenant_id, key) WHERE key IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS roles_name ON roles (tenant_id, name COLLATE NOCASE);
)sql",
                seed_role_templates(
                    "SELECT value AS tenant_id FROM meta WHERE key = 'tenant_id' UNION SELECT tenant_id FROM staff",
                    {{"inhaber", "Inhaber",
                      R"({"faelle":"bearbeiten","aufgaben":"alle","kalender":"sehen","team":"alle",)"
                      R"("rechnungen":"einrichten","stammdaten":"bearbeiten","ablaeufe":"bearbeiten",)"
                      R"("team_einstellungen":"bearbeiten","benutzer":"bearbeiten","verwaltung":"bearbeiten"})"},
                     {"buero", "Büro",
                      R"({"faelle":"bearbeiten","aufgaben":"alle","kalender":"sehen","team":"alle",)"
                      R"("rechnungen":"bearbeiten","stammdaten":"bearbeiten","ablaeufe":"sehen",)"
                      R"("team_einstellungen":"sehen","benutzer":"kein","verwaltung":"kein"})"},
                     {"mitarbeiter", "Mitarbeiter",
                      R"({"faelle":"bearbeiten","aufgaben":"eigene","kalender":"sehen","team":"eigene",)"
                      R"("rechnungen":"kein","stammdaten":"sehen","ablaeufe":"kein",)"
                      R"("team_einstellungen":"kein","benutzer":"kein","verwaltung":"kein"})"},
                     {"fahrer", "Fahrer",
                      R"({"faelle":"sehen","aufgaben":"eigene","kalender":"sehen","team":"eigene",)"
                      R"("rechnungen":"kein","stammdaten":"kein","ablaeufe":"kein",)"
                      R"("team_einstellungen":"kein","benutzer":"kein","verwaltung":"kein"})"}})})},
    {22, R"sql(
CREATE TABLE IF NOT EXISTS attachments (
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
  op_id TEXT,
  removed_at TEXT,
  removed_by TEXT,
  title TEXT,
  removed_by_name TEXT,
  purged_at TEXT,
  purge_reason TEXT,
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS attachments_by_case ON attachments (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS attachments_by_file ON attachments (tenant_id, sha256);
CREATE INDEX IF NOT EXISTS attachments_by_thumb ON attachments (tenant_id, thumb_sha256);
CREATE TABLE IF NOT EXISTS attachment_files (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
)sql"},
    {23, R"sql(
ALTER TABLE cooling_rooms ADD COLUMN layout TEXT;
ALTER TABLE cooling_rooms ADD COLUMN first_number INTEGER NOT NULL DEFAULT 1;
ALTER TABLE cooling_rooms ADD COLUMN position INTEGER;
)sql"},
    {24, R"sql(
CREATE TABLE IF NOT EXISTS vehicle_papers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  vehicle_id TEXT NOT NULL,
  label TEXT NOT NULL,
  name TEXT NOT NULL,
  mime TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  thumb_sha256 TEXT,
  size INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_by_name TEXT NOT NULL,
  removed_at TEXT,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS vehicle_papers_by_vehicle ON vehicle_papers (tenant_id, vehicle_id);
CREATE INDEX IF NOT EXISTS vehicle_papers_by_file ON vehicle_papers (tenant_id, sha256);
CREATE INDEX IF NOT EXISTS vehicle_papers_by_thumb ON vehicle_papers (tenant_id, thumb_sha256);
CREATE INDEX IF NOT EXISTS vehicle_papers_by_change ON vehicle_papers (tenant_id, change_seq);
CREATE TABLE IF NOT EXISTS vehicle_paper_files (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
)sql"},
    {25, R"sql(
CREATE TABLE IF NOT EXISTS invoice_payments (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  paid_on TEXT NOT NULL,
  amount_cents INTEGER NOT NULL CHECK (amount_cents != 0),
  method TEXT NOT NULL CHECK (method IN ('transfer', 'cash', 'card', 'other')),
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  removed_at TEXT,
  removed_by TEXT,
  transferred_from TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS invoice_payments_by_invoice ON invoice_payments (tenant_id, invoice_id);
)sql"},
    {26, R"sql(
CREATE TABLE IF NOT EXISTS datev_exports (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  period_from TEXT NOT NULL,
  period_to TEXT NOT NULL,
  invoice_count INTEGER NOT NULL,
  total_cents INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_by_id TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'confirmed' CHECK (state IN ('pending', 'confirmed')),
  company_id TEXT NOT NULL DEFAULT 'f1',
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS datev_exports_by_time ON datev_exports (tenant_id, created_at);
ALTER TABLE tenant_profile ADD COLUMN datev_advisor INTEGER;
ALTER TABLE tenant_profile ADD COLUMN datev_client INTEGER;
ALTER TABLE tenant_profile ADD COLUMN datev_chart TEXT NOT NULL DEFAULT 'skr03' CHECK (datev_chart IN ('skr03', 'skr04'));
ALTER TABLE tenant_profile ADD COLUMN datev_account_length INTEGER NOT NULL DEFAULT 4;
ALTER TABLE tenant_profile ADD COLUMN datev_fiscal_start INTEGER NOT NULL DEFAULT 1;
ALTER TABLE tenant_profile ADD COLUMN datev_debtor TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_profile ADD COLUMN datev_revenue_normal TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_profile ADD COLUMN datev_revenue_reduced TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_profile ADD COLUMN datev_revenue_exempt TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_profile ADD COLUMN datev_outlay TEXT NOT NULL DEFAULT '';
)sql"},
    {27, R"sql(
CREATE TABLE IF NOT EXISTS vehicle_kinds (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS vehicle_kinds_name ON vehicle_kinds (tenant_id, name COLLATE NOCASE);
)sql"},
    {28, entry({R"sql(
CREATE TABLE IF NOT EXISTS deregistrations (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  place_id TEXT NOT NULL,
  number TEXT,
  attachment_ids_json TEXT NOT NULL DEFAULT '[]',
  note TEXT,
  way TEXT,
  done_at TEXT,
  done_by TEXT,
  done_by_name TEXT,
  sent_to TEXT,
  letter_sha256 TEXT,
  done_note TEXT,
  confirmed_on TEXT,
  last_error TEXT,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  removed_at TEXT,
  mail_started_at TEXT,
  mail_started_to TEXT,
  mail_unsure INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS deregistrations_by_case ON deregistrations (tenant_id, case_id);
)sql",
                stamped(seed_place_kinds({{"krankenkasse", "Krankenkasse"},
                                          {"rentenversicherung", "Rentenversicherung"},
                                          {"versicherung", "Versicherung"},
                                          {"behoerde", "Behörde"}}),
                        {"location_kinds"})})},
    {29, R"sql(
SELECT 1;
)sql"},
    {30, R"sql(
CREATE TRIGGER IF NOT EXISTS invoices_frozen_e_invoice BEFORE UPDATE OF e_invoice, buyer_reference ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND OLD.status != 'draft'
 AND (NEW.e_invoice IS NOT OLD.e_invoice OR NEW.buyer_reference IS NOT OLD.buyer_reference)
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
CREATE TRIGGER IF NOT EXISTS invoices_frozen_xml BEFORE UPDATE OF xml ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND (OLD.status != 'draft' OR OLD.xml IS NOT NULL) AND NEW.xml IS NOT OLD.xml
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
CREATE TRIGGER IF NOT EXISTS invoices_issued_e_invoice_xml BEFORE UPDATE ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND NEW.status = 'issued' AND NEW.e_invoice = 1 AND NEW.xml IS NULL
BEGIN
  SELECT RAISE(ABORT, 'an issued e-invoice needs its xml');
END;
)sql"},
};

}  // namespace

std::span<const Migration> v003_030() {
  return kEntries;
}

}  // namespace pelora::store::schema
