// Schema entries 181 to 210. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {181, entry({R"sql(
CREATE TABLE IF NOT EXISTS memorial_settings (
  tenant_id TEXT PRIMARY KEY,
  enabled INTEGER NOT NULL DEFAULT 0,
  intro TEXT NOT NULL DEFAULT '',
  privacy_note TEXT NOT NULL DEFAULT '',
  months INTEGER NOT NULL DEFAULT 12,
  family_approves INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS memorials (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  slug TEXT NOT NULL,
  status TEXT NOT NULL,
  name TEXT NOT NULL,
  born TEXT NOT NULL DEFAULT '',
  died TEXT NOT NULL DEFAULT '',
  text TEXT NOT NULL DEFAULT '',
  donation TEXT NOT NULL DEFAULT '',
  events TEXT NOT NULL DEFAULT '[]',
  photo BLOB,
  photo_sha256 TEXT,
  indexable INTEGER NOT NULL DEFAULT 0,
  consent_by TEXT,
  consent_at TEXT,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  updated_by TEXT NOT NULL,
  published_at TEXT,
  expires_at TEXT,
  offline_at TEXT,
  delete_at TEXT,
  notified_on TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, slug),
  UNIQUE (tenant_id, case_id)
);
CREATE INDEX IF NOT EXISTS memorials_by_photo ON memorials (tenant_id, photo_sha256);
CREATE TABLE IF NOT EXISTS memorial_entries (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  memorial_id TEXT NOT NULL,
  name TEXT NOT NULL,
  text TEXT NOT NULL,
  candle INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL,
  created_at TEXT NOT NULL,
  decided_at TEXT,
  decided_by TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS memorial_entries_by_page ON memorial_entries (tenant_id, memorial_id, created_at);
CREATE TABLE IF NOT EXISTS memorial_links (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  memorial_id TEXT NOT NULL,
  token_sha256 TEXT NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  revoked_at TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, token_sha256)
);
)sql",
                 role_area_level("memorial", "einrichten"), role_area_reach("memorial")})},
    {182, R"sql(
CREATE TABLE IF NOT EXISTS family_links (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  token_hash TEXT NOT NULL UNIQUE,
  token TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  email TEXT NOT NULL DEFAULT '',
  mobile TEXT NOT NULL DEFAULT '',
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  revoked_at TEXT,
  ended_at TEXT,
  last_opened_at TEXT,
  sent_at TEXT,
  sent_via TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS family_links_by_case ON family_links (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS family_questions (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  link_id TEXT,
  text TEXT NOT NULL,
  asked_by TEXT NOT NULL,
  asked_at TEXT NOT NULL,
  answer TEXT,
  answered_at TEXT,
  answered_link_id TEXT,
  withdrawn_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS family_questions_by_case ON family_questions (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS family_link_settings (
  tenant_id TEXT NOT NULL PRIMARY KEY,
  intro TEXT NOT NULL DEFAULT '',
  mail_subject TEXT NOT NULL DEFAULT '',
  mail_body TEXT NOT NULL DEFAULT '',
  sms_body TEXT NOT NULL DEFAULT '',
  sections TEXT NOT NULL DEFAULT '{}',
  documents TEXT NOT NULL DEFAULT ''
);
)sql"},
    {183, R"sql(
CREATE TABLE IF NOT EXISTS family_documents (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  label TEXT NOT NULL,
  art TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'requested' CHECK (state IN ('requested', 'uploaded', 'checked', 'redo')),
  reason TEXT NOT NULL DEFAULT '',
  requested_by TEXT NOT NULL,
  requested_at TEXT NOT NULL,
  uploaded_at TEXT,
  checked_by TEXT,
  checked_at TEXT,
  files TEXT NOT NULL DEFAULT '[]',
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS family_documents_by_case ON family_documents (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS family_answers (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  field TEXT NOT NULL,
  value TEXT NOT NULL,
  saved_at TEXT NOT NULL,
  submitted_at TEXT,
  link_id TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id, field)
);
CREATE TABLE IF NOT EXISTS family_forms (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  reopened_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id)
);
)sql"},
    {184, R"sql(
CREATE TABLE IF NOT EXISTS family_signature_requests (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  document_row_id TEXT NOT NULL,
  role TEXT NOT NULL,
  requested_by TEXT NOT NULL,
  requested_at TEXT NOT NULL,
  signed_at TEXT,
  ended_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS family_signature_requests_by_case ON family_signature_requests (tenant_id, case_id);
)sql"},
    {185, R"sql(
ALTER TABLE id_card_ai_on RENAME TO id_card_reading_on;
)sql"},
    {186, R"sql(
SELECT 1;
)sql"},
    {187, R"sql(
CREATE TABLE IF NOT EXISTS cash_tills (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  branch_id TEXT NOT NULL,
  currency TEXT NOT NULL,
  opened_at TEXT NOT NULL,
  opened_by TEXT NOT NULL,
  account TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, branch_id)
);
CREATE TABLE IF NOT EXISTS cash_entries (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  till_id TEXT NOT NULL,
  number INTEGER NOT NULL,
  booked_on TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('opening', 'income', 'expense', 'storno', 'difference')),
  amount_cents INTEGER NOT NULL,
  vat_rate_bp INTEGER NOT NULL DEFAULT 0,
  category TEXT NOT NULL,
  account TEXT NOT NULL DEFAULT '',
  text TEXT NOT NULL,
  case_id TEXT,
  invoice_id TEXT,
  payment_id TEXT,
  cancels TEXT,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, till_id, number)
);
CREATE UNIQUE INDEX IF NOT EXISTS cash_entries_cancelled ON cash_entries (tenant_id, cancels) WHERE cancels IS NOT NULL;
CREATE INDEX IF NOT EXISTS cash_entries_payment ON cash_entries (tenant_id, payment_id) WHERE payment_id IS NOT NULL;
CREATE TABLE IF NOT EXISTS cash_receipts (
  tenant_id TEXT NOT NULL,
  entry_id TEXT NOT NULL,
  mime TEXT NOT NULL,
  bytes BLOB NOT NULL,
  added_at TEXT NOT NULL,
  added_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, entry_id)
);
CREATE TABLE IF NOT EXISTS cash_counts (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  till_id TEXT NOT NULL,
  counted_on TEXT NOT NULL,
  counted_cents INTEGER NOT NULL,
  expected_cents INTEGER NOT NULL,
  pieces TEXT NOT NULL,
  entry_id TEXT,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE TRIGGER IF NOT EXISTS cash_entries_frozen_update BEFORE UPDATE ON cash_entries
BEGIN
  SELECT RAISE(ABORT, 'cash entry is frozen');
END;
CREATE TRIGGER IF NOT EXISTS cash_entries_frozen_delete BEFORE DELETE ON cash_entries
BEGIN
  SELECT RAISE(ABORT, 'cash entry is frozen');
END;
CREATE TRIGGER IF NOT EXISTS cash_receipts_frozen_update BEFORE UPDATE ON cash_receipts
BEGIN
  SELECT RAISE(ABORT, 'cash receipt is frozen');
END;
CREATE TRIGGER IF NOT EXISTS cash_receipts_frozen_delete BEFORE DELETE ON cash_receipts
BEGIN
  SELECT RAISE(ABORT, 'cash receipt is frozen');
END;
CREATE TRIGGER IF NOT EXISTS cash_counts_frozen_update BEFORE UPDATE ON cash_counts
BEGIN
  SELECT RAISE(ABORT, 'cash count is frozen');
END;
CREATE TRIGGER IF NOT EXISTS cash_counts_frozen_delete BEFORE DELETE ON cash_counts
BEGIN
  SELECT RAISE(ABORT, 'cash count is frozen');
END;
)sql"},
    {188, R"sql(
SELECT 1;
)sql"},
    {189, entry({R"sql(
ALTER TABLE staff ADD COLUMN helper INTEGER NOT NULL DEFAULT 0;
)sql",
                 seed_role_templates("SELECT DISTINCT tenant_id FROM roles", {{"aushilfe", "Aushilfe", "{}"}})})},
    {190, R"sql(
CREATE TABLE IF NOT EXISTS card_print_shops (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  email TEXT NOT NULL,
  delivery_days INTEGER NOT NULL,
  papers_json TEXT NOT NULL DEFAULT '[]',
  prices_json TEXT NOT NULL DEFAULT '[]',
  is_default INTEGER NOT NULL DEFAULT 0,
  company_ids TEXT NOT NULL DEFAULT '[]',
  created_by TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS card_print_orders (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  card_id TEXT NOT NULL,
  card_title TEXT NOT NULL,
  shop_id TEXT NOT NULL,
  shop_name TEXT NOT NULL,
  email TEXT NOT NULL,
  quantity INTEGER NOT NULL,
  paper TEXT NOT NULL,
  address TEXT NOT NULL,
  delivery_on TEXT NOT NULL,
  price_cents INTEGER,
  note TEXT NOT NULL DEFAULT '',
  attachment_id TEXT,
  task_id TEXT,
  ordered_by TEXT NOT NULL,
  ordered_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS card_print_orders_case ON card_print_orders (tenant_id, case_id);
)sql"},
    {191, R"sql(
CREATE TABLE IF NOT EXISTS accounting_connections (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  provider TEXT NOT NULL CHECK (provider IN ('lexware', 'sevdesk')),
  api_key TEXT NOT NULL,
  since TEXT NOT NULL,
  connected_at TEXT NOT NULL,
  connected_by TEXT NOT NULL,
  checked_at TEXT,
  check_error TEXT,
  account_name TEXT NOT NULL DEFAULT '',
  remote_ref TEXT NOT NULL DEFAULT '{}',
  polled_at INTEGER,
  PRIMARY KEY (tenant_id, company_id)
);
CREATE TABLE IF NOT EXISTS accounting_contacts (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  provider TEXT NOT NULL,
  customer_key TEXT NOT NULL,
  remote_id TEXT NOT NULL,
  PRIMARY KEY (tenant_id, company_id, provider, customer_key)
);
CREATE TABLE IF NOT EXISTS accounting_vouchers (
  tenant_id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  provider TEXT NOT NULL,
  state TEXT NOT NULL CHECK (state IN ('wartet', 'übertragen', 'fehler')),
  remote_id TEXT,
  file_done INTEGER NOT NULL DEFAULT 0,
  error TEXT NOT NULL DEFAULT '',
  tries INTEGER NOT NULL DEFAULT 0,
  next_try_at INTEGER NOT NULL DEFAULT 0,
  sent_at TEXT,
  remote_paid_cents INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, invoice_id)
);
CREATE TABLE IF NOT EXISTS accounting_payments (
  tenant_id TEXT NOT NULL,
  payment_id TEXT NOT NULL,
  invoice_id TEXT NOT NULL,
  origin TEXT NOT NULL CHECK (origin IN ('pelora', 'buchhaltung')),
  state TEXT NOT NULL CHECK (state IN ('wartet', 'übertragen', 'fehler')),
  error TEXT NOT NULL DEFAULT '',
  tries INTEGER NOT NULL DEFAULT 0,
  next_try_at INTEGER NOT NULL DEFAULT 0,
  sent_at TEXT,
  PRIMARY KEY (tenant_id, payment_id)
);
)sql"},
    {193, R"sql(
CREATE TABLE IF NOT EXISTS outside_busy (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  blocks TEXT NOT NULL DEFAULT '[]',
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, staff_id)
);
CREATE TABLE IF NOT EXISTS staff_calendar_links (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  provider TEXT NOT NULL CHECK (provider IN ('google', 'microsoft')),
  email TEXT NOT NULL,
  refresh_token TEXT NOT NULL,
  access_token TEXT NOT NULL DEFAULT '',
  access_expires_at INTEGER NOT NULL DEFAULT 0,
  calendar_id TEXT NOT NULL DEFAULT '',
  state TEXT NOT NULL DEFAULT 'ok' CHECK (state IN ('ok', 'reconnect')),
  error TEXT NOT NULL DEFAULT '',
  connected_at INTEGER NOT NULL,
  synced_at INTEGER,
  busy_read_at INTEGER,
  next_sync_at INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, user_id)
);
CREATE TABLE IF NOT EXISTS staff_calendar_events (
  tenant_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  uid TEXT NOT NULL,
  remote_id TEXT NOT NULL,
  digest TEXT NOT NULL,
  PRIMARY KEY (tenant_id, user_id, uid)
);
)sql"},
    {194, R"sql(
SELECT 1;
)sql"},
    {195, R"sql(
CREATE TABLE IF NOT EXISTS rotation_turns (
  tenant_id TEXT NOT NULL,
  field TEXT NOT NULL,
  turns INTEGER NOT NULL DEFAULT 0,
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, field)
);
)sql"},
    {196, R"sql(
SELECT 1;
)sql"},
    {197, R"sql(
SELECT 1;
)sql"},
    {198, R"sql(
SELECT 1;
)sql"},
    {199, R"sql(
CREATE TABLE IF NOT EXISTS field_types (
  tenant_id TEXT NOT NULL,
  key TEXT NOT NULL,
  sub TEXT NOT NULL DEFAULT '',
  kind TEXT NOT NULL,
  entity TEXT,
  PRIMARY KEY (tenant_id, key, sub)
);
)sql"},
    {200, R"sql(
SELECT 1;
)sql"},
    {201, R"sql(
CREATE INDEX IF NOT EXISTS outside_busy_by_change ON outside_busy (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS travel_times_by_change ON travel_times (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS absences_by_change ON absences (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS appointments_by_change ON appointments (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS locations_by_change ON locations (tenant_id, change_seq);
CREATE INDEX IF NOT EXISTS tasks_by_change ON tasks (tenant_id, change_seq);
)sql"},
    {202, R"sql(
CREATE TABLE IF NOT EXISTS music_tracks (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT,
  title TEXT NOT NULL,
  by TEXT NOT NULL DEFAULT '',
  name TEXT NOT NULL,
  mime TEXT NOT NULL,
  size INTEGER NOT NULL,
  sha256 TEXT NOT NULL,
  duration_ms INTEGER,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS music_tracks_case ON music_tracks (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS music_files (
  tenant_id TEXT NOT NULL,
  sha256 TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, sha256)
);
)sql"},
    {203, R"sql(
CREATE TABLE IF NOT EXISTS cash_number_checks (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  till_id TEXT NOT NULL,
  confirmed_at INTEGER NOT NULL,
  confirmed_by TEXT NOT NULL,
  book_last INTEGER NOT NULL,
  last_number INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS cash_number_checks_till ON cash_number_checks (tenant_id, till_id);
)sql"},
    {204, R"sql(
CREATE TABLE IF NOT EXISTS accounting_connections_new (
  tenant_id TEXT NOT NULL,
  company_id TEXT NOT NULL,
  provider TEXT NOT NULL CHECK (provider IN ('lexware', 'sevdesk', 'bexio')),
  api_key TEXT NOT NULL,
  since TEXT NOT NULL,
  connected_at TEXT NOT NULL,
  connected_by TEXT NOT NULL,
  checked_at TEXT,
  check_error TEXT,
  account_name TEXT NOT NULL DEFAULT '',
  remote_ref TEXT NOT NULL DEFAULT '{}',
  polled_at INTEGER,
  PRIMARY KEY (tenant_id, company_id)
);
INSERT INTO accounting_connections_new (tenant_id, company_id, provider, api_key, since, connected_at, connected_by, checked_at, check_error, account_name, remote_ref, polled_at)
  SELECT tenant_id, company_id, provider, api_key, since, connected_at, connected_by, checked_at, check_error, account_name, remote_ref, polled_at FROM accounting_connections ORDER BY rowid;
DROP TABLE accounting_connections;
ALTER TABLE accounting_connections_new RENAME TO accounting_connections;
)sql"},
    {205, R"sql(
DROP TRIGGER IF EXISTS invoice_lines_frozen_insert;
DROP TRIGGER IF EXISTS invoice_lines_frozen_update;
DROP TRIGGER IF EXISTS invoice_lines_frozen_delete;
CREATE TABLE IF NOT EXISTS invoices_new (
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
INSERT INTO invoices_new (tenant_id, id, case_id, kind, status, number, issued_at, service_date, recipient_name, recipient_address_extra, recipient_street, recipient_postcode, recipient_city, recipient_email, customer_id, intro_text, total_gross_cents, totals_json, cancels_id, cancelled_by_id, snapshot_sha256, pdf_sha256, rendered_with, render_error, sent_at, print_json, version, created_at, created_by, change_seq, customer_update_declined, e_invoice, buyer_reference, xml, company_id, recipient_country, currency, payment_reference, deposit)
  SELECT tenant_id, id, case_id, kind, status, number, issued_at, service_date, recipient_name, recipient_address_extra, recipient_street, recipient_postcode, recipient_city, recipient_email, customer_id, intro_text, total_gross_cents, totals_json, cancels_id, cancelled_by_id, snapshot_sha256, pdf_sha256, rendered_with, render_error, sent_at, print_json, version, created_at, created_by, change_seq, customer_update_declined, e_invoice, buyer_reference, xml, company_id, recipient_country, currency, payment_reference, deposit FROM invoices ORDER BY rowid;
DROP TABLE invoices;
ALTER TABLE invoices_new RENAME TO invoices;
CREATE UNIQUE INDEX IF NOT EXISTS invoices_by_number ON invoices (tenant_id, number) WHERE number IS NOT NULL;
CREATE INDEX IF NOT EXISTS invoices_by_case ON invoices (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS invoices_by_change ON invoices (tenant_id, change_seq);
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
CREATE TRIGGER IF NOT EXISTS invoices_frozen_declined BEFORE UPDATE OF customer_update_declined ON invoices
WHEN (SELECT value FROM meta WHERE key = 'role') IS NOT 'device' AND OLD.status != 'draft' AND NEW.customer_update_declined IS NOT OLD.customer_update_declined
BEGIN
  SELECT RAISE(ABORT, 'invoice is frozen');
END;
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
    {206, R"sql(
CREATE TABLE IF NOT EXISTS close_setups (
  tenant_id TEXT NOT NULL,
  close_key TEXT NOT NULL,
  company_id TEXT NOT NULL,
  customer_id TEXT NOT NULL,
  operator_mails TEXT NOT NULL DEFAULT '{}',
  saved_at TEXT NOT NULL,
  saved_by TEXT NOT NULL,
  first_month TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, close_key)
);
CREATE TABLE IF NOT EXISTS closed_months (
  tenant_id TEXT NOT NULL,
  close_key TEXT NOT NULL,
  month TEXT NOT NULL,
  closed_at TEXT NOT NULL,
  closed_by TEXT NOT NULL,
  closed_by_name TEXT NOT NULL,
  PRIMARY KEY (tenant_id, close_key, month)
);
CREATE TABLE IF NOT EXISTS close_rows (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  close_key TEXT NOT NULL,
  month TEXT NOT NULL,
  case_id TEXT NOT NULL,
  position_key TEXT NOT NULL,
  position_label TEXT NOT NULL,
  case_number TEXT NOT NULL DEFAULT '',
  case_name TEXT NOT NULL DEFAULT '',
  natural_month TEXT NOT NULL,
  correction_of TEXT,
  day TEXT,
  quantity INTEGER NOT NULL,
  bill TEXT CHECK (bill IN ('collective', 'case')),
  line_json TEXT,
  unit_price_cents INTEGER,
  refund_to TEXT CHECK (refund_to IN ('operator', 'place')),
  refund_cents INTEGER,
  operator TEXT NOT NULL DEFAULT '',
  operator_label TEXT NOT NULL DEFAULT '',
  refund_place_id TEXT,
  refund_place_name TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, close_key, month, case_id, position_key)
);
CREATE INDEX IF NOT EXISTS close_rows_case ON close_rows (tenant_id, close_key, case_id);
)sql"},
    {207, R"sql(
CREATE TABLE IF NOT EXISTS close_documents (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  close_key TEXT NOT NULL,
  month TEXT NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('collective', 'case', 'operator', 'place')),
  recipient TEXT NOT NULL,
  title TEXT NOT NULL DEFAULT '',
  detail TEXT NOT NULL DEFAULT '',
  recipient_name TEXT NOT NULL DEFAULT '',
  send_place_id TEXT,
  cents INTEGER NOT NULL DEFAULT 0,
  currency TEXT NOT NULL DEFAULT 'EUR',
  row_ids TEXT NOT NULL DEFAULT '[]',
  invoice_id TEXT,
  pdf BLOB,
  make_error TEXT,
  sending_at INTEGER,
  sent_at TEXT,
  sent_to TEXT,
  send_error TEXT,
  created_at TEXT NOT NULL,
  first_sent_at TEXT,
  PRIMARY KEY (tenant_id, id),
  UNIQUE (tenant_id, close_key, month, kind, recipient)
);
)sql"},
    {208, R"sql(
SELECT 1;
)sql"},
    {209, R"sql(
SELECT 1;
)sql"},
    {210, R"sql(
CREATE TABLE IF NOT EXISTS request_sends_later (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  party TEXT NOT NULL,
  due_at TEXT NOT NULL,
  actor_id TEXT NOT NULL,
  actor TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id, party)
);
CREATE INDEX IF NOT EXISTS request_sends_later_due ON request_sends_later (tenant_id, due_at);
)sql"},
};

}  // namespace

std::span<const Migration> v181_210() {
  return kEntries;
}

}  // namespace pelora::store::schema
