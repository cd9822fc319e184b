// Schema entries 101 to 150. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {101, R"sql(
ALTER TABLE task_types ADD COLUMN stock_low INTEGER NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS product_categories (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  line_kind TEXT NOT NULL DEFAULT 'goods' CHECK (line_kind IN ('goods', 'service', 'outlay')),
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS product_categories_key ON product_categories (tenant_id, key);
CREATE UNIQUE INDEX IF NOT EXISTS product_categories_name ON product_categories (tenant_id, name COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS product_photos (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
CREATE TABLE IF NOT EXISTS stock_bookings (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('eingang', 'inventur', 'korrektur')),
  delta INTEGER NOT NULL,
  counted INTEGER,
  before_stock INTEGER NOT NULL,
  after_stock INTEGER NOT NULL,
  note TEXT NOT NULL DEFAULT '',
  user_id TEXT NOT NULL,
  user_name TEXT NOT NULL,
  at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS stock_bookings_by_product ON stock_bookings (tenant_id, product_id, at);
)sql"},
    {102, R"sql(
CREATE TABLE IF NOT EXISTS document_signatures (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  document_row_id TEXT NOT NULL,
  role TEXT NOT NULL,
  signer TEXT NOT NULL,
  png_sha256 TEXT NOT NULL,
  pdf_sha256 TEXT NOT NULL,
  signed_at TEXT NOT NULL,
  actor TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  device_name TEXT,
  device_time TEXT,
  op_id TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, document_row_id, role),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS document_signatures_by_case ON document_signatures (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS document_signatures_by_png ON document_signatures (tenant_id, png_sha256);
CREATE INDEX IF NOT EXISTS document_signatures_by_pdf ON document_signatures (tenant_id, pdf_sha256);
)sql"},
    {103, R"sql(
ALTER TABLE tenant_settings ADD COLUMN stock_ordering TEXT NOT NULL DEFAULT 'hinweis' CHECK (stock_ordering IN ('hinweis', 'vorschlag', 'automatisch'));
CREATE TABLE IF NOT EXISTS purchase_orders (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  number TEXT NOT NULL,
  supplier_id TEXT,
  status TEXT NOT NULL DEFAULT 'offen' CHECK (status IN ('offen', 'bestellt', 'geliefert', 'storniert')),
  note TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  created_by_name TEXT NOT NULL,
  sent_at TEXT,
  sent_to TEXT,
  sent_by_name TEXT,
  delivered_at TEXT,
  delivered_by_name TEXT,
  send_error TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, number)
);
CREATE TABLE IF NOT EXISTS purchase_order_lines (
  tenant_id TEXT NOT NULL,
  order_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  name TEXT NOT NULL,
  supplier_article TEXT NOT NULL DEFAULT '',
  quantity INTEGER NOT NULL CHECK (quantity > 0),
  delivered_quantity INTEGER,
  PRIMARY KEY (tenant_id, order_id, position)
);
CREATE INDEX IF NOT EXISTS purchase_order_lines_by_product ON purchase_order_lines (tenant_id, product_id);
)sql"},
    {104, R"sql(
ALTER TABLE activity_log ADD COLUMN hash TEXT;
)sql"},
    {106, R"sql(
SELECT 1;
)sql"},
    {107, R"sql(
SELECT 1;
)sql"},
    {109, R"sql(
SELECT 1;
)sql"},
    {110, entry({R"sql(
CREATE TABLE IF NOT EXISTS inbound_mails (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  received_at TEXT NOT NULL,
  from_address TEXT NOT NULL,
  from_name TEXT NOT NULL,
  to_address TEXT NOT NULL,
  subject TEXT NOT NULL,
  body TEXT NOT NULL,
  files TEXT NOT NULL,
  case_id TEXT,
  suggested_case_id TEXT,
  status TEXT NOT NULL,
  note TEXT,
  seen_at TEXT,
  assigned_by TEXT,
  assigned_at TEXT,
  discarded_at TEXT,
  suggestions TEXT NOT NULL DEFAULT '[]',
  sender_verified INTEGER NOT NULL DEFAULT 0,
  auto_reply INTEGER NOT NULL DEFAULT 0,
  message_id TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS inbound_mails_by_status ON inbound_mails (tenant_id, status, received_at);
CREATE INDEX IF NOT EXISTS inbound_mails_by_case ON inbound_mails (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS inbound_mails_by_message_id ON inbound_mails (tenant_id, to_address, message_id) WHERE message_id != '';
)sql",
                 role_area_level("posteingang", "bearbeiten", "faelle", {{"bearbeiten", "bearbeiten"}})})},
    {111, R"sql(
SELECT 1;
)sql"},
    {112, R"sql(
CREATE TABLE IF NOT EXISTS card_sends (
  tenant_id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  token TEXT NOT NULL,
  since INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, card_id)
);
)sql"},
    {113, R"sql(
CREATE TABLE IF NOT EXISTS travel_no_routes (
  tenant_id TEXT NOT NULL,
  from_key TEXT NOT NULL,
  to_key TEXT NOT NULL,
  asked_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, from_key, to_key)
);
)sql"},
    {114, entry({R"sql(
CREATE TABLE IF NOT EXISTS purged_cases (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  number TEXT,
  purged_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS purged_cases_by_number ON purged_cases (tenant_id, number);
)sql",
                 rebuild_sync_tombstones("case"), rebuild_sync_tombstones("task_series")})},
    {115, entry({"\n",
                 role_area_level("auswertungen", "sehen", "rechnungen",
                                 {{"sehen", "sehen"}, {"bearbeiten", "sehen"}, {"einrichten", "sehen"}}),
                 role_area_reach("auswertungen", "rechnungen")})},
    {116, entry({"\n", role_area_level("lager", "bearbeiten", "stammdaten",
                                      {{"sehen", "sehen"}, {"bearbeiten", "bearbeiten"}})})},
    {117, R"sql(
SELECT 1;
)sql"},
    {118, R"sql(
CREATE TABLE IF NOT EXISTS mail_snippets (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  subject TEXT NOT NULL DEFAULT '',
  body TEXT NOT NULL DEFAULT '',
  position INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {119, R"sql(
CREATE TABLE IF NOT EXISTS payers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  kind TEXT NOT NULL DEFAULT 'sonstiger' CHECK (kind IN ('treuhand', 'sterbegeldversicherung', 'ordnungsamt', 'sozialamt', 'sonstiger')),
  name TEXT NOT NULL,
  clerk TEXT NOT NULL DEFAULT '',
  salutation TEXT NOT NULL DEFAULT '',
  address_extra TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  e_invoice INTEGER NOT NULL DEFAULT 0,
  buyer_reference TEXT NOT NULL DEFAULT '',
  note TEXT NOT NULL DEFAULT '',
  company_ids TEXT NOT NULL DEFAULT '[]',
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS payers_name ON payers (tenant_id, name COLLATE NOCASE);
CREATE TABLE IF NOT EXISTS case_payers (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  payer_id TEXT,
  reference TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL DEFAULT '',
  change_seq INTEGER NOT NULL DEFAULT 0,
  other_recipient TEXT NOT NULL DEFAULT '',
  delivery TEXT NOT NULL DEFAULT 'email' CHECK (delivery IN ('email', 'post')),
  PRIMARY KEY (tenant_id, case_id)
);
CREATE INDEX IF NOT EXISTS case_payers_by_change ON case_payers (tenant_id, change_seq);
)sql"},
    {120, R"sql(
CREATE TABLE IF NOT EXISTS invoice_deductions (
  tenant_id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  position INTEGER NOT NULL,
  deposit_id TEXT NOT NULL,
  deposit_number TEXT NOT NULL,
  deposit_issued_at TEXT NOT NULL,
  totals_json TEXT NOT NULL,
  gross_cents INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, invoice_id, position)
);
CREATE INDEX IF NOT EXISTS invoice_deductions_by_deposit ON invoice_deductions (tenant_id, deposit_id);
)sql"},
    {121, R"sql(
CREATE TABLE IF NOT EXISTS own_field_sets (
  tenant_id TEXT NOT NULL,
  entity TEXT NOT NULL CHECK (entity IN ('vehicle', 'staff', 'supplier', 'room')),
  fields TEXT NOT NULL DEFAULT '[]',
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, entity)
);
CREATE TABLE IF NOT EXISTS own_field_values (
  tenant_id TEXT NOT NULL,
  entity TEXT NOT NULL CHECK (entity IN ('vehicle', 'staff', 'supplier', 'room')),
  record_id TEXT NOT NULL,
  field_values TEXT NOT NULL DEFAULT '{}',
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, entity, record_id)
);
CREATE INDEX IF NOT EXISTS own_field_values_change ON own_field_values (tenant_id, change_seq);
)sql"},
    {122, R"sql(
CREATE TABLE IF NOT EXISTS task_series (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  title TEXT NOT NULL,
  type_key TEXT,
  assignee_id TEXT,
  location_id TEXT,
  note TEXT,
  subject_kind TEXT NOT NULL DEFAULT 'none' CHECK (subject_kind IN ('none', 'vehicle')),
  subject_id TEXT,
  rhythm TEXT NOT NULL CHECK (rhythm IN ('daily', 'weekly', 'monthly')),
  first_due TEXT NOT NULL,
  until_date TEXT,
  next_when TEXT NOT NULL CHECK (next_when IN ('done', 'due')),
  active INTEGER NOT NULL DEFAULT 1,
  created_by TEXT,
  created_at TEXT NOT NULL,
  branch_id TEXT,
  company_id TEXT,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {123, R"sql(
CREATE TABLE IF NOT EXISTS customer_debtors (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  customer_id TEXT NOT NULL,
  number INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, company_id, customer_id)
);
CREATE UNIQUE INDEX IF NOT EXISTS customer_debtors_number ON customer_debtors (tenant_id, company_id, number);
)sql"},
    {124, R"sql(
SELECT 1;
)sql"},
    {125, entry({R"sql(
CREATE TABLE IF NOT EXISTS provisions (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  number TEXT NOT NULL,
  company_id TEXT NOT NULL,
  branch_id TEXT NOT NULL,
  status TEXT NOT NULL,
  data TEXT NOT NULL,
  signed_on TEXT,
  signed_data TEXT,
  signed_by TEXT,
  case_id TEXT,
  converted_at TEXT,
  cancelled_on TEXT,
  cancel_reason TEXT,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  version INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS provisions_by_number ON provisions (tenant_id, company_id, number);
CREATE TABLE IF NOT EXISTS provision_files (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  provision_id TEXT NOT NULL,
  art TEXT NOT NULL,
  name TEXT NOT NULL,
  mime TEXT NOT NULL,
  size INTEGER NOT NULL,
  bytes BLOB NOT NULL,
  thumb BLOB,
  added_at TEXT NOT NULL,
  added_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS provision_files_by_provision ON provision_files (tenant_id, provision_id);
)sql",
                 role_area_level("vorsorge", "bearbeiten")})},
    {126, R"sql(
CREATE TABLE IF NOT EXISTS staff_notifications (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  text TEXT NOT NULL,
  link TEXT NOT NULL DEFAULT '',
  created_at TEXT NOT NULL,
  read_at TEXT,
  mail TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS staff_notifications_by_user ON staff_notifications (tenant_id, user_id, created_at);
CREATE TABLE IF NOT EXISTS notification_marks (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  seen_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id, key)
);
CREATE TABLE IF NOT EXISTS notification_settings (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  settings TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id)
);
CREATE TABLE IF NOT EXISTS notification_runs (
  tenant_id TEXT PRIMARY KEY,
  first_at TEXT NOT NULL
);
)sql"},
    {127, R"sql(
-- Several processes: the definition active so far is the main process's.
CREATE TABLE IF NOT EXISTS active_definition_new (
  tenant_id TEXT NOT NULL,
  process TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  definition_version INTEGER NOT NULL,
  activated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, process),
  FOREIGN KEY (tenant_id, definition_id, definition_version) REFERENCES workflow_definitions (tenant_id, id, version)
);
INSERT INTO active_definition_new (tenant_id, process, definition_id, definition_version, activated_at, change_seq)
  SELECT tenant_id, 'sterbefall', definition_id, definition_version, activated_at, change_seq FROM active_definition ORDER BY rowid;
DROP TABLE active_definition;
ALTER TABLE active_definition_new RENAME TO active_definition;
)sql"},
    {128, R"sql(
ALTER TABLE staff_notifications ADD COLUMN sms TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS sms_sender (
  tenant_id TEXT PRIMARY KEY,
  sender TEXT NOT NULL
);
)sql"},
    {129, R"sql(
CREATE TABLE IF NOT EXISTS family_message_settings (
  tenant_id TEXT PRIMARY KEY,
  settings TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS family_message_marks (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL DEFAULT '',
  changed_at TEXT NOT NULL,
  seen_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id, key)
);
CREATE TABLE IF NOT EXISTS family_message_runs (
  tenant_id TEXT PRIMARY KEY,
  last_at TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS family_message_optouts (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  at TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id)
);
CREATE TABLE IF NOT EXISTS family_messages (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  kind TEXT NOT NULL,
  termin TEXT NOT NULL,
  vars TEXT NOT NULL,
  created_at TEXT NOT NULL,
  mail TEXT NOT NULL DEFAULT '',
  sms TEXT NOT NULL DEFAULT '',
  mail_to TEXT NOT NULL DEFAULT '',
  sms_to TEXT NOT NULL DEFAULT '',
  sent_at TEXT,
  whatsapp TEXT NOT NULL DEFAULT '',
  whatsapp_to TEXT NOT NULL DEFAULT '',
  mail_tries INTEGER NOT NULL DEFAULT 0,
  mail_retry_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS family_messages_by_case ON family_messages (tenant_id, case_id, created_at);
)sql"},
    {130, R"sql(
-- A draft per process: the draft so far is the main process's.
CREATE TABLE IF NOT EXISTS process_designs_new (
  tenant_id TEXT NOT NULL,
  process TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  standard_base INTEGER NOT NULL,
  base_version INTEGER NOT NULL,
  draft_json TEXT,
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  draft_standard_base INTEGER,
  PRIMARY KEY (tenant_id, process)
);
INSERT INTO process_designs_new (tenant_id, process, definition_id, standard_base, base_version, draft_json, updated_at, updated_by, draft_standard_base)
  SELECT tenant_id, 'sterbefall', definition_id, standard_base, base_version, draft_json, updated_at, updated_by, draft_standard_base FROM process_designs ORDER BY rowid;
DROP TABLE process_designs;
ALTER TABLE process_designs_new RENAME TO process_designs;
)sql"},
    {131, R"sql(
ALTER TABLE staff_notifications ADD COLUMN push TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS push_devices (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  platform TEXT NOT NULL,
  token TEXT NOT NULL DEFAULT '',
  apns_token TEXT NOT NULL DEFAULT '',
  sandbox INTEGER NOT NULL DEFAULT 0,
  device_name TEXT NOT NULL DEFAULT '',
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, device_id, user_id)
);
CREATE INDEX IF NOT EXISTS push_devices_by_user ON push_devices (tenant_id, user_id);
)sql"},
    {132, R"sql(
-- The one assignee of a task becomes the first of its list.
ALTER TABLE tasks ADD COLUMN assignee_ids TEXT NOT NULL DEFAULT '[]';
UPDATE tasks SET assignee_ids = json_array(assignee_id) WHERE assignee_id IS NOT NULL;
ALTER TABLE tasks DROP COLUMN assignee_id;
)sql"},
    {133, R"sql(
SELECT 1;
)sql"},
    {134, R"sql(
CREATE TABLE IF NOT EXISTS choice_values (
  tenant_id TEXT NOT NULL,
  field TEXT NOT NULL,
  key TEXT NOT NULL,
  label TEXT NOT NULL,
  removed INTEGER NOT NULL DEFAULT 0,
  added_by TEXT NOT NULL DEFAULT '',
  added_at TEXT NOT NULL DEFAULT '',
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, field, key)
);
)sql"},
    {135, R"sql(
SELECT 1;
)sql"},
    {136, R"sql(
SELECT 1;
)sql"},
    {137, R"sql(
CREATE TABLE IF NOT EXISTS sealed_items (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  kind TEXT NOT NULL,
  owner_id TEXT NOT NULL,
  sealed BLOB NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {138, R"sql(
ALTER TABLE staff_notifications ADD COLUMN whatsapp TEXT NOT NULL DEFAULT '';
CREATE TABLE IF NOT EXISTS family_whatsapp_consents (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  at TEXT NOT NULL,
  actor_name TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id)
);
)sql"},
    {139, R"sql(
ALTER TABLE staff ADD COLUMN phone TEXT NOT NULL DEFAULT '';
ALTER TABLE staff ADD COLUMN email TEXT NOT NULL DEFAULT '';
)sql"},
    {140, entry({"\n", stamped(append_features({{{"krankenhaus", "pflegeheim"},
                                                 "anfrage-per-e-mail-noetig",
                                                 "Anfrage per E-Mail nötig",
                                                 "yes_no"}}),
                               {"location_kinds"})})},
    {141, R"sql(
ALTER TABLE rooms ADD COLUMN after_coffining TEXT;
)sql"},
    {142, R"sql(
-- Whoever an invoice of a case goes to may be a payer: homes, guardianship
-- associations, estate curators and companies join the kinds.
CREATE TABLE IF NOT EXISTS payers_new (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  kind TEXT NOT NULL DEFAULT 'sonstiger' CHECK (kind IN ('treuhand', 'sterbegeldversicherung', 'ordnungsamt', 'sozialamt', 'heim', 'betreuungsverein', 'nachlasspfleger', 'firma', 'sonstiger')),
  name TEXT NOT NULL,
  clerk TEXT NOT NULL DEFAULT '',
  salutation TEXT NOT NULL DEFAULT '',
  address_extra TEXT NOT NULL DEFAULT '',
  street TEXT NOT NULL DEFAULT '',
  postcode TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  e_invoice INTEGER NOT NULL DEFAULT 0,
  buyer_reference TEXT NOT NULL DEFAULT '',
  note TEXT NOT NULL DEFAULT '',
  company_ids TEXT NOT NULL DEFAULT '[]',
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
INSERT INTO payers_new (tenant_id, id, kind, name, clerk, salutation, address_extra, street, postcode, city, country, phone, email, e_invoice, buyer_reference, note, company_ids, active, created_at, updated_at, change_seq)
  SELECT tenant_id, id, kind, name, clerk, salutation, address_extra, street, postcode, city, country, phone, email, e_invoice, buyer_reference, note, company_ids, active, created_at, updated_at, change_seq FROM payers ORDER BY rowid;
DROP TABLE payers;
ALTER TABLE payers_new RENAME TO payers;
CREATE UNIQUE INDEX IF NOT EXISTS payers_name ON payers (tenant_id, name COLLATE NOCASE);
CREATE TRIGGER IF NOT EXISTS invoices_frozen_declined BEFORE UPDATE OF customer_update_declined ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND OLD.status != 'draft' AND NEW.customer_update_declined IS NOT OLD.customer_update_declined
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
)sql"},
    {143, R"sql(
CREATE TABLE IF NOT EXISTS mail_zusagen_auto (
  tenant_id TEXT PRIMARY KEY
);
)sql"},
    {144, entry({R"sql(
ALTER TABLE grave_kinds ADD COLUMN funeral_kind TEXT;
)sql",
                "\n", stamped(append_features(
                                   {{{"krematorium"}, "amtsarzt-noetig", "Amtsarzt nötig", "yes_no"},
                                    {{"friedhof"}, "aushang", "Aushang", "choice", R"(["wir","Stadt","kein"])"}}) +
                                   R"sql(-- Urn graves are for cremations, in the catalogue and at the places.
UPDATE grave_kinds SET funeral_kind = 'feuer', change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND funeral_kind IS NULL
    AND (instr(key, 'urne') > 0 OR instr(lower(name), 'urne') > 0);
UPDATE locations
  SET grave_kinds = (SELECT json_group_array(
                              CASE WHEN e.type = 'object'
                                        AND EXISTS (SELECT 1 FROM grave_kinds g
                                                    WHERE g.tenant_id = locations.tenant_id
                                                      AND g.key = json_extract(locations.grave_kinds, e.fullkey || '.key')
                                                      AND g.funeral_kind = 'feuer')
                                   THEN json_set(e.value, '$.funeral_kind', 'feuer')
                                   ELSE e.value END)
                     FROM json_each(locations.grave_kinds) e),
      change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step)
    AND CASE WHEN json_valid(grave_kinds)
             THEN json_type(grave_kinds) = 'array'
                  AND EXISTS (SELECT 1 FROM json_each(locations.grave_kinds) e, grave_kinds g
                              WHERE e.type = 'object' AND g.tenant_id = locations.tenant_id
                                AND g.key = json_extract(locations.grave_kinds, e.fullkey || '.key')
                                AND g.funeral_kind = 'feuer'
                                AND json_extract(locations.grave_kinds, e.fullkey || '.funeral_kind') IS NOT 'feuer')
             ELSE 0 END;
)sql",
                               {"location_kinds", "grave_kinds", "locations"})})},
    {145, R"sql(
ALTER TABLE locations ADD COLUMN areas TEXT NOT NULL DEFAULT '[]';
)sql"},
    {146, R"sql(
ALTER TABLE tenant_settings ADD COLUMN ceremony_window TEXT NOT NULL DEFAULT '09:00-17:00';
ALTER TABLE locations ADD COLUMN cemetery_rules TEXT NOT NULL DEFAULT '{}';
ALTER TABLE locations ADD COLUMN ceremony_rules TEXT NOT NULL DEFAULT '{}';
UPDATE meta SET value = '0'
 WHERE key = 'sync_cursor' AND (SELECT value FROM meta WHERE key = 'role') = 'device';
)sql"},
    {147, R"sql(
SELECT 1;
)sql"},
    {148, R"sql(
CREATE TABLE IF NOT EXISTS refused_ops (
  tenant_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  op_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  op_json TEXT NOT NULL,
  reason TEXT NOT NULL,
  failed INTEGER NOT NULL DEFAULT 0,
  refused_at TEXT NOT NULL,
  reapplied_at TEXT,
  PRIMARY KEY (tenant_id, device_id, op_id)
);
-- An operation's id is unique on its device only.
CREATE TABLE IF NOT EXISTS sync_ops_new (
  tenant_id TEXT NOT NULL,
  op_id TEXT NOT NULL,
  device_id TEXT NOT NULL,
  device_seq INTEGER NOT NULL,
  result_json TEXT NOT NULL,
  applied_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, device_id, op_id),
  UNIQUE (tenant_id, device_id, device_seq)
);
INSERT INTO sync_ops_new (tenant_id, op_id, device_id, device_seq, result_json, applied_at)
  SELECT tenant_id, op_id, device_id, device_seq, result_json, applied_at FROM sync_ops ORDER BY rowid;
DROP TABLE sync_ops;
ALTER TABLE sync_ops_new RENAME TO sync_ops;
)sql"},
    {149, entry({R"sql(
CREATE TABLE IF NOT EXISTS online_planner (
  tenant_id TEXT PRIMARY KEY,
  enabled INTEGER NOT NULL DEFAULT 0,
  intro TEXT NOT NULL DEFAULT '',
  privacy_note TEXT NOT NULL DEFAULT '',
  show_prices INTEGER NOT NULL DEFAULT 0,
  branch_id TEXT NOT NULL DEFAULT '',
  category_ids TEXT NOT NULL DEFAULT '[]',
  hidden_product_ids TEXT NOT NULL DEFAULT '[]'
);
CREATE TABLE IF NOT EXISTS enquiries (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  branch_id TEXT NOT NULL,
  status TEXT NOT NULL,
  funeral_kind TEXT NOT NULL,
  name TEXT NOT NULL,
  phone TEXT NOT NULL,
  email TEXT NOT NULL,
  email_key TEXT NOT NULL,
  message TEXT NOT NULL,
  lines TEXT NOT NULL,
  consent_text TEXT NOT NULL,
  created_at TEXT NOT NULL,
  case_id TEXT,
  offer_id TEXT,
  closed_at TEXT,
  closed_by TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS enquiries_by_time ON enquiries (tenant_id, created_at);
CREATE INDEX IF NOT EXISTS enquiries_by_case ON enquiries (tenant_id, case_id);
)sql",
                 role_area_level("online_planner", "einrichten")})},
    {150, entry({R"sql(
CREATE TABLE IF NOT EXISTS parish_offices (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  confession TEXT NOT NULL DEFAULT '',
  email TEXT,
  phone TEXT,
  note TEXT,
  towns TEXT NOT NULL DEFAULT '[]',
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  address TEXT,
  fax TEXT,
  website TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS clergy (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  email TEXT,
  phone TEXT,
  note TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  salutation TEXT NOT NULL DEFAULT '',
  title TEXT,
  address TEXT,
  mobile TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS parish_office_clergy (
  tenant_id TEXT NOT NULL,
  office_id TEXT NOT NULL,
  clergy_id TEXT NOT NULL,
  in_distribution INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (tenant_id, office_id, clergy_id)
);
)sql",
                 stamped(R"sql(-- The built-in church kind is a place of ceremony only: "Kirche/Pfarramt"
-- becomes "Kirche" where the tenant kept the name and no other kind has it.
UPDATE location_kinds SET name = 'Kirche', change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step) AND key = 'kirche' AND name = 'Kirche/Pfarramt'
    AND NOT EXISTS (SELECT 1 FROM location_kinds o
                    WHERE o.tenant_id = location_kinds.tenant_id AND o.id <> location_kinds.id
                      AND o.name = 'Kirche' COLLATE NOCASE);
)sql",
                         {"location_kinds"})})},
};

}  // namespace

std::span<const Migration> v101_150() {
  return kEntries;
}

}  // namespace pelora::store::schema
