// The data steps of the migrations: a database of an older program, with rows
// written at the versions they belong to, is brought to the newest version
// and ends up with the seeded, derived and stamped values, on a server and on
// a device.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/schema/migrations.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using testing::memory_connection;

// The time the upgrades run at.
const time::ManualClock& upgrade_clock() {
  static const time::ManualClock clock(time::Instant::from_unix(1'772'355'907));  // 2026-03-01T09:05:07Z
  return clock;
}

// Runs the entries up to and including `last`.
void migrate_to(Connection& c, std::uint32_t last) {
  std::vector<Migration> some;
  for (const Migration& m : migrations())
    if (m.version <= last) some.push_back(m);
  ASSERT_TRUE(run_migrations(c, upgrade_clock(), some, kSchemaVersion, nullptr).has_value());
}

void sql(Connection& c, std::string_view text) {
  auto r = execute_script(c, text);
  ASSERT_TRUE(r.has_value()) << r.error().message() << "\n" << text;
}

std::string text_of(Connection& c, std::string_view query) {
  auto r = query_row(c, query, {}, col_text);
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message()) << "\n" << query;
  return r ? *r : std::string("<error>");
}

std::int64_t number_of(Connection& c, std::string_view query) {
  auto r = query_row(c, query, {}, col_integer);
  EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message()) << "\n" << query;
  return r ? *r : -1;
}

// The same history on either role: rows written by an older program at the
// versions their tables and columns belong to, then every missing entry.
std::unique_ptr<Connection> upgraded(std::string_view role) {
  auto c = memory_connection();
  migrate_to(*c, 15);
  sql(*c, "INSERT INTO meta (key, value) VALUES ('tenant_id', 't1'), ('device_id', 'd1'), ('role', '" +
              std::string(role) + "'), ('sync_cursor', '77')");
  sql(*c,
      "INSERT INTO locations (tenant_id, id, name, kind, created_at, map_name, map_kind) VALUES "
      "('t1', 'p1', 'Heim', 'pflegeheim', 'x', 'Heim', 'pflegeheim'),"
      "('t1', 'p2', 'Laden', 'sonstiges', 'x', 'Laden', 'shop'),"
      "('t1', 'p3', 'Waldfriedhof', 'friedhof', 'x', NULL, NULL),"
      "('t1', 'p4', 'Bergfriedhof', 'friedhof', 'x', NULL, NULL);"
      "INSERT INTO staff (tenant_id, id, name, approvers) VALUES "
      "('t1', 's1', 'Anna', '[\"s2\"]'), ('t1', 's2', 'Ben', '[]');"
      "INSERT INTO leave_entitlements (tenant_id, staff_id, year, days, carry_over) VALUES "
      "('t1', 's1', 2020, 30, 0), ('t1', 's2', 2020, 30, 4);");
  migrate_to(*c, 16);
  // t1 keeps kinds, among them an own kind under a built-in key with a map
  // category; t2 named an own kind like a built-in one; t3 keeps none.
  sql(*c,
      "INSERT INTO location_kinds (tenant_id, id, key, name, created_at, map_category) VALUES "
      "('t1', 'k1', 'pflegeheim', 'Pflegeheim', 'x', NULL),"
      "('t1', 'k2', 'friedhof', 'Friedhof', 'x', NULL),"
      "('t1', 'k3', 'werkstatt', 'Meine Werkstatt', 'x', 'werkstatt'),"
      "('t2', 'k4', 'amt', 'STANDESAMT', 'x', NULL);");
  migrate_to(*c, 42);
  sql(*c,
      "INSERT INTO task_types (tenant_id, id, key, name, created_at, action_json, tuev_days_before, "
      "invoice_overdue_days) VALUES "
      "('t1', 'tt1', 'tuev', 'TÜV', 'x', '{}', 30, NULL),"
      "('t1', 'tt2', 'mahnung', 'Mahnung', 'x', '{}', 30, 14),"
      "('t1', 'tt3', 'anruf', 'Anruf', 'x', '{}', NULL, NULL);"
      // The Inhaber template, seeded on a server, is written over.
      "INSERT OR REPLACE INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at) VALUES "
      "('t1', 'r1', 'inhaber', 'Inhaber', '{\"faelle\":\"bearbeiten\"}', '[]', 'x', 'x'),"
      "('t1', 'r2', NULL, 'Buchhaltung', '{\"faelle\":\"sehen\"}', '[]', 'x', 'x'),"
      "('t1', 'r3', NULL, 'Fahrer', '{\"aufgaben\":\"eigene\"}', '[]', 'x', 'x'),"
      "('t1', 'r4', NULL, 'Kaputt', 'kein JSON', '[]', 'x', 'x');");
  migrate_to(*c, 62);
  sql(*c,
      "UPDATE staff SET company_id = CASE id WHEN 's1' THEN 'f2' ELSE '' END;"
      "UPDATE roles SET reach = '{\"faelle\":\"firma\"}' WHERE id = 'r2';"
      "INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at, subject_kind, "
      "created_by) VALUES ('t1', 'free1', 'Frei', 'human_required', 'open', 'free1', 'x', 'none', 's1'),"
      "('t1', 'free2', 'Frei', 'human_required', 'open', 'free2', 'x', 'none', 's2');"
      "INSERT INTO appointments (tenant_id, id, at, minutes, created_at, created_by) VALUES "
      "('t1', 'a1', '2024-01-01T10:00:00Z', 30, 'x', 's1');");
  migrate_to(*c, 98);
  sql(*c,
      "INSERT INTO grave_kinds (tenant_id, id, key, name, created_at) VALUES "
      "('t1', 'g1', 'urnengrab', 'Urnengrab', 'x'), ('t1', 'g2', 'wahlgrab', 'Wahlgrab', 'x'),"
      "('t1', 'g3', 'baum', 'Baumbestattung (URNE)', 'x');"
      "UPDATE location_kinds SET features = '[{\"key\":\"x\",\"label\":\"X\",\"kind\":\"text\"}]' "
      "WHERE id = 'k4';"
      "UPDATE locations SET features = '{\"vorlaufzeit-fuer-eine-aufbahrung\":\"24 Stunden\",\"kapelle\":true}' "
      "WHERE id = 'p3';"
      "UPDATE locations SET features = '{\"vorlaufzeit-fuer-eine-aufbahrung\":\"nach Absprache\"}' WHERE id = 'p4';"
      "UPDATE locations SET grave_kinds = '[{\"key\":\"urnengrab\",\"name\":\"Urnengrab\"},"
      "{\"key\":\"wahlgrab\",\"name\":\"Wahlgrab\"}]' WHERE id = 'p3';");
  auto all = run_migrations(*c, upgrade_clock());
  EXPECT_TRUE(all.has_value()) << (all ? "" : all.error().message());
  return c;
}

// Matches `pattern`, where 'h' stands for a lower-case hex digit and 'd' for a
// decimal digit; every other character stands for itself.
bool has_form(std::string_view text, std::string_view pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    if (pattern[i] == 'h' ? !(digit || (c >= 'a' && c <= 'f')) : pattern[i] == 'd' ? !digit : c != pattern[i])
      return false;
  }
  return true;
}

std::vector<std::string> kind_keys(Connection& c, std::string_view tenant) {
  auto r = query_rows(c, "SELECT key FROM location_kinds WHERE tenant_id = ?1 ORDER BY rowid", {tenant}, col_text);
  EXPECT_TRUE(r.has_value());
  return r ? *r : std::vector<std::string>{};
}

TEST(MigrationSteps, ServerTenantsWithKindsGetTheBuiltInKindsStampedAsChanges) {
  auto c = upgraded("server");
  // Seeded in the order of the entries, after the tenant's own kinds.
  EXPECT_EQ(kind_keys(*c, "t1"),
            (std::vector<std::string>{"pflegeheim", "friedhof", "werkstatt", "krankenkasse", "rentenversicherung",
                                      "versicherung", "behoerde", "standesamt", "steinmetz", "blumen", "zeitung",
                                      "kirche", "redner", "musiker"}));
  // The tenant's own kind under a built-in key is kept and loses its category.
  EXPECT_EQ(text_of(*c, "SELECT name FROM location_kinds WHERE id = 'k3'"), "Meine Werkstatt");
  EXPECT_EQ(number_of(*c, "SELECT map_category IS NULL FROM location_kinds WHERE id = 'k3'"), 1);
  // A kind named like a built-in one keeps the built-in one out.
  EXPECT_EQ(kind_keys(*c, "t2"),
            (std::vector<std::string>{"amt", "werkstatt", "krankenkasse", "rentenversicherung", "versicherung",
                                      "behoerde", "steinmetz", "blumen", "zeitung", "kirche", "redner", "musiker"}));
  EXPECT_TRUE(kind_keys(*c, "t3").empty());
  EXPECT_EQ(text_of(*c, "SELECT name FROM location_kinds WHERE tenant_id = 't1' AND key = 'behoerde'"), "Behörde");
  // Renamed to a place of ceremony only.
  EXPECT_EQ(text_of(*c, "SELECT name FROM location_kinds WHERE tenant_id = 't1' AND key = 'kirche'"), "Kirche");

  auto ids = query_rows(*c, "SELECT id FROM location_kinds WHERE id NOT LIKE 'k_'", {}, col_text);
  ASSERT_TRUE(ids.has_value());
  EXPECT_EQ(ids->size(), 22u);
  for (const auto& id : *ids) EXPECT_TRUE(has_form(id, "hhhhhhhh-hhhh-7hhh-8hhh-hhhhhhhhhhhh")) << id;
  // Kinds seeded together take successive milliseconds in their order.
  EXPECT_EQ(text_of(*c,
                    "SELECT group_concat(key, ' ') FROM (SELECT key FROM location_kinds WHERE tenant_id = 't1' AND "
                    "key IN ('krankenkasse', 'rentenversicherung', 'versicherung', 'behoerde') ORDER BY id)"),
            "krankenkasse rentenversicherung versicherung behoerde");
  auto stamps = query_rows(*c, "SELECT created_at FROM location_kinds WHERE id NOT LIKE 'k_'", {}, col_text);
  for (const auto& at : *stamps) EXPECT_EQ(at, "2026-03-01T09:05:07Z");

  // Every seeding entry took the next change value once and moved the
  // counter on: the counter is the highest value handed out, and the kinds of
  // one entry share theirs.
  const auto counter = number_of(*c, "SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'change_seq'");
  EXPECT_GT(counter, 5);
  EXPECT_EQ(counter, number_of(*c,
                               "SELECT max(change_seq) FROM (SELECT change_seq FROM location_kinds UNION ALL "
                               "SELECT change_seq FROM locations UNION ALL SELECT change_seq FROM staff UNION ALL "
                               "SELECT change_seq FROM task_types UNION ALL SELECT change_seq FROM grave_kinds)"));
  EXPECT_EQ(number_of(*c,
                      "SELECT count(DISTINCT change_seq) FROM location_kinds WHERE key IN "
                      "('krankenkasse', 'rentenversicherung', 'versicherung', 'behoerde')"),
            1);
  EXPECT_EQ(number_of(*c, "SELECT count(*) FROM location_kinds WHERE id NOT LIKE 'k_' AND change_seq = 0"), 0);
}

TEST(MigrationSteps, ServerKindsGetTheirFeaturesAndWorks) {
  auto c = upgraded("server");
  auto feature_keys = [&](std::string_view tenant, std::string_view kind) {
    auto r = query_rows(*c,
                        "SELECT json_extract(f.value, '$.key') FROM location_kinds k, json_each(k.features) f "
                        "WHERE k.tenant_id = ?1 AND k.key = ?2",
                        {tenant, kind}, col_text);
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message());
    return r ? *r : std::vector<std::string>{};
  };
  const auto friedhof = feature_keys("t1", "friedhof");
  ASSERT_EQ(friedhof.size(), 24u);
  EXPECT_EQ(friedhof.front(), "kapelle");
  EXPECT_EQ(friedhof[22], "vorlaufzeit-fuer-eine-aufbahrung");
  EXPECT_EQ(friedhof.back(), "aushang");
  EXPECT_EQ(text_of(*c,
                    "SELECT json_extract(f.value, '$.kind') || '|' || json_extract(f.value, '$.label') "
                    "FROM location_kinds k, json_each(k.features) f WHERE k.tenant_id = 't1' AND k.key = 'friedhof' "
                    "AND json_extract(f.value, '$.key') = 'vorlaufzeit-fuer-eine-aufbahrung'"),
            "number|Vorlaufzeit für eine Aufbahrung (Stunden)");
  EXPECT_EQ(text_of(*c,
                    "SELECT json_extract(features, '$[21].options') FROM location_kinds "
                    "WHERE tenant_id = 't1' AND key = 'friedhof'"),
            R"(["Eigene Anlage","CD mitbringen","Keine"])");
  EXPECT_EQ(text_of(*c, "SELECT works FROM location_kinds WHERE tenant_id = 't1' AND key = 'friedhof'"),
            R"([{"key":"grab-richten","label":"Grab richten"},{"key":"weihwasser-ans-grab","label":"Weihwasser ans )"
            R"(Grab"},{"key":"grabkreuz-stellen","label":"Grabkreuz stellen"},{"key":"blumen-ans-grab","label":)"
            R"("Blumen ans Grab"}])");
  EXPECT_EQ(feature_keys("t1", "standesamt"), (std::vector<std::string>{"beurkundungsweg", "oeffnungszeiten"}));
  EXPECT_EQ(feature_keys("t1", "zeitung"),
            (std::vector<std::string>{"einsendeschluss_werktage", "einsendeschluss_uhrzeit", "verteilungsgebiet"}));
  EXPECT_EQ(feature_keys("t1", "pflegeheim"), (std::vector<std::string>{"anfrage-per-e-mail-noetig"}));
  // A kind's own features stay first.
  EXPECT_EQ(feature_keys("t2", "amt"), (std::vector<std::string>{"x"}));

  // A cemetery's lead time keeps a leading whole number; other text goes.
  EXPECT_EQ(text_of(*c, "SELECT features FROM locations WHERE id = 'p3'"),
            R"({"vorlaufzeit-fuer-eine-aufbahrung":24,"kapelle":true})");
  EXPECT_EQ(text_of(*c, "SELECT features FROM locations WHERE id = 'p4'"), "{}");
  // Urn graves are for cremations, in the catalogue and at the place.
  EXPECT_EQ(text_of(*c,
                    "SELECT group_concat(key || '=' || ifnull(funeral_kind, '-'), ' ') FROM "
                    "(SELECT * FROM grave_kinds ORDER BY id)"),
            "urnengrab=feuer wahlgrab=- baum=feuer");
  EXPECT_EQ(text_of(*c, "SELECT grave_kinds FROM locations WHERE id = 'p3'"),
            R"([{"key":"urnengrab","name":"Urnengrab","funeral_kind":"feuer"},{"key":"wahlgrab","name":"Wahlgrab"}])");
}

TEST(MigrationSteps, DevicesSeedNothingButKeepTheirCopiesConsistent) {
  auto c = upgraded("device");
  EXPECT_EQ(kind_keys(*c, "t1"), (std::vector<std::string>{"pflegeheim", "friedhof", "werkstatt"}));
  EXPECT_EQ(kind_keys(*c, "t2"), (std::vector<std::string>{"amt"}));
  EXPECT_EQ(number_of(*c, "SELECT map_category IS NULL FROM location_kinds WHERE id = 'k3'"), 1);
  EXPECT_EQ(text_of(*c, "SELECT features FROM location_kinds WHERE id = 'k2'"), "[]");
  EXPECT_EQ(text_of(*c, "SELECT features FROM locations WHERE id = 'p4'"),
            R"({"vorlaufzeit-fuer-eine-aufbahrung":"nach Absprache"})");
  EXPECT_EQ(number_of(*c, "SELECT count(*) FROM meta WHERE key = 'change_seq'"), 0);
  EXPECT_EQ(number_of(*c, "SELECT max(change_seq) FROM staff"), 0);
  // The next pull brings everything again.
  EXPECT_EQ(text_of(*c, "SELECT value FROM meta WHERE key = 'sync_cursor'"), "0");
}

TEST(MigrationSteps, RowsOfOlderVersionsAreDerivedOnEitherRole) {
  for (const char* role : {"server", "device"}) {
    SCOPED_TRACE(role);
    auto c = upgraded(role);
    // Places linked to the map take the category of a known map kind.
    EXPECT_EQ(text_of(*c, "SELECT ifnull(map_category, '-') FROM locations WHERE id = 'p1'"), "pflegeheim");
    EXPECT_EQ(text_of(*c, "SELECT ifnull(map_category, '-') FROM locations WHERE id = 'p2'"), "-");
    // Task types belong to what their trigger is about; the invoice trigger wins.
    EXPECT_EQ(text_of(*c,
                      "SELECT group_concat(id || ':' || subject || ':' || ifnull(tuev_days_before, '-') || ':' || "
                      "ifnull(action_json, '-'), ' ') FROM (SELECT * FROM task_types ORDER BY id)"),
              "tt1:vehicle:30:{} tt2:invoice:-:- tt3:case:-:{}");
    // An entered carry-over stays; a 0 becomes automatic.
    EXPECT_EQ(text_of(*c,
                      "SELECT group_concat(staff_id || '=' || carry_auto, ' ') FROM "
                      "(SELECT * FROM leave_entitlements ORDER BY staff_id)"),
              "s1=1 s2=0");
    // Free tasks and appointments of no case take their maker's firm.
    EXPECT_EQ(text_of(*c,
                      "SELECT group_concat(id || '=' || ifnull(company_id, '-'), ' ') FROM "
                      "(SELECT * FROM tasks ORDER BY id)"),
              "free1=f2 free2=-");
    EXPECT_EQ(text_of(*c, "SELECT company_id FROM appointments WHERE id = 'a1'"), "f2");
    // Areas added later take the level of the area they came from; the
    // Inhaber the highest.
    EXPECT_EQ(text_of(*c, "SELECT levels FROM roles WHERE id = 'r1'"),
              R"({"faelle":"bearbeiten","davuzovadod":"einrichten","abmeldungen":"einrichten",)"
              R"("kuehlung":"bearbeiten","posteingang":"bearbeiten","auswertungen":"sehen","lager":"bearbeiten",)"
              R"("vorsorge":"bearbeiten","online_planner":"einrichten","memorial":"einrichten"})");
    EXPECT_EQ(text_of(*c, "SELECT levels || ' ' || reach FROM roles WHERE id = 'r2'"),
              R"({"faelle":"sehen","davuzovadod":"sehen","abmeldungen":"sehen","kuehlung":"sehen",)"
              R"("posteingang":"kein","auswertungen":"kein","lager":"kein","vorsorge":"sehen",)"
              R"("online_planner":"sehen","memorial":"sehen"} )"
              R"({"faelle":"firma","davuzovadod":"firma","abmeldungen":"firma","kuehlung":"firma","memorial":"firma"})");
    EXPECT_EQ(text_of(*c, "SELECT levels FROM roles WHERE id = 'r3'"),
              R"({"aufgaben":"eigene","davuzovadod":"kein","abmeldungen":"kein","kuehlung":"kein",)"
              R"("posteingang":"kein","auswertungen":"kein","lager":"kein","vorsorge":"kein",)"
              R"("online_planner":"kein","memorial":"kein"})");
    EXPECT_EQ(text_of(*c, "SELECT levels FROM roles WHERE id = 'r4'"), "kein JSON");
  }
}

// Entries that move rows from an earlier shape into a later one: a database
// is built up to the version before the entry, given rows in the shape of
// that time, and brought to the entry's version; then the rest of the list
// must still run over the moved rows.
struct NamedMove {
  std::uint32_t version;
  std::string_view what;
  std::string_view before;  // SQL run on the database at version - 1
  std::string_view query;   // read after the entry
  std::string_view expected;
};

constexpr NamedMove kNamedMoves[] = {
    {17, "people who depended on each other become a group of two, once per pair",
     "INSERT INTO staff (tenant_id, id, name, active, depends_on) VALUES "
     R"(('t1', 's2', 'Ben', 1, '["s1"]'), ('t1', 's1', 'Anna', 1, '["s2", "s3"]'),)"
     R"(('t1', 's3', 'Cem', 0, '["s1"]'), ('t1', 's4', 'Dora', 1, 'kaputt'), ('t1', 's5', 'Eva', 1, '["s4"]'),)"
     R"(('t2', 's1', 'Fritz', 1, '["s9"]'))",
     "SELECT group_concat(tenant_id || ':' || name || ':' || members || ':' || min_present || ':' || length(id), ' ') || "
     "' ' || (SELECT count(*) FROM pragma_table_info('staff') WHERE name = 'depends_on') FROM staffing_groups",
     R"(t1:Anna / Ben:["s1","s2"]:1:32 t1:Dora / Eva:["s4","s5"]:1:32 0)"},
    {18, "a task of a step is about its case and titled by its name",
     "INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at) "
     "VALUES ('t1', 'k1', 'c1', 'st1', 'Urkunde holen', 'human_required', 'open', 'i1', 'x')",
     "SELECT subject_kind || '|' || subject_id || '|' || title || '|' || step_id FROM tasks", "case|c1|Urkunde holen|st1"},
    {21, "a server gets the template roles for its tenant and every tenant with staff",
     "INSERT INTO meta (key, value) VALUES ('role', 'server'), ('tenant_id', 't1');"
     "INSERT INTO staff (tenant_id, id, name) VALUES ('t2', 's1', 'Anna')",
     "SELECT group_concat(tenant_id || ':' || key || ':' || name || ':' || json_extract(levels, '$.rechnungen') || ':' || "
     "length(id), ' ') FROM (SELECT * FROM roles ORDER BY tenant_id, id)",
     "t1:inhaber:Inhaber:einrichten:36 t1:buero:Büro:bearbeiten:36 t1:mitarbeiter:Mitarbeiter:kein:36 "
     "t1:fahrer:Fahrer:kein:36 t2:inhaber:Inhaber:einrichten:36 t2:buero:Büro:bearbeiten:36 "
     "t2:mitarbeiter:Mitarbeiter:kein:36 t2:fahrer:Fahrer:kein:36"},
    {21, "a device gets no roles",
     "INSERT INTO meta (key, value) VALUES ('role', 'device'), ('tenant_id', 't1');"
     "INSERT INTO staff (tenant_id, id, name) VALUES ('t1', 's1', 'Anna')",
     "SELECT 'roles: ' || count(*) FROM roles", "roles: 0"},
    {35, "a step's one responsible person becomes a list of one; no choice stays none",
     "INSERT INTO case_step_states (tenant_id, case_id, step_id, state, updated_at, assignee_id) VALUES "
     "('t1', 'c1', 'st1', 'open', 'x', 's1'), ('t1', 'c1', 'st2', 'open', 'x', NULL)",
     "SELECT group_concat(step_id || '=' || ifnull(assignee_ids, '-'), ' ') || ' ' || "
     "(SELECT count(*) FROM pragma_table_info('case_step_states') WHERE name = 'assignee_id') "
     "FROM (SELECT * FROM case_step_states ORDER BY step_id)",
     R"(st1=["s1"] st2=- 0)"},
    {36, "tasks keep every column and their order through the second rebuild",
     "INSERT INTO tasks (tenant_id, id, case_id, step_id, name, automation, status, idempotency_key, created_at, "
     "subject_kind, assignee_id, delivery) VALUES "
     "('t1', 'k2', NULL, NULL, 'B', 'human_required', 'open', 'i2', 'x', 'none', 's2', 'mail'),"
     "('t1', 'k1', NULL, NULL, 'A', 'human_required', 'open', 'i1', 'x', 'vehicle', 's1', NULL)",
     "SELECT group_concat(id || ':' || subject_kind || ':' || assignee_id || ':' || ifnull(delivery, '-'), ' ') "
     "FROM (SELECT * FROM tasks ORDER BY rowid)",
     "k2:none:s2:mail k1:vehicle:s1:-"},
    {37, "a place's one phone number and e-mail address become the first of their lists",
     "INSERT INTO locations (tenant_id, id, name, kind, created_at, phone, email) VALUES "
     "('t1', 'p1', 'Heim', 'pflegeheim', 'x', '0221 123', 'heim@example.org'),"
     "('t1', 'p2', 'Amt', 'standesamt', 'x', NULL, ''),"
     "('t1', 'p3', 'Kirche', 'kirche', 'x', '', 'pfarramt@example.org')",
     "SELECT group_concat(id || ' ' || phones || ' ' || emails, ' | ') || ' ' || "
     "(SELECT count(*) FROM pragma_table_info('locations') WHERE name IN ('phone', 'email')) "
     "FROM (SELECT * FROM locations ORDER BY id)",
     R"(p1 [{"value":"0221 123"}] [{"value":"heim@example.org"}] | p2 [] [] | )"
     R"(p3 [] [{"value":"pfarramt@example.org"}] 0)"},
    {46, "field values written before copies were marked count as entered",
     "INSERT INTO case_fields (tenant_id, case_id, key, value_json) VALUES "
     "('t1', 'c1', 'deceased.last_name', '{\"type\":\"text\",\"value\":\"Ruh\"}')",
     "SELECT key || ':' || copied FROM case_fields", "deceased.last_name:0"},
    {53, "the tenant's company becomes its first firm, its own settings a row of their own",
     "INSERT INTO meta (key, value) VALUES ('role', 'server'), ('change_seq', '41');"
     "INSERT INTO tenant_profile (tenant_id, company_name, city, country, payment_days, datev_chart, holiday_region, "
     "free_days, lat, change_seq) VALUES "
     "('t1', 'Bestattungen Ruh', 'Köln', 'DE', 21, 'skr04', 'NW', '[\"2024-12-24\"]', 50.9, 7),"
     "('t2', '', '', '', 14, 'skr03', '', '[]', NULL, 3);"
     "INSERT INTO invoice_sequence (tenant_id, year, last_number, change_seq) VALUES ('t1', 2023, 118, 5);"
     "INSERT INTO invoice_number_reports (tenant_id, year, last_number, reported_at) VALUES ('t1', 2023, 118, 9)",
     "SELECT (SELECT group_concat(tenant_id || ':' || id || ':' || name || ':' || city || ':' || country || ':' || "
     "payment_days || ':' || datev_chart || ':' || ifnull(lat, '-') || ':' || change_seq, ' ') FROM companies) || ' | ' || "
     "(SELECT group_concat(tenant_id || ':' || holiday_region || ':' || free_days || ':' || change_seq, ' ') "
     "FROM tenant_settings) || ' | ' || (SELECT value FROM meta WHERE key = 'change_seq') || ' | ' || "
     "(SELECT group_concat(company_id || ':' || year || ':' || last_number, ' ') FROM invoice_sequence) || ' ' || "
     "(SELECT group_concat(company_id || ':' || year || ':' || reported_at, ' ') FROM invoice_number_reports) || ' ' || "
     "(SELECT count(*) FROM sqlite_master WHERE name = 'tenant_profile')",
     R"(t1:f1:Bestattungen Ruh:Köln:DE:21:skr04:50.9:7 t2:f1:Firma:::14:skr03:-:3 | )"
     R"(t1:NW:["2024-12-24"]:42 t2::[]:42 | 42 | f1:2023:118 f1:2023:9 0)"},
    {56, "layouts chosen before a firm had its own hold for every firm",
     "INSERT INTO layout_slots (tenant_id, slot, layout_id, change_seq) VALUES ('t1', 'rechnung', 'l1', 4)",
     "SELECT slot || ':' || quote(company_id) || ':' || layout_id || ':' || change_seq FROM layout_slots",
     "rechnung:'':l1:4"},
    {59, "share settings written before a firm had its own hold for every firm",
     "INSERT INTO card_share_settings (tenant_id, subject, days, updated_by, updated_at) VALUES "
     "('t1', 'Traueranzeige', 14, 'Anna', 'x')",
     "SELECT quote(company_id) || ':' || subject || ':' || days FROM card_share_settings", "'':Traueranzeige:14"},
    {60, "case numbers counted so far are the shared series",
     "INSERT INTO case_numbers (tenant_id, year, last) VALUES ('t1', 2024, 17);"
     "INSERT INTO number_blocks (tenant_id, year, first, next, last) VALUES ('t1', 2024, 20, 21, 29);"
     "INSERT INTO number_reservations (tenant_id, device_id, year, first, last, reserved_at) VALUES "
     "('t1', 'd1', 2024, 20, 29, 'x')",
     "SELECT (SELECT quote(series) || ':' || last FROM case_numbers) || ' ' || "
     "(SELECT quote(series) || ':' || next FROM number_blocks) || ' ' || "
     "(SELECT quote(series) || ':' || device_id FROM number_reservations)",
     "'':17 '':21 '':d1"},
    {64, "on a server the newspapers of the cards become places, found by name or made",
     "INSERT INTO meta (key, value) VALUES ('role', 'server'), ('change_seq', '8');"
     "INSERT INTO locations (tenant_id, id, name, kind, created_at) VALUES ('t1', 'p1', 'Stadt-Anzeiger', 'sonstiges', 'x');"
     "INSERT INTO card_newspapers (tenant_id, id, name, email, column_mm, gap_mm, greyscale, created_by, created_at, "
     "retired_at) VALUES "
     "('t1', 'n1', 'STADT-ANZEIGER', 'anzeigen@sta.example', 45, 2, 0, 'Anna', 'x', NULL),"
     "('t1', 'n2', 'Rundschau', 'rs@example.org', 45, 2, 1, 'Anna', 'x', 'y'),"
     "('t1', 'n3', 'rundschau', 'neu@example.org', 45, 2, 1, 'Anna', 'x', NULL),"
     "('t1', 'n4', 'Wochenblatt', '', 40, 3, 0, 'Anna', 'x', 'y')",
     "SELECT (SELECT group_concat(n.id || '>' || l.name || ':' || l.kind || ':' || l.active || ':' || l.emails || ':' || "
     "l.change_seq, ' ') FROM card_newspapers n JOIN locations l ON l.id = n.location_id ORDER BY n.rowid) || ' | ' || "
     "(SELECT value FROM meta WHERE key = 'change_seq')",
     R"(n1>Stadt-Anzeiger:sonstiges:1:[]:0 n2>Rundschau:zeitung:1:[{"value":"rs@example.org"}]:9 )"
     R"(n3>Rundschau:zeitung:1:[{"value":"rs@example.org"}]:9 n4>Wochenblatt:zeitung:0:[]:9 | 9)"},
    {64, "a device makes no places and names only the places it knows",
     "INSERT INTO meta (key, value) VALUES ('role', 'device');"
     "INSERT INTO locations (tenant_id, id, name, kind, created_at) VALUES ('t1', 'p1', 'Stadt-Anzeiger', 'zeitung', 'x');"
     "INSERT INTO card_newspapers (tenant_id, id, name, email, column_mm, gap_mm, greyscale, created_by, created_at) "
     "VALUES ('t1', 'n1', 'Stadt-Anzeiger', 'a@example.org', 45, 2, 0, 'Anna', 'x'),"
     "('t1', 'n2', 'Rundschau', 'rs@example.org', 45, 2, 1, 'Anna', 'x')",
     "SELECT group_concat(id || '>' || location_id, ' ') || ' ' || (SELECT count(*) FROM locations) "
     "FROM (SELECT * FROM card_newspapers ORDER BY rowid)",
     "n1>p1 n2> 1"},
    {65, "appointment groups become colours",
     "INSERT INTO appointment_types (tenant_id, key, name, minutes, grp) VALUES "
     "('t1', 'a', 'A', 30, 'ueberfuehrung'), ('t1', 'b', 'B', 30, 'beratung'), ('t1', 'c', 'C', 30, 'feier'),"
     "('t1', 'd', 'D', 30, 'sonstiges'), ('t1', 'e', 'E', 30, '');"
     "INSERT INTO flow_appointment_types (tenant_id, field, grp) VALUES "
     "('t1', 'f1', 'feier'), ('t1', 'f2', 'sonstiges'), ('t1', 'f3', NULL), ('t1', 'f4', 'beratung')",
     "SELECT (SELECT group_concat(color, ' ') FROM (SELECT color FROM appointment_types ORDER BY key)) || ' | ' || "
     "(SELECT group_concat(field || '=' || ifnull(color, '-'), ' ') FROM "
     "(SELECT * FROM flow_appointment_types ORDER BY field))",
     "blau gruen violett grau grau | f1=violett f2=- f3=- f4=gruen"},
    {67, "invoice lines at the German rates stay through the widening of the rates",
     "INSERT INTO invoice_lines (tenant_id, invoice_id, position, kind, name, quantity_hundredths, unit_price_cents, "
     "vat_rate_bp, line_total_cents) VALUES ('t1', 'i1', 1, 'goods', 'Sarg', 100, 90000, 1900, 90000)",
     "SELECT name || ':' || vat_rate_bp || ':' || line_total_cents FROM invoice_lines", "Sarg:1900:90000"},
    {75, "a task whose assignee was set counts as assigned by hand",
     "INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at, assignee_id) VALUES "
     "('t1', 'k1', 'A', 'human_required', 'open', 'i1', 'x', 's1'),"
     "('t1', 'k2', 'B', 'human_required', 'open', 'i2', 'x', NULL)",
     "SELECT group_concat(id || '=' || assignee_by_hand, ' ') FROM (SELECT * FROM tasks ORDER BY id)", "k1=1 k2=0"},
    {92, "the cooling rooms of the branches become rooms of their kind",
     "INSERT INTO cooling_rooms (tenant_id, id, branch_id, name, places, created_at, change_seq, layout, first_number, "
     "position, tab, company_ids) VALUES "
     R"(('t1', 'r2', 'b1', 'Kühlraum 2', 4, 'x', 12, '{"rows":2}', 5, 1, 'Nord', '["f1"]'),)"
     "('t1', 'r1', 'b2', 'Kühlraum', 1, 'x', 3, NULL, 1, NULL, NULL, '[]')",
     "SELECT group_concat(id || ':' || kind || ':' || branch_id || ':' || ifnull(location_id, '-') || ':' || name || ':' "
     "|| places || ':' || change_seq || ':' || ifnull(layout, '-') || ':' || first_number || ':' || ifnull(tab, '-') || "
     "':' || company_ids, ' ') || ' ' || (SELECT count(*) FROM sqlite_master WHERE name = 'cooling_rooms') "
     "FROM (SELECT * FROM rooms ORDER BY rowid)",
     R"(r2:kuehlraum:b1:-:Kühlraum 2:4:12:{"rows":2}:5:Nord:["f1"] r1:kuehlraum:b2:-:Kühlraum:1:3:-:1:-:[] 0)"},
    {110, "the mail inbox is open to those who edit cases",
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at, reach) VALUES "
     R"(('t1', 'r1', NULL, 'A', '{"faelle":"bearbeiten"}', '[]', 'x', 'x', '{"faelle":"firma"}'),)"
     R"(('t1', 'r2', NULL, 'B', '{"faelle":"sehen"}', '[]', 'x', 'x', '{}'),)"
     R"(('t1', 'r3', 'inhaber', 'C', '{}', '[]', 'x', 'x', '{}'))",
     "SELECT group_concat(json_extract(levels, '$.posteingang') || ':' || ifnull(json_extract(reach, '$.posteingang'), "
     "'-'), ' ') FROM (SELECT * FROM roles ORDER BY id)",
     "bearbeiten:- kein:- bearbeiten:-"},
    {114, "tombstones are kept, in their order, through the rebuilds that admit more kinds",
     "INSERT INTO sync_tombstones (tenant_id, kind, id, change_seq) VALUES "
     "('t1', 'offer', 'o1', 5), ('t1', 'customer', 'k1', 3), ('t1', 'bank_account', 'b1', 4)",
     "SELECT group_concat(kind || ':' || id || ':' || change_seq, ' ') || ' ' || "
     "(SELECT sql LIKE '%''task_series'')%' FROM sqlite_master WHERE name = 'sync_tombstones') "
     "FROM (SELECT * FROM sync_tombstones ORDER BY rowid)",
     "offer:o1:5 customer:k1:3 bank_account:b1:4 1"},
    {115, "reports are seen by those who see invoices, as far as they see them",
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at, reach) VALUES "
     R"(('t1', 'r1', NULL, 'A', '{"rechnungen":"einrichten"}', '[]', 'x', 'x', '{"rechnungen":"firma"}'),)"
     R"(('t1', 'r2', NULL, 'B', '{"faelle":"bearbeiten"}', '[]', 'x', 'x', '{}'),)"
     R"(('t1', 'r3', 'inhaber', 'C', '{}', '[]', 'x', 'x', '{}'))",
     "SELECT group_concat(json_extract(levels, '$.auswertungen') || ':' || "
     "ifnull(json_extract(reach, '$.auswertungen'), '-'), ' ') FROM (SELECT * FROM roles ORDER BY id)",
     "sehen:firma kein:- sehen:-"},
    {116, "stock follows the level for master data",
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at) VALUES "
     R"(('t1', 'r1', NULL, 'A', '{"stammdaten":"sehen"}', '[]', 'x', 'x'),)"
     R"(('t1', 'r2', NULL, 'B', '{"stammdaten":"bearbeiten","lager":"kein"}', '[]', 'x', 'x'),)"
     R"(('t1', 'r3', NULL, 'C', '{"faelle":"bearbeiten"}', '[]', 'x', 'x'))",
     "SELECT group_concat(json_extract(levels, '$.lager'), ' ') FROM (SELECT * FROM roles ORDER BY id)",
     "sehen kein kein"},
    {127, "the definition active so far is the main process's",
     "INSERT INTO active_definition (tenant_id, definition_id, definition_version, activated_at, change_seq) VALUES "
     "('t1', 'd1', 3, 'x', 6)",
     "SELECT process || ':' || definition_id || ':' || definition_version || ':' || change_seq FROM active_definition",
     "sterbefall:d1:3:6"},
    {130, "the designer's draft so far is the main process's",
     "INSERT INTO process_designs (tenant_id, definition_id, standard_base, base_version, draft_json, updated_at, "
     "updated_by, draft_standard_base) VALUES ('t1', 'd1', 2, 3, '{}', 'x', 'Anna', 4)",
     "SELECT process || ':' || definition_id || ':' || base_version || ':' || draft_standard_base FROM process_designs",
     "sterbefall:d1:3:4"},
    {132, "a task's one assignee becomes a list of one",
     "INSERT INTO tasks (tenant_id, id, name, automation, status, idempotency_key, created_at, assignee_id, "
     "assignee_by_hand) VALUES ('t1', 'k1', 'A', 'human_required', 'open', 'i1', 'x', 's1', 1),"
     "('t1', 'k2', 'B', 'human_required', 'open', 'i2', 'x', NULL, 0)",
     "SELECT group_concat(id || '=' || assignee_ids || '/' || assignee_by_hand, ' ') || ' ' || "
     "(SELECT count(*) FROM pragma_table_info('tasks') WHERE name = 'assignee_id') FROM (SELECT * FROM tasks ORDER BY id)",
     R"(k1=["s1"]/1 k2=[]/0 0)"},
    {142, "payers of the first kinds stay when the kinds grow",
     "INSERT INTO payers (tenant_id, id, kind, name, created_at, updated_at, change_seq) VALUES "
     "('t1', 'p1', 'sozialamt', 'Sozialamt Lörrach', 'x', 'x', 7)",
     "SELECT kind || ':' || name || ':' || change_seq FROM payers", "sozialamt:Sozialamt Lörrach:7"},
    {148, "operations the server applied keep their results when ids become per device",
     "INSERT INTO sync_ops (tenant_id, op_id, device_id, device_seq, result_json, applied_at) VALUES "
     "('t1', 'o1', 'd1', 1, '{}', 'x'), ('t1', 'o2', 'd2', 1, '{\"ok\":true}', 'x')",
     "SELECT group_concat(device_id || ':' || op_id || ':' || result_json, ' ') FROM (SELECT * FROM sync_ops ORDER BY rowid)",
     R"(d1:o1:{} d2:o2:{"ok":true})"},
    {189, "tenants with roles get the Aushilfe template unless a role has its name",
     "INSERT INTO meta (key, value) VALUES ('role', 'server');"
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at) VALUES "
     "('t1', 'r1', 'inhaber', 'Inhaber', '{}', '[]', 'x', 'x'), ('t2', 'r2', NULL, 'AUSHILFE', '{}', '[]', 'x', 'x')",
     "SELECT group_concat(tenant_id || ':' || ifnull(key, '-') || ':' || name, ' ') FROM "
     "(SELECT * FROM roles ORDER BY tenant_id, rowid)",
     "t1:inhaber:Inhaber t1:aushilfe:Aushilfe t2:-:AUSHILFE"},
    {204, "connections to the first two providers stay",
     "INSERT INTO accounting_connections (tenant_id, company_id, provider, api_key, since, connected_at, connected_by) "
     "VALUES ('t1', 'f1', 'sevdesk', 'k', '2024-01-01', 'x', 'Anna')",
     "SELECT company_id || ':' || provider || ':' || since FROM accounting_connections", "f1:sevdesk:2024-01-01"},
    {205, "invoices of cases stay when an invoice may have no case",
     "INSERT INTO invoices (tenant_id, id, case_id, kind, status, service_date, created_at, created_by) VALUES "
     "('t1', 'i1', 'c1', 'invoice', 'issued', '2024-01-01', 'x', 'Anna')",
     "SELECT id || ':' || case_id || ':' || status || ':' || (SELECT count(*) FROM sqlite_master WHERE type = 'trigger' "
     "AND tbl_name = 'invoices') FROM invoices",
     "i1:c1:issued:6"},
};

// A fresh in-memory copy of the database on `from`.
// One test per entry, so that ctest runs them side by side: each builds its
// database up to the version before the entry, writes that time's rows,
// takes the entry, and then every later one.
class EachNamedMove : public ::testing::TestWithParam<NamedMove> {};

TEST_P(EachNamedMove, CarriesTheRowsWrittenJustBeforeIt) {
  const NamedMove& m = GetParam();
  SCOPED_TRACE(::testing::Message() << m.version << ": " << m.what);
  auto c = memory_connection();
  migrate_to(*c, m.version - 1);
  sql(*c, m.before);
  migrate_to(*c, m.version);
  EXPECT_EQ(text_of(*c, m.query), m.expected);
  auto rest = run_migrations(*c, upgrade_clock());
  EXPECT_TRUE(rest.has_value()) << (rest ? "" : rest.error().message());
}

INSTANTIATE_TEST_SUITE_P(MigrationSteps, EachNamedMove, ::testing::ValuesIn(kNamedMoves),
                         [](const ::testing::TestParamInfo<NamedMove>& info) {
                           return "entry_" + std::to_string(info.param.version) + "_" + std::to_string(info.index);
                         });

TEST(MigrationSteps, AFreshDatabaseHoldsNoSeededRows) {
  testing::TempDir dir;
  auto s = Store::open(dir.file("fresh.db"), testing::key_of(9), testing::still_clock());
  ASSERT_TRUE(s.has_value());
  auto& c = testing::StoreAccess::connection(*s);
  for (const char* table : {"location_kinds", "locations", "grave_kinds", "roles", "staff", "task_types"})
    EXPECT_EQ(number_of(c, std::string("SELECT count(*) FROM ") + table), 0) << table;
  EXPECT_EQ(number_of(c, "SELECT count(*) FROM meta"), 0);
  EXPECT_EQ(number_of(c, "SELECT count(*) FROM sqlite_temp_master"), 0);
}

}  // namespace
}  // namespace pelora::store
