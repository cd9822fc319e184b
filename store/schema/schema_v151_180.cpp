// Schema entries 151 to 180. An applied entry never changes: every change of the
// schema goes into a new numbered entry.

#include "store/schema/migrations_list.hpp"
#include "store/schema/schema_steps.hpp"

namespace pelora::store::schema {
namespace {

const Migration kEntries[] = {
    {151, R"sql(
CREATE TABLE IF NOT EXISTS cemetery_offices (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  name TEXT NOT NULL,
  mode TEXT NOT NULL,
  request_to TEXT NOT NULL DEFAULT '[]',
  contact TEXT,
  phone TEXT,
  recipients TEXT NOT NULL DEFAULT '[]',
  note TEXT,
  active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  change_seq INTEGER NOT NULL DEFAULT 0,
  address TEXT,
  PRIMARY KEY (tenant_id, id)
);
CREATE TABLE IF NOT EXISTS cemetery_assignments (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  office_id TEXT,
  own_recipients TEXT NOT NULL DEFAULT '[]',
  recipients_mode TEXT NOT NULL DEFAULT 'adds',
  change_seq INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {152, R"sql(
ALTER TABLE staff ADD COLUMN employment TEXT NOT NULL DEFAULT 'fest';
ALTER TABLE staff ADD COLUMN shift_plan TEXT NOT NULL DEFAULT '{}';
)sql"},
    {153, R"sql(
ALTER TABLE tenant_settings ADD COLUMN auto_staffing INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tenant_settings ADD COLUMN video_activity_id TEXT;
CREATE TABLE IF NOT EXISTS staffing_needs (
  tenant_id TEXT NOT NULL,
  type_key TEXT NOT NULL,
  variant TEXT NOT NULL DEFAULT '',
  location_id TEXT NOT NULL DEFAULT '',
  seats TEXT NOT NULL DEFAULT '[]',
  helper TEXT,
  note TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (tenant_id, type_key, variant, location_id)
);
)sql"},
    {154, R"sql(
ALTER TABLE tenant_settings ADD COLUMN cremation_chain TEXT NOT NULL DEFAULT '{}';
ALTER TABLE locations ADD COLUMN crematorium_rules TEXT NOT NULL DEFAULT '{}';
UPDATE meta SET value = '0'
 WHERE key = 'sync_cursor' AND (SELECT value FROM meta WHERE key = 'role') = 'device';
)sql"},
    {155, R"sql(
ALTER TABLE appointments ADD COLUMN seats TEXT NOT NULL DEFAULT '[]';
ALTER TABLE appointments ADD COLUMN helpers INTEGER NOT NULL DEFAULT 0;
ALTER TABLE appointments ADD COLUMN video INTEGER NOT NULL DEFAULT 0;
ALTER TABLE appointments ADD COLUMN video_unplaced INTEGER NOT NULL DEFAULT 0;
ALTER TABLE appointments ADD COLUMN next_seat INTEGER NOT NULL DEFAULT 0;
-- The next pull brings every row again with the new columns.
UPDATE meta SET value = '0'
  WHERE key = 'sync_cursor' AND (SELECT value FROM meta WHERE key = 'role') = 'device';
)sql"},
    {156, R"sql(
SELECT 1;
)sql"},
    {157, R"sql(
ALTER TABLE tenant_settings ADD COLUMN answer_hours INTEGER NOT NULL DEFAULT 24;
ALTER TABLE tenant_settings ADD COLUMN answer_short_hours INTEGER NOT NULL DEFAULT 4;
ALTER TABLE tenant_settings ADD COLUMN answer_short_workdays INTEGER NOT NULL DEFAULT 3;
ALTER TABLE tenant_settings ADD COLUMN answer_edge_minutes INTEGER NOT NULL DEFAULT 60;
ALTER TABLE tenant_settings ADD COLUMN edge_from TEXT NOT NULL DEFAULT '17:00';
CREATE TABLE IF NOT EXISTS seat_requests (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  id TEXT NOT NULL,
  tenant_id TEXT NOT NULL,
  appointment_id TEXT,
  case_id TEXT,
  field TEXT NOT NULL DEFAULT '',
  seat INTEGER NOT NULL,
  staff_id TEXT NOT NULL,
  asked_by TEXT NOT NULL,
  what TEXT NOT NULL,
  place TEXT NOT NULL,
  location_id TEXT,
  at TEXT NOT NULL,
  minutes INTEGER NOT NULL,
  times TEXT NOT NULL DEFAULT '[]',
  rounds TEXT NOT NULL DEFAULT '[]',
  asked_at TEXT NOT NULL,
  answer_by TEXT NOT NULL,
  passed_at TEXT,
  state TEXT NOT NULL DEFAULT 'open',
  answered_at TEXT,
  note TEXT NOT NULL DEFAULT '',
  check_at TEXT,
  only_app INTEGER NOT NULL DEFAULT 0,
  UNIQUE (tenant_id, id)
);
CREATE UNIQUE INDEX IF NOT EXISTS seat_requests_one_per_seat ON seat_requests (tenant_id, COALESCE(appointment_id, case_id), field, seat) WHERE state = 'open' AND passed_at IS NULL;
CREATE INDEX IF NOT EXISTS seat_requests_of_person ON seat_requests (tenant_id, staff_id, seq);
CREATE INDEX IF NOT EXISTS seat_requests_of_case ON seat_requests (tenant_id, case_id);
CREATE INDEX IF NOT EXISTS seat_requests_by_time ON seat_requests (tenant_id, at);
CREATE INDEX IF NOT EXISTS seat_requests_to_check ON seat_requests (tenant_id, check_at) WHERE check_at IS NOT NULL;
CREATE TABLE IF NOT EXISTS seat_request_told (
  tenant_id TEXT NOT NULL,
  owner TEXT NOT NULL,
  field TEXT NOT NULL,
  seat INTEGER NOT NULL,
  PRIMARY KEY (tenant_id, owner, field, seat)
);
)sql"},
    {158, R"sql(
ALTER TABLE staffing_needs ADD COLUMN task_title TEXT NOT NULL DEFAULT '';
ALTER TABLE tenant_settings ADD COLUMN staffing_deadline_workdays INTEGER NOT NULL DEFAULT 2;
ALTER TABLE tasks ADD COLUMN written_title TEXT;
ALTER TABLE tasks ADD COLUMN written_note TEXT;
)sql"},
    {159, R"sql(
CREATE TABLE IF NOT EXISTS staffing_answers (
  tenant_id TEXT NOT NULL,
  owner TEXT NOT NULL,
  field TEXT NOT NULL,
  seat INTEGER NOT NULL,
  case_id TEXT,
  at TEXT NOT NULL,
  chef INTEGER NOT NULL,
  answered_by TEXT NOT NULL,
  answered_at TEXT NOT NULL,
  voided INTEGER NOT NULL DEFAULT 0,
  round INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (tenant_id, owner, field, seat)
);
CREATE INDEX IF NOT EXISTS staffing_answers_of_case ON staffing_answers (tenant_id, case_id);
CREATE TRIGGER IF NOT EXISTS staffing_answers_booked_seats AFTER UPDATE OF seats ON appointments
WHEN EXISTS (SELECT 1 FROM staffing_answers WHERE tenant_id = NEW.tenant_id AND owner = NEW.id)
BEGIN
  UPDATE staffing_answers SET voided = 1, round = round + 1
   WHERE tenant_id = NEW.tenant_id AND owner = NEW.id AND field = '' AND voided = 0
     AND chef = (NOT EXISTS (
       SELECT 1 FROM json_each(CASE WHEN json_valid(NEW.seats) AND json_type(NEW.seats) = 'array' THEN NEW.seats ELSE '[]' END) s
        WHERE json_extract(s.value, '$.id') = staffing_answers.seat
          AND json_extract(s.value, '$.staff_id') IS NOT NULL));
END;
CREATE TRIGGER IF NOT EXISTS staffing_answers_flow_seats AFTER UPDATE OF flow_seats ON cases
WHEN EXISTS (SELECT 1 FROM staffing_answers WHERE tenant_id = NEW.tenant_id AND owner = NEW.id)
BEGIN
  UPDATE staffing_answers SET voided = 1, round = round + 1
   WHERE tenant_id = NEW.tenant_id AND owner = NEW.id AND field != '' AND voided = 0
     AND chef = (NOT EXISTS (
       SELECT 1 FROM json_each(CASE WHEN json_valid(NEW.flow_seats)
                                    AND json_type(NEW.flow_seats, '$."' || staffing_answers.field || '".seats') = 'array'
                               THEN json_extract(NEW.flow_seats, '$."' || staffing_answers.field || '".seats') ELSE '[]' END) s
        WHERE json_extract(s.value, '$.id') = staffing_answers.seat
          AND json_extract(s.value, '$.staff_id') IS NOT NULL));
END;
)sql"},
    {160, R"sql(
ALTER TABLE tenant_settings ADD COLUMN town_parts TEXT NOT NULL DEFAULT '[]';
ALTER TABLE locations ADD COLUMN town TEXT NOT NULL DEFAULT '';
UPDATE meta SET value = '0'
 WHERE key = 'sync_cursor' AND (SELECT value FROM meta WHERE key = 'role') = 'device';
)sql"},
    {161, R"sql(
CREATE TABLE IF NOT EXISTS request_sends (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  party TEXT NOT NULL,
  round TEXT NOT NULL,
  addresses TEXT NOT NULL,
  parts TEXT NOT NULL,
  status TEXT NOT NULL,
  started_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS request_sends_by_case ON request_sends (tenant_id, case_id);
CREATE UNIQUE INDEX IF NOT EXISTS request_sends_one_sending ON request_sends (tenant_id, case_id, party) WHERE status = 'sending';
)sql"},
    {162, R"sql(
SELECT 1;
)sql"},
    {163, R"sql(
ALTER TABLE seat_requests ADD COLUMN swap_of TEXT;
ALTER TABLE staffing_needs ADD COLUMN priority INTEGER NOT NULL DEFAULT 0;
ALTER TABLE tenant_settings ADD COLUMN priority_activity_id TEXT;
CREATE TABLE IF NOT EXISTS staffing_replan_refusals (
  tenant_id TEXT NOT NULL,
  owner TEXT NOT NULL,
  field TEXT NOT NULL,
  seat INTEGER NOT NULL,
  staff_id TEXT NOT NULL,
  case_id TEXT,
  at TEXT NOT NULL,
  answered_by TEXT NOT NULL,
  answered_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, owner, field, seat, staff_id)
);
CREATE INDEX IF NOT EXISTS staffing_replan_refusals_of_case ON staffing_replan_refusals (tenant_id, case_id);
CREATE TABLE IF NOT EXISTS staffing_notes (
  id TEXT PRIMARY KEY,
  tenant_id TEXT NOT NULL,
  text TEXT NOT NULL,
  at TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS staffing_notes_of_tenant ON staffing_notes (tenant_id, at);
)sql"},
    {164, R"sql(
ALTER TABLE tenant_settings ADD COLUMN driver_ids TEXT NOT NULL DEFAULT '[]';
ALTER TABLE tenant_settings ADD COLUMN driver_activity_id TEXT;
ALTER TABLE tenant_settings ADD COLUMN trips_staffed_at TEXT;
ALTER TABLE appointments ADD COLUMN trip_key TEXT;
ALTER TABLE appointments ADD COLUMN trip_state TEXT;
CREATE UNIQUE INDEX IF NOT EXISTS appointments_trip_key ON appointments (tenant_id, trip_key) WHERE trip_key IS NOT NULL;
)sql"},
    {165, R"sql(
ALTER TABLE tenant_settings ADD COLUMN speaker_ids TEXT NOT NULL DEFAULT '[]';
ALTER TABLE tenant_settings ADD COLUMN speech_activity_id TEXT;
)sql"},
    {166, R"sql(
ALTER TABLE staffing_needs ADD COLUMN same_day_info INTEGER NOT NULL DEFAULT 0;
)sql"},
    {167, R"sql(
CREATE TABLE IF NOT EXISTS setup_ticks (
  tenant_id TEXT NOT NULL,
  key TEXT NOT NULL,
  done_at TEXT NOT NULL,
  done_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, key)
);
)sql"},
    {168, R"sql(
CREATE TABLE IF NOT EXISTS held_captures (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  person_id TEXT NOT NULL,
  taken_at TEXT NOT NULL,
  case_id TEXT,
  pages TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
)sql"},
    {169, R"sql(
CREATE TABLE IF NOT EXISTS staff_licences (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  classes TEXT NOT NULL DEFAULT '',
  valid_until TEXT,
  PRIMARY KEY (tenant_id, staff_id)
);
CREATE TABLE IF NOT EXISTS licence_checks (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  checked_at TEXT NOT NULL,
  checked_by TEXT NOT NULL,
  PRIMARY KEY (tenant_id, staff_id, checked_at)
);
CREATE TABLE IF NOT EXISTS licence_photos (
  tenant_id TEXT NOT NULL,
  staff_id TEXT NOT NULL,
  page INTEGER NOT NULL,
  mime TEXT NOT NULL,
  bytes BLOB NOT NULL,
  PRIMARY KEY (tenant_id, staff_id, page)
);
)sql"},
    {170, entry({rebuild_sync_tombstones("appointment_types")})},
    {171, entry({rebuild_sync_tombstones("layouts")})},
    {172, R"sql(
ALTER TABLE locations ADD COLUMN website TEXT;
ALTER TABLE locations ADD COLUMN fax TEXT;
ALTER TABLE locations ADD COLUMN note TEXT;
ALTER TABLE staff ADD COLUMN salutation TEXT NOT NULL DEFAULT '';
ALTER TABLE staff ADD COLUMN private_address TEXT NOT NULL DEFAULT '';
)sql"},
    {173, R"sql(
SELECT 1;
)sql"},
    {174, R"sql(
CREATE TABLE IF NOT EXISTS case_savepoints (
  tenant_id TEXT NOT NULL,
  id TEXT NOT NULL,
  origin_case_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL,
  created_by TEXT NOT NULL,
  step TEXT,
  image_json TEXT NOT NULL,
  PRIMARY KEY (tenant_id, id)
);
CREATE INDEX IF NOT EXISTS case_savepoints_of_origin ON case_savepoints (tenant_id, origin_case_id);
CREATE TABLE IF NOT EXISTS case_savepoint_copies (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  origin_case_id TEXT NOT NULL,
  savepoint_id TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id)
);
)sql"},
    {175, R"sql(
CREATE TABLE IF NOT EXISTS mail_ai_read (
  tenant_id TEXT PRIMARY KEY
);
)sql"},
    {176, R"sql(
ALTER TABLE process_designs ADD COLUMN assistant_undo_json TEXT;
ALTER TABLE process_designs ADD COLUMN assistant_checked_at TEXT;
)sql"},
    {177, R"sql(
CREATE TABLE IF NOT EXISTS retention_holds (
  tenant_id TEXT NOT NULL,
  case_id TEXT NOT NULL,
  reason TEXT NOT NULL,
  held_by TEXT NOT NULL,
  held_at TEXT NOT NULL,
  PRIMARY KEY (tenant_id, case_id)
);
)sql"},
    {178, R"sql(
ALTER TABLE process_designs ADD COLUMN updated_via TEXT;
)sql"},
    {179, R"sql(
CREATE TABLE IF NOT EXISTS document_ai_on (
  tenant_id TEXT PRIMARY KEY,
  on_at TEXT NOT NULL,
  on_by TEXT NOT NULL
);
)sql"},
    {180, R"sql(
CREATE TABLE IF NOT EXISTS id_card_ai_on (
  tenant_id TEXT PRIMARY KEY,
  on_at TEXT NOT NULL,
  on_by TEXT NOT NULL
);
)sql"},
};

}  // namespace

std::span<const Migration> v151_180() {
  return kEntries;
}

}  // namespace pelora::store::schema
