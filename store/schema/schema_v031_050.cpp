// Schema entries 31 to 50. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {31, R"sql(
CREATE TABLE IF NOT EXISTS cards (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  product TEXT NOT NULL,
  title TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'entwurf' CHECK (status IN ('entwurf', 'bei_familie', 'aenderungswunsch', 'freigegeben', 'gedruckt')),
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
  milestone TEXT NOT NULL CHECK (milestone IN ('gesendet', 'freigegeben', 'gedruckt')),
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
ALTER TABLE cooling_rooms ADD COLUMN tab TEXT;
)sql"},
    {33, R"sql(
ALTER TABLE tenant_profile ADD COLUMN free_days TEXT NOT NULL DEFAULT '[]';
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
-- A step's one responsible person becomes the first of its list; a step
-- nobody was chosen for keeps following its field.
ALTER TABLE case_step_states ADD COLUMN assignee_ids TEXT;
UPDATE case_step_states SET assignee_ids = json_array(assignee_id) WHERE assignee_id IS NOT NULL;
ALTER TABLE case_step_states DROP COLUMN assignee_id;
)sql"},
    {36, entry({R"sql(
ALTER TABLE task_types ADD COLUMN invoice_overdue_days INTEGER CHECK (invoice_overdue_days BETWEEN 0 AND 90);
)sql",
                R"sql(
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
-- Tasks about an invoice: the CHECK of subject_kind is widened by a rebuild.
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
  assignee_id TEXT,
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
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, idempotency_key),
  FOREIGN KEY (tenant_id, case_id) REFERENCES cases (tenant_id, id)
);
INSERT INTO tasks_new (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, assignee_id, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes)
  SELECT tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, closed_at, subject_kind, subject_id, type_key, rule_id, title, due_at, assignee_id, note, result, created_by, done_by, reminded_at, escalated_at, closed_by_rule, change_seq, delivery, delivery_note, appointment_at, appointment_minutes FROM tasks ORDER BY rowid;
DROP TABLE tasks;
ALTER TABLE tasks_new RENAME TO tasks;
CREATE INDEX IF NOT EXISTS tasks_by_case ON tasks (tenant_id, case_id, step_id, status);
CREATE INDEX IF NOT EXISTS tasks_by_status_due ON tasks (tenant_id, status, due_at);
CREATE INDEX IF NOT EXISTS tasks_by_subject ON tasks (tenant_id, subject_kind, subject_id, status);
)sql"})},
    {37, R"sql(
ALTER TABLE locations ADD COLUMN phones TEXT NOT NULL DEFAULT '[]';
ALTER TABLE locations ADD COLUMN emails TEXT NOT NULL DEFAULT '[]';
ALTER TABLE locations ADD COLUMN phone_note TEXT;
ALTER TABLE locations ADD COLUMN pickup_note TEXT;
-- The one phone number and e-mail address of a place become the first
-- entries of its lists, without a label.
UPDATE locations SET phones = json_array(json_object('value', phone)) WHERE phone IS NOT NULL AND phone != '';
UPDATE locations SET emails = json_array(json_object('value', email)) WHERE email IS NOT NULL AND email != '';
ALTER TABLE locations DROP COLUMN phone;
ALTER TABLE locations DROP COLUMN email;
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
  category TEXT NOT NULL CHECK (category IN ('sprueche', 'bibel', 'trost', 'dank', 'angaben')),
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
  variant INTEGER NOT NULL CHECK (variant BETWEEN 2 AND 3),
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
CREATE TABLE IF NOT EXISTS card_share_settings (
  tenant_id TEXT NOT NULL,
  subject TEXT,
  body TEXT,
  days INTEGER,
  logo_sha TEXT,
  updated_by TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id)
);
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
  flip TEXT NOT NULL CHECK (flip IN ('lange_kante', 'kurze_kante')),
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  company_ids TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_newspapers (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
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
    {43, entry({R"sql(
ALTER TABLE task_types ADD COLUMN subject TEXT NOT NULL DEFAULT 'case' CHECK (subject IN ('case', 'vehicle', 'invoice', 'none'));
)sql",
                "\n", stamped(R"sql(-- What a task type belongs to follows from the trigger it has; a type with
-- both keeps the invoice trigger. Invoice types carry no stored action.
UPDATE task_types SET subject = 'vehicle' WHERE tuev_days_before IS NOT NULL;
UPDATE task_types SET subject = 'invoice' WHERE invoice_overdue_days IS NOT NULL;
UPDATE task_types SET tuev_days_before = NULL WHERE subject = 'invoice' AND tuev_days_before IS NOT NULL;
UPDATE task_types SET action_json = NULL WHERE subject = 'invoice';
UPDATE task_types SET change_seq = (SELECT seq FROM step) WHERE (SELECT server FROM step) AND subject <> 'case';
)sql",
                              {"task_types"})})},
    {44, entry({"\n", stamped(seed_place_kinds({{"standesamt", "Standesamt"}}), {"location_kinds"})})},
    {45, R"sql(
CREATE TABLE IF NOT EXISTS whats_new_seen (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  definition_id TEXT NOT NULL,
  version INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, user_id, definition_id)
);
ALTER TABLE process_designs ADD COLUMN draft_standard_base INTEGER;
)sql"},
    {46, R"sql(
-- Values written so far were entered, not copied: they keep the default.
ALTER TABLE case_fields ADD COLUMN copied INTEGER NOT NULL DEFAULT 0;
)sql"},
    {47, entry({R"sql(
ALTER TABLE leave_entitlements ADD COLUMN carry_auto INTEGER NOT NULL DEFAULT 1;
)sql",
                R"sql(
ALTER TABLE absences ADD COLUMN half INTEGER NOT NULL DEFAULT 0;
)sql",
                R"sql(
CREATE TABLE IF NOT EXISTS staff_workweeks (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  valid_from TEXT NOT NULL,
  workdays TEXT NOT NULL,
  PRIMARY KEY (tenant_id, staff_id, valid_from)
);
)sql",
                stamped(R"sql(-- A carry-over entered before stays as it was set; a 0 becomes automatic.
UPDATE leave_entitlements SET carry_auto = 0 WHERE carry_over > 0;
-- Devices pull the approval chains once.
UPDATE staff SET change_seq = (SELECT seq FROM step)
  WHERE (SELECT server FROM step)
    AND CASE WHEN json_valid(approvers) THEN json_type(approvers) = 'array' AND json_array_length(approvers) > 0
             ELSE 0 END;
)sql",
                        {"staff"})})},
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
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS appointments_by_case ON appointments (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS appointments_by_at ON appointments (tenant_id, at);
CREATE TABLE IF NOT EXISTS appointment_types (
  tenant_id TEXT NOT NULL,
  key TEXT NOT NULL,
  name TEXT NOT NULL,
  minutes INTEGER NOT NULL,
  before INTEGER NOT NULL DEFAULT 0,
  after INTEGER NOT NULL DEFAULT 0,
  grp TEXT NOT NULL DEFAULT '',
  needs_case INTEGER NOT NULL DEFAULT 0,
  active INTEGER NOT NULL DEFAULT 1,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, key)
);
CREATE UNIQUE INDEX IF NOT EXISTS appointment_types_name ON appointment_types (tenant_id, name COLLATE NOCASE);
)sql"},
};

}  // namespace

std::span<const Migration> v031_050() {
  return kEntries;
}

}  // namespace pelora::store::schema
