// Schema entries 1 to 50. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/migrations_list.hpp"

namespace pelora::store::schema {
namespace {

constexpr Migration kEntries[] = {
    {1, R"sql(
CREATE TABLE IF NOT EXISTS meta (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS cases (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  definition_version INTEGER NOT NULL,
  number TEXT,
  revision INTEGER NOT NULL,
  clock INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  fixed_company_id TEXT,
  note TEXT,
  trashed_at TEXT,
  trashed_by TEXT,
  trash_reason TEXT,
  file_away INTEGER NOT NULL DEFAULT 0,
  flow_seats TEXT NOT NULL DEFAULT '{}',
  definition_seq INTEGER NOT NULL DEFAULT 0,
  definition_seq_of TEXT,
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, definition_id, definition_version) REFERENCES workflow_definitions (tenant_id, id, version)
);
CREATE UNIQUE INDEX IF NOT EXISTS cases_by_number ON cases (tenant_id, number);
CREATE INDEX IF NOT EXISTS cases_by_change ON cases (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS cases_trashed ON cases (tenant_id, trashed_at) WHERE trashed_at IS NOT NULL;
CREATE TABLE IF NOT EXISTS case_fields (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value_json TEXT NOT NULL,
  copied INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, case_id, key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS case_fields_by_key ON case_fields (tenant_id, key);
CREATE INDEX IF NOT EXISTS case_fields_by_day ON case_fields (tenant_id, key, json_extract(value_json, '$.value')) WHERE json_valid(value_json) AND json_extract(value_json, '$.type') IN ('date', 'date_time');
CREATE INDEX IF NOT EXISTS case_fields_lists ON case_fields (tenant_id, key) WHERE json_valid(value_json) AND json_extract(value_json, '$.type') = 'list';
CREATE TABLE IF NOT EXISTS case_step_states (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  step_id TEXT NOT NULL,
  state TEXT NOT NULL,
  reopen_count INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  assignee_ids TEXT,
  PRIMARY KEY (tenant_id, case_id, step_id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS case_choices (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  choice_id TEXT NOT NULL,
  step_id TEXT NOT NULL,
  made_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id, choice_id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS case_events (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  logical_time INTEGER NOT NULL,
  kind TEXT NOT NULL,
  payload_json TEXT NOT NULL,
  actor TEXT NOT NULL,
  recorded_at TEXT NOT NULL,
  device_name TEXT,
  device_time TEXT,
  UNIQUE (tenant_id, case_id, logical_time),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS case_numbers (
  tenant_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, series, year)
);
CREATE TABLE IF NOT EXISTS number_blocks (
  tenant_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  next INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, series, year, first)
);
CREATE TABLE IF NOT EXISTS number_reservations (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  series TEXT NOT NULL DEFAULT '',
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  last INTEGER NOT NULL,
  reserved_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, series, year, first)
);
CREATE TABLE IF NOT EXISTS refused_cases (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  refused_at TEXT NOT NULL,
  made_by TEXT,
  PRIMARY KEY (tenant_id, case_id)
);
CREATE TABLE IF NOT EXISTS conflicts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('field', 'action', 'duplicate', 'document')),
  field_path TEXT,
  server_value_json TEXT,
  device_value_json TEXT,
  detail TEXT,
  actor TEXT NOT NULL,
  device_name TEXT,
  device_time TEXT,
  created_at TEXT NOT NULL,
  resolution TEXT CHECK (resolution IN ('took_device', 'kept_current', 'acknowledged')),
  resolved_by TEXT,
  resolved_at TEXT,
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS conflicts_by_case ON conflicts (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS workflow_definitions (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  version INTEGER NOT NULL,
  name TEXT NOT NULL,
  json TEXT NOT NULL,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id, version)
);
CREATE TABLE IF NOT EXISTS active_definition (
  tenant_id TEXT NOT NULL,
  process TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  definition_version INTEGER NOT NULL,
  activated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, process),
  FOREIGN KEY (tenant_id, definition_id, definition_version) REFERENCES workflow_definitions (tenant_id, id, version)
);
CREATE TABLE IF NOT EXISTS tasks (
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
  subject_kind TEXT NOT NULL DEFAULT 'case' CHECK (subject_kind IN ('case', 'vehicle', 'none', 'invoice')),
  subject_id TEXT,
  type_key TEXT,
  rule_id TEXT,
  title TEXT NOT NULL DEFAULT '',
  due_at TEXT,
  note TEXT,
  result TEXT,
  created_by TEXT,
  done_by TEXT,
  reminded_at TEXT,
  escalated_at TEXT,
  closed_by_rule INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  delivery TEXT,
  delivery_note TEXT,
  appointment_at TEXT,
  appointment_minutes INTEGER,
  branch_id TEXT,
  company_id TEXT,
  location_id TEXT,
  remind_at TEXT,
  assignee_by_hand INTEGER NOT NULL DEFAULT 0,
  request_person TEXT,
  request_need TEXT,
  assignee_ids TEXT NOT NULL DEFAULT '[]',
  written_title TEXT,
  written_note TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_status_due ON tasks (tenant_id, status, due_at);
CREATE INDEX IF NOT EXISTS tasks_by_subject ON tasks (tenant_id, subject_kind, subject_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_change ON tasks (tenant_id, change_seq);
CREATE TABLE IF NOT EXISTS staff (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  change_seq INTEGER NOT NULL DEFAULT 0,
  activities TEXT NOT NULL DEFAULT '[]',
  approvers TEXT NOT NULL DEFAULT '[]',
  roles TEXT NOT NULL DEFAULT '[]',
  company_id TEXT NOT NULL DEFAULT 'f1',
  branch_ids TEXT NOT NULL DEFAULT '[]',
  task_types TEXT NOT NULL DEFAULT '[]',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  employment TEXT NOT NULL DEFAULT 'fest',
  shift_plan TEXT NOT NULL DEFAULT '{}',
  salutation TEXT NOT NULL DEFAULT '',
  private_address TEXT NOT NULL DEFAULT '',
  helper INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS documents (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  document_id TEXT NOT NULL,
  template TEXT NOT NULL,
  values_json TEXT NOT NULL,
  idempotency_key TEXT NOT NULL,
  created_at TEXT NOT NULL,
  pdf_sha256 TEXT,
  rendered_with TEXT,
  render_error TEXT,
  op_id TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS documents_by_case ON documents (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS pdf_files (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
CREATE TABLE IF NOT EXISTS branches (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  short_name TEXT NOT NULL DEFAULT '',
  lat REAL,
  lon REAL,
  position_source TEXT NOT NULL DEFAULT '',
  company_id TEXT NOT NULL DEFAULT 'f1',
  bank_account_id TEXT,
  transfer_pricing TEXT NOT NULL DEFAULT '',
  transfers_to TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, name)
);
CREATE TABLE IF NOT EXISTS products (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  number TEXT NOT NULL,
  name TEXT NOT NULL,
  category_id TEXT NOT NULL,
  price_cents INTEGER,
  photo_sha256 TEXT,
  thumb_sha256 TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  supplier_id TEXT,
  supplier_article TEXT NOT NULL DEFAULT '',
  purchase_cents INTEGER,
  landed_cents INTEGER,
  company_ids TEXT NOT NULL DEFAULT '[]',
  vat_class TEXT NOT NULL DEFAULT 'normal' CHECK (vat_class IN ('normal', 'reduced', 'reduced2', 'exempt')),
  currency TEXT NOT NULL DEFAULT 'EUR' CHECK (currency IN ('EUR', 'CHF')),
  stock_tracked INTEGER NOT NULL DEFAULT 0,
  stock_booked INTEGER NOT NULL DEFAULT 0,
  reorder_point INTEGER,
  min_stock INTEGER,
  order_quantity INTEGER,
  photo_source TEXT,
  payer_prices TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS products_number ON products (tenant_id, number COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS vehicles (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  plate TEXT NOT NULL,
  tuev_due TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  workshop_id TEXT,
  kind_id TEXT,
  uses TEXT NOT NULL DEFAULT '[]',
  coffins INTEGER,
  carriers TEXT NOT NULL DEFAULT '[]',
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS vehicles_name ON vehicles (tenant_id, name COLLATE NOCASE);
CREATE UNIQUE INDEX IF NOT EXISTS vehicles_plate ON vehicles (tenant_id, plate COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS carriers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  cooling_label TEXT NOT NULL DEFAULT '',
  is_default INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS carriers_name ON carriers (tenant_id, name COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS pending_actions (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  tenant_id TEXT NOT NULL,
  op_id TEXT NOT NULL,
  device_seq INTEGER NOT NULL,
  case_id TEXT NOT NULL,
  action_json TEXT NOT NULL,
  seen_json TEXT NOT NULL,
  actor_id TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  device_time TEXT NOT NULL,
  acked_at TEXT,
  replayed INTEGER NOT NULL DEFAULT 0,
  sealed BLOB,
  sealed_on TEXT,
  UNIQUE (tenant_id, op_id),
  UNIQUE (tenant_id, device_seq)
);
CREATE TABLE IF NOT EXISTS sync_ops (
  tenant_id TEXT NOT NULL,
  op_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  device_seq INTEGER NOT NULL,
  result_json TEXT NOT NULL,
  applied_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, device_id, op_id),
  UNIQUE (tenant_id, device_id, device_seq)
);
)sql"},
    {2, R"sql(
CREATE TABLE IF NOT EXISTS catalog_news_seen (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  news_id INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, user_id)
);
)sql"},
    {3, R"sql(
CREATE TABLE IF NOT EXISTS invoices (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT,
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
  vat_rate_bp INTEGER NOT NULL CHECK (vat_rate_bp IN (0, 260, 380, 700, 810, 1000, 1300, 1900, 2000)),
  price_missing INTEGER NOT NULL DEFAULT 0,
  line_total_cents INTEGER NOT NULL,
  price_note TEXT NOT NULL DEFAULT '',
  combined TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, invoice_id, position),
  CHECK (kind != 'outlay' OR vat_rate_bp = 0)
);
CREATE TABLE IF NOT EXISTS invoice_sequence (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, company_id, year)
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
  kind TEXT NOT NULL CHECK (kind IN ('customer', 'invoice', 'layout_slot', 'layout_firm_slot', 'bank_account', 'offer', 'case', 'task', 'appointment', 'absence', 'task_series', 'locations', 'cemetery_offices', 'cemetery_assignments', 'parish_offices', 'clergy', 'suppliers', 'products', 'vehicles', 'vehicle_papers', 'rooms', 'payers', 'branches', 'activities', 'staff', 'location_kinds', 'product_categories', 'grave_kinds', 'carriers', 'vehicle_kinds', 'task_types', 'appointment_types', 'layouts')),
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
  company_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  reported_at INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, company_id, year)
);
)sql"},
    {6, R"sql(
CREATE TABLE IF NOT EXISTS layouts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  origin TEXT NOT NULL,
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
  company_id TEXT NOT NULL DEFAULT '',
  layout_id TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, slot, company_id)
);
CREATE TABLE IF NOT EXISTS layout_assets (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  mime TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
CREATE TABLE IF NOT EXISTS sync_tombstones_new (
  tenant_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('customer', 'invoice', 'layout_slot', 'layout_firm_slot', 'bank_account', 'offer', 'case', 'task', 'appointment', 'absence', 'task_series', 'locations', 'cemetery_offices', 'cemetery_assignments', 'parish_offices', 'clergy', 'suppliers', 'products', 'vehicles', 'vehicle_papers', 'rooms', 'payers', 'branches', 'activities', 'staff', 'location_kinds', 'product_categories', 'grave_kinds', 'carriers', 'vehicle_kinds', 'task_types', 'appointment_types', 'layouts')),
  id TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, kind, id)
);
INSERT INTO sync_tombstones_new (tenant_id, kind, id, change_seq)
  SELECT tenant_id, kind, id, change_seq FROM sync_tombstones ORDER BY rowid;
DROP TABLE sync_tombstones;
ALTER TABLE sync_tombstones_new RENAME TO sync_tombstones;
CREATE INDEX IF NOT EXISTS sync_tombstones_by_change ON sync_tombstones (tenant_id, change_seq);
)sql"},
    {7, R"sql(
SELECT 1;
)sql"},
    {8, R"sql(
CREATE TABLE IF NOT EXISTS process_designs (
  tenant_id TEXT NOT NULL,
  process TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  standard_base INTEGER NOT NULL,
  base_version INTEGER NOT NULL,
  draft_json TEXT,
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  draft_standard_base INTEGER,
  assistant_undo_json TEXT,
  assistant_checked_at TEXT,
  updated_via TEXT,
  PRIMARY KEY (tenant_id, process)
);
)sql"},
    {9, R"sql(
CREATE TABLE IF NOT EXISTS locations (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  kind TEXT NOT NULL,
  address TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  osm_ref TEXT,
  map_name TEXT,
  map_kind TEXT,
  map_address TEXT,
  map_phone TEXT,
  map_category TEXT,
  contact_name TEXT,
  phones TEXT NOT NULL DEFAULT '[]',
  emails TEXT NOT NULL DEFAULT '[]',
  phone_note TEXT,
  pickup_note TEXT,
  lat REAL,
  lon REAL,
  position_source TEXT NOT NULL DEFAULT '',
  features TEXT NOT NULL DEFAULT '{}',
  grave_kinds TEXT NOT NULL DEFAULT '[]',
  works TEXT NOT NULL DEFAULT '[]',
  jurisdiction TEXT NOT NULL DEFAULT '[]',
  times TEXT NOT NULL DEFAULT '{}',
  trips TEXT NOT NULL DEFAULT '{}',
  rota TEXT NOT NULL DEFAULT '{}',
  areas TEXT NOT NULL DEFAULT '[]',
  cemetery_rules TEXT NOT NULL DEFAULT '{}',
  ceremony_rules TEXT NOT NULL DEFAULT '{}',
  crematorium_rules TEXT NOT NULL DEFAULT '{}',
  town TEXT NOT NULL DEFAULT '',
  website TEXT,
  fax TEXT,
  note TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS locations_name ON locations (tenant_id, name COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS locations_by_change ON locations (tenant_id, change_seq);
)sql"},
    {10, R"sql(
CREATE TABLE IF NOT EXISTS location_kinds (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  map_category TEXT,
  features TEXT NOT NULL DEFAULT '[]',
  works TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS location_kinds_key ON location_kinds (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS location_kinds_name ON location_kinds (tenant_id, name COLLATE NOCASE);
)sql"},
    {11, R"sql(
SELECT 1;
)sql"},
    {12, R"sql(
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
SELECT 1;
)sql"},
    {14, R"sql(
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
  half INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS absences_by_staff ON absences (tenant_id, staff_id, from_date);
CREATE INDEX IF NOT EXISTS absences_by_change ON absences (tenant_id, change_seq);
)sql"},
    {15, R"sql(
CREATE TABLE IF NOT EXISTS leave_entitlements (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  days INTEGER NOT NULL CHECK (days >= 0),
  carry_over INTEGER NOT NULL CHECK (carry_over >= 0),
  change_seq INTEGER NOT NULL DEFAULT 0,
  carry_auto INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (tenant_id, staff_id, year)
);
CREATE INDEX IF NOT EXISTS leave_entitlements_changes ON leave_entitlements (tenant_id, change_seq);
)sql"},
    {16, R"sql(
SELECT 1;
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
)sql"},
    {18, R"sql(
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
  tuev_days_before INTEGER,
  invoice_overdue_days INTEGER CHECK (invoice_overdue_days BETWEEN 0 AND 90),
  subject TEXT NOT NULL DEFAULT 'case' CHECK (subject IN ('case', 'vehicle', 'invoice', 'none')),
  stock_low INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS task_types_key ON task_types (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS task_types_name ON task_types (tenant_id, name COLLATE NOCASE);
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
  subject_kind TEXT NOT NULL DEFAULT 'case' CHECK (subject_kind IN ('case', 'vehicle', 'none', 'invoice')),
  subject_id TEXT,
  type_key TEXT,
  rule_id TEXT,
  title TEXT NOT NULL DEFAULT '',
  due_at TEXT,
  note TEXT,
  result TEXT,
  created_by TEXT,
  done_by TEXT,
  reminded_at TEXT,
  escalated_at TEXT,
  closed_by_rule INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  delivery TEXT,
  delivery_note TEXT,
  appointment_at TEXT,
  appointment_minutes INTEGER,
  branch_id TEXT,
  company_id TEXT,
  location_id TEXT,
  remind_at TEXT,
  assignee_by_hand INTEGER NOT NULL DEFAULT 0,
  request_person TEXT,
  request_need TEXT,
  assignee_ids TEXT NOT NULL DEFAULT '[]',
  written_title TEXT,
  written_note TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
INSERT INTO tasks_new (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes, branch_id, company_id, location_id, remind_at, assignee_by_hand, request_person, request_need, assignee_ids, written_title, written_note)
  SELECT tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes, branch_id, company_id, location_id, remind_at, assignee_by_hand, request_person, request_need, assignee_ids, written_title, written_note FROM tasks ORDER BY rowid;
DROP TABLE tasks;
ALTER TABLE tasks_new RENAME TO tasks;
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_status_due ON tasks (tenant_id, status, due_at);
CREATE INDEX IF NOT EXISTS tasks_by_subject ON tasks (tenant_id, subject_kind, subject_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_change ON tasks (tenant_id, change_seq);
)sql"},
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
)sql"},
    {20, R"sql(
SELECT 1;
)sql"},
    {21, R"sql(
CREATE TABLE IF NOT EXISTS roles (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT,
  name TEXT NOT NULL,
  levels TEXT NOT NULL,
  rights TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  reach TEXT NOT NULL DEFAULT '{}',
  right_reach TEXT NOT NULL DEFAULT '{}',
  create_kinds TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS roles_key ON roles (tenant_id, key) WHERE key IS NOT NULL;
CREATE UNIQUE INDEX IF NOT EXISTS roles_name ON roles (tenant_id, name COLLATE NOCASE);
)sql"},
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
SELECT 1;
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
    {28, R"sql(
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
)sql"},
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
    {31, R"sql(
CREATE TABLE IF NOT EXISTS cards (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  product TEXT NOT NULL,
  title TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'entwurf',
  status_note TEXT NOT NULL DEFAULT '',
  draft_json TEXT NOT NULL,
  revision INTEGER NOT NULL DEFAULT 1,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  deleted_at TEXT,
  created_by_user TEXT,
  draft_key TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS cards_by_case ON cards (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS card_versions (
  tenant_id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  milestone TEXT NOT NULL,
  doc_json TEXT NOT NULL,
  values_json TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  attachment_id TEXT,
  PRIMARY KEY (tenant_id, card_id, version),
  FOREIGN KEY (tenant_id, card_id) REFERENCES cards (tenant_id, id) ON DELETE CASCADE
);
CREATE TRIGGER IF NOT EXISTS card_versions_frozen BEFORE UPDATE ON card_versions
BEGIN
  SELECT RAISE(ABORT, 'card version is frozen');
END;
)sql"},
    {32, R"sql(
SELECT 1;
)sql"},
    {33, R"sql(
SELECT 1;
)sql"},
    {34, R"sql(
CREATE TABLE IF NOT EXISTS suppliers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  customer_number TEXT NOT NULL DEFAULT '',
  contact_name TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  note TEXT NOT NULL DEFAULT '',
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  company_ids TEXT NOT NULL DEFAULT '[]',
  country TEXT NOT NULL DEFAULT '',
  import_template TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS suppliers_name ON suppliers (tenant_id, name COLLATE NOCASE);
)sql"},
    {35, R"sql(
SELECT 1;
)sql"},
    {36, R"sql(
CREATE TABLE IF NOT EXISTS invoice_reminders (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  level INTEGER NOT NULL CHECK (level BETWEEN 1 AND 3),
  way TEXT NOT NULL CHECK (way IN ('email', 'letter')),
  sent_at TEXT NOT NULL,
  deadline TEXT NOT NULL,
  open_cents INTEGER NOT NULL,
  recipient TEXT NOT NULL DEFAULT '',
  with_copy INTEGER NOT NULL DEFAULT 0,
  pdf_sha256 TEXT NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  removed_at TEXT,
  removed_by TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS invoice_reminders_by_invoice ON invoice_reminders (tenant_id, invoice_id);
CREATE UNIQUE INDEX IF NOT EXISTS invoice_reminders_one_per_level ON invoice_reminders (tenant_id, invoice_id, level) WHERE removed_at IS NULL;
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
  subject_kind TEXT NOT NULL DEFAULT 'case' CHECK (subject_kind IN ('case', 'vehicle', 'none', 'invoice')),
  subject_id TEXT,
  type_key TEXT,
  rule_id TEXT,
  title TEXT NOT NULL DEFAULT '',
  due_at TEXT,
  note TEXT,
  result TEXT,
  created_by TEXT,
  done_by TEXT,
  reminded_at TEXT,
  escalated_at TEXT,
  closed_by_rule INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  delivery TEXT,
  delivery_note TEXT,
  appointment_at TEXT,
  appointment_minutes INTEGER,
  branch_id TEXT,
  company_id TEXT,
  location_id TEXT,
  remind_at TEXT,
  assignee_by_hand INTEGER NOT NULL DEFAULT 0,
  request_person TEXT,
  request_need TEXT,
  assignee_ids TEXT NOT NULL DEFAULT '[]',
  written_title TEXT,
  written_note TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
INSERT INTO tasks_new (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes, branch_id, company_id, location_id, remind_at, assignee_by_hand, request_person, request_need, assignee_ids, written_title, written_note)
  SELECT tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes, branch_id, company_id, location_id, remind_at, assignee_by_hand, request_person, request_need, assignee_ids, written_title, written_note FROM tasks ORDER BY rowid;
DROP TABLE tasks;
ALTER TABLE tasks_new RENAME TO tasks;
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_status_due ON tasks (tenant_id, status, due_at);
CREATE INDEX IF NOT EXISTS tasks_by_subject ON tasks (tenant_id, subject_kind, subject_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_change ON tasks (tenant_id, change_seq);
)sql"},
    {37, R"sql(
SELECT 1;
)sql"},
    {38, R"sql(
CREATE TABLE IF NOT EXISTS card_designs (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  products_json TEXT NOT NULL,
  design_json TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_texts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  category TEXT NOT NULL,
  text TEXT NOT NULL,
  source TEXT NOT NULL DEFAULT '',
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_symbols (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  category TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {39, R"sql(
CREATE TABLE IF NOT EXISTS card_variants (
  tenant_id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  variant INTEGER NOT NULL,
  doc_json TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  draft_key TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, card_id, variant),
  FOREIGN KEY (tenant_id, card_id) REFERENCES cards (tenant_id, id) ON DELETE CASCADE
);
)sql"},
    {40, R"sql(
CREATE TABLE IF NOT EXISTS card_shares (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  token_hash TEXT NOT NULL,
  docs_json TEXT NOT NULL,
  values_json TEXT NOT NULL,
  recipient_name TEXT NOT NULL DEFAULT '',
  recipient_email TEXT NOT NULL DEFAULT '',
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  expires_at TEXT NOT NULL,
  revoked_at TEXT,
  changes_sent_at TEXT,
  released_at TEXT,
  released_variant INTEGER,
  released_by_name TEXT,
  sent_version INTEGER,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (token_hash),
  FOREIGN KEY (tenant_id, card_id) REFERENCES cards (tenant_id, id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS card_shares_by_card ON card_shares (tenant_id, card_id);
CREATE TABLE IF NOT EXISTS card_comments (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  share_id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  variant INTEGER,
  panel TEXT,
  x REAL,
  y REAL,
  text TEXT NOT NULL,
  author_name TEXT NOT NULL,
  created_at TEXT NOT NULL,
  done_at TEXT,
  done_by TEXT,
  PRIMARY KEY (tenant_id, id),
  FOREIGN KEY (tenant_id, share_id) REFERENCES card_shares (tenant_id, id) ON DELETE CASCADE,
  FOREIGN KEY (tenant_id, card_id) REFERENCES cards (tenant_id, id) ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS card_comments_by_share ON card_comments (tenant_id, share_id);
CREATE INDEX IF NOT EXISTS card_comments_by_card ON card_comments (tenant_id, card_id);
)sql"},
    {41, R"sql(
CREATE TABLE IF NOT EXISTS card_papers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  manufacturer TEXT NOT NULL DEFAULT '',
  article_no TEXT NOT NULL DEFAULT '',
  format_json TEXT NOT NULL,
  sheet_json TEXT NOT NULL,
  placements_json TEXT NOT NULL,
  motif_outside TEXT,
  motif_inside TEXT,
  areas_json TEXT NOT NULL DEFAULT '[]',
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_printers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  offset_x_mm REAL NOT NULL,
  offset_y_mm REAL NOT NULL,
  flip TEXT NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_newspapers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  location_id TEXT NOT NULL,
  email TEXT NOT NULL,
  column_mm REAL NOT NULL,
  gap_mm REAL NOT NULL,
  greyscale INTEGER NOT NULL,
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {42, R"sql(
CREATE TABLE IF NOT EXISTS card_photos (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  original_sha256 TEXT NOT NULL,
  touched_at TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, sha256)
);
)sql"},
    {43, R"sql(
SELECT 1;
)sql"},
    {44, R"sql(
SELECT 1;
)sql"},
    {45, R"sql(
CREATE TABLE IF NOT EXISTS whats_new_seen (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, user_id, definition_id)
);
)sql"},
    {46, R"sql(
SELECT 1;
)sql"},
    {47, R"sql(
CREATE TABLE IF NOT EXISTS staff_workweeks (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  valid_from TEXT NOT NULL,
  workdays TEXT NOT NULL,
  PRIMARY KEY (tenant_id, staff_id, valid_from)
);
)sql"},
    {48, R"sql(
SELECT 1;
)sql"},
    {49, R"sql(
SELECT 1;
)sql"},
    {50, R"sql(
CREATE TABLE IF NOT EXISTS appointments (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL DEFAULT '',
  type_key TEXT NOT NULL DEFAULT '',
  title TEXT NOT NULL DEFAULT '',
  at TEXT NOT NULL,
  minutes INTEGER NOT NULL,
  before INTEGER NOT NULL DEFAULT 0,
  after INTEGER NOT NULL DEFAULT 0,
  staff TEXT NOT NULL DEFAULT '[]',
  location_id TEXT,
  note TEXT NOT NULL DEFAULT '',
  created_by TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  removed_at TEXT,
  change_seq INTEGER NOT NULL DEFAULT 0,
  branch_id TEXT,
  company_id TEXT,
  rooms TEXT NOT NULL DEFAULT '[]',
  seats TEXT NOT NULL DEFAULT '[]',
  helpers INTEGER NOT NULL DEFAULT 0,
  video INTEGER NOT NULL DEFAULT 0,
  video_unplaced INTEGER NOT NULL DEFAULT 0,
  next_seat INTEGER NOT NULL DEFAULT 0,
  trip_key TEXT,
  trip_state TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS appointments_by_case ON appointments (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS appointments_by_at ON appointments (tenant_id, at);
CREATE INDEX IF NOT EXISTS appointments_by_change ON appointments (tenant_id, change_seq);
CREATE UNIQUE INDEX IF NOT EXISTS appointments_trip_key ON appointments (tenant_id, trip_key) WHERE trip_key IS NOT NULL;
CREATE TABLE IF NOT EXISTS appointment_types (
  tenant_id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  minutes INTEGER NOT NULL,
  before INTEGER NOT NULL DEFAULT 0,
  after INTEGER NOT NULL DEFAULT 0,
  color TEXT NOT NULL DEFAULT '',
  needs_case INTEGER NOT NULL DEFAULT 0,
  active INTEGER NOT NULL DEFAULT 1,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, key)
);
CREATE UNIQUE INDEX IF NOT EXISTS appointment_types_name ON appointment_types (tenant_id, name COLLATE NOCASE);
)sql"},
};

}  // namespace

std::span<const Migration> v001_050() { return kEntries; }

}  // namespace pelora::store::schema
