// Schema entries 1 to 2. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"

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
  year INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, year)
);
CREATE TABLE IF NOT EXISTS number_blocks (
  tenant_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  next INTEGER NOT NULL,
  last INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, year, first)
);
CREATE TABLE IF NOT EXISTS number_reservations (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  year INTEGER NOT NULL,
  first INTEGER NOT NULL,
  last INTEGER NOT NULL,
  reserved_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, year, first)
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
  definition_id TEXT NOT NULL,
  definition_version INTEGER NOT NULL,
  activated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id),
  FOREIGN KEY (tenant_id, definition_id, definition_version) REFERENCES workflow_definitions (tenant_id, id, version)
);
CREATE TABLE IF NOT EXISTS tasks (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  step_id TEXT NOT NULL,
  name TEXT NOT NULL,
  automation TEXT NOT NULL,
  status TEXT NOT NULL,
  idempotency_key TEXT NOT NULL,
  created_at TEXT NOT NULL,
  closed_at TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE TABLE IF NOT EXISTS staff (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  change_seq INTEGER NOT NULL DEFAULT 0,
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
  PRIMARY KEY (tenant_id, op_id),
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
CREATE TABLE IF NOT EXISTS cooling_rooms (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  branch_id TEXT NOT NULL,
  name TEXT NOT NULL,
  places INTEGER NOT NULL CHECK (places >= 1),
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS cooling_rooms_name ON cooling_rooms (tenant_id, branch_id, name COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS cooling_rooms_by_change ON cooling_rooms (tenant_id, change_seq);
)sql"},
};

}  // namespace

std::span<const Migration> v001_002() {
  return kEntries;
}

}  // namespace pelora::store::schema
