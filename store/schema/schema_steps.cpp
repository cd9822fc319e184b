#include "store/schema/schema_steps.hpp"

#include <deque>
#include <mutex>

namespace pelora::store::schema {
namespace {

// A text as an SQL literal.
std::string literal(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

template <class Range>
std::string literal_list(const Range& texts) {
  std::string out;
  for (std::string_view t : texts) {
    if (!out.empty()) out += ", ";
    out += literal(t);
  }
  return out;
}

}  // namespace

std::string_view entry(std::initializer_list<std::string_view> parts) {
  static std::mutex guard;
  static std::deque<std::string> kept;
  std::string sql;
  for (std::string_view p : parts) sql += p;
  std::lock_guard lock(guard);
  return kept.emplace_back(std::move(sql));
}

std::string stamped(std::string_view body, std::initializer_list<std::string_view> stamped_tables) {
  std::string sql =
      "-- What the server stamps on the rows this entry changes: the next change\n"
      "-- value, one for the whole entry.\n"
      "DROP TABLE IF EXISTS temp.step;\n"
      "CREATE TEMP TABLE step AS SELECT\n"
      "  coalesce((SELECT value FROM meta WHERE key = 'role') = 'server', 0) AS server,\n"
      "  coalesce((SELECT CAST(value AS INTEGER) FROM meta WHERE key = 'change_seq'), 0) + 1 AS seq,\n"
      "  (SELECT ms FROM temp.clock_now) AS ms,\n"
      "  (SELECT at FROM temp.clock_now) AS at;\n";
  sql += body;
  sql +=
      "-- The change counter moves on once when the entry stamped a row.\n"
      "INSERT INTO meta (key, value)\n"
      "  SELECT 'change_seq', CAST(seq AS TEXT) FROM step WHERE server AND (";
  bool first = true;
  for (std::string_view table : stamped_tables) {
    if (!first) sql += " OR ";
    first = false;
    sql += "EXISTS (SELECT 1 FROM ";
    sql += table;
    sql += " WHERE change_seq = step.seq)";
  }
  sql +=
      ")\n"
      "  ON CONFLICT (key) DO UPDATE SET value = excluded.value;\n"
      "DROP TABLE step;\n";
  return sql;
}

std::string seed_place_kinds(std::initializer_list<BuiltInKind> kinds) {
  std::string sql =
      "-- Every tenant that keeps kinds of places gets the built-in ones it has\n"
      "-- neither by key nor by name; ids are time-ordered like a UUIDv7.\n"
      "INSERT INTO location_kinds (tenant_id, id, key, name, created_at, change_seq)\n"
      "  SELECT t.tenant_id,\n"
      "         printf('%08x-%04x-7%03x-8%03x-%012x', (s.ms + k.n) >> 16, (s.ms + k.n) & 65535,\n"
      "                abs(random() % 4096), abs(random() % 4096), abs(random() % 281474976710656)),\n"
      "         k.key, k.name, s.at, s.seq\n"
      "  FROM step s,\n"
      "       (SELECT DISTINCT tenant_id FROM location_kinds) t,\n"
      "       (";
  std::vector<std::string_view> keys;
  int n = 0;
  for (const BuiltInKind& k : kinds) {
    if (n == 0) {
      sql += "SELECT 0 AS n, " + literal(k.key) + " AS key, " + literal(k.name) + " AS name";
    } else {
      sql += "\n          UNION ALL SELECT " + std::to_string(n) + ", " + literal(k.key) + ", " + literal(k.name);
    }
    keys.push_back(k.key);
    ++n;
  }
  sql +=
      ") k\n"
      "  WHERE s.server\n"
      "    AND NOT EXISTS (SELECT 1 FROM location_kinds x\n"
      "                    WHERE x.tenant_id = t.tenant_id AND (x.key = k.key OR x.name = k.name COLLATE NOCASE))\n"
      "  ORDER BY t.tenant_id, k.n;\n"
      "-- A kind with a built-in key is that built-in kind: its map category is fixed.\n"
      "UPDATE location_kinds\n"
      "  SET map_category = NULL,\n"
      "      change_seq = CASE WHEN (SELECT server FROM step) THEN (SELECT seq FROM step) ELSE change_seq END\n"
      "  WHERE key IN (";
  sql += literal_list(keys);
  sql += ") AND map_category IS NOT NULL;\n";
  return sql;
}

std::string append_features(std::initializer_list<AddedFeature> features) {
  std::string sql = "-- Features are added at the end, never twice, and a kind keeps at most 60.\n";
  for (const AddedFeature& f : features) {
    // Keys, labels and choices are plain texts: nothing in them needs JSON escaping.
    std::string json = "{\"key\":\"" + std::string(f.key) + "\",\"label\":\"" + std::string(f.label) +
                       "\",\"kind\":\"" + std::string(f.kind) + "\"";
    if (!f.options.empty()) json += ",\"options\":" + std::string(f.options);
    json += "}";
    sql += "UPDATE location_kinds\n  SET features = json_insert(features, '$[#]', json(" + literal(json) +
           ")), change_seq = (SELECT seq FROM step)\n"
           "  WHERE (SELECT server FROM step) AND key IN (" +
           literal_list(f.kinds) +
           ")\n"
           "    AND CASE WHEN json_valid(features)\n"
           "             THEN json_type(features) = 'array' AND json_array_length(features) < 60\n"
           "                  AND NOT EXISTS (SELECT 1 FROM json_each(location_kinds.features) f\n"
           "                                  WHERE json_extract(location_kinds.features, f.fullkey || '.key') = " +
           literal(f.key) +
           "\n"
           "                                     OR lower(json_extract(location_kinds.features, f.fullkey || "
           "'.label'))\n"
           "                                          = lower(" +
           literal(f.label) +
           "))\n"
           "             ELSE 0 END;\n";
  }
  return sql;
}

namespace {

// The kinds of tombstones in the order entries admitted them.
constexpr std::string_view kTombstoneKinds[] = {
    "customer",
    "invoice",
    "layout_slot",
    "layout_firm_slot",
    "bank_account",
    "offer",
    "case",
    "task",
    "appointment",
    "absence",
    "task_series",
    "locations",
    "cemetery_offices",
    "cemetery_assignments",
    "parish_offices",
    "clergy",
    "suppliers",
    "products",
    "vehicles",
    "vehicle_papers",
    "rooms",
    "payers",
    "branches",
    "activities",
    "staff",
    "location_kinds",
    "product_categories",
    "grave_kinds",
    "carriers",
    "vehicle_kinds",
    "task_types",
    "appointment_types",
    "layouts",
};

// The CHECK of the kinds up to and including `last_kind`.
std::string sync_tombstone_kinds(std::string_view last_kind) {
  std::string sql = "CHECK (kind IN (";
  for (std::string_view k : kTombstoneKinds) {
    if (k != kTombstoneKinds[0]) sql += ", ";
    sql += literal(k);
    if (k == last_kind) break;
  }
  return sql + "))";
}

}  // namespace

std::string rebuild_sync_tombstones(std::string_view last_kind) {
  return "\nCREATE TABLE IF NOT EXISTS sync_tombstones_new (\n"
         "  tenant_id TEXT NOT NULL,\n"
         "  kind TEXT NOT NULL " +
         sync_tombstone_kinds(last_kind) +
         ",\n"
         "  id TEXT NOT NULL,\n"
         "  change_seq INTEGER NOT NULL DEFAULT 0,\n"
         "  PRIMARY KEY (tenant_id, kind, id)\n"
         ");\n"
         "INSERT INTO sync_tombstones_new (tenant_id, kind, id, change_seq)\n"
         "  SELECT tenant_id, kind, id, change_seq FROM sync_tombstones ORDER BY rowid;\n"
         "DROP TABLE sync_tombstones;\n"
         "ALTER TABLE sync_tombstones_new RENAME TO sync_tombstones;\n"
         "CREATE INDEX IF NOT EXISTS sync_tombstones_by_change ON sync_tombstones (tenant_id, change_seq);\n";
}

std::string seed_role_templates(std::string_view tenants, std::initializer_list<RoleTemplate> templates) {
  std::string sql =
      "-- The template roles, on a server, for every tenant that has none of the\n"
      "-- same key or name.\n"
      "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at)\n"
      "  SELECT t.tenant_id,\n"
      "         printf('%08x-%04x-7%03x-8%03x-%012x', (s.ms + k.n) >> 16, (s.ms + k.n) & 65535,\n"
      "                abs(random() % 4096), abs(random() % 4096), abs(random() % 281474976710656)),\n"
      "         k.key, k.name, json(k.levels), '[]', s.at, s.at\n"
      "  FROM temp.clock_now s,\n"
      "       (";
  sql += tenants;
  sql += ") t,\n       (";
  int n = 0;
  for (const RoleTemplate& r : templates) {
    if (n == 0) {
      sql += "SELECT 0 AS n, " + literal(r.key) + " AS key, " + literal(r.name) + " AS name, " + literal(r.levels) +
             " AS levels";
    } else {
      sql += "\n        UNION ALL SELECT " + std::to_string(n) + ", " + literal(r.key) + ", " + literal(r.name) + ", " +
             literal(r.levels);
    }
    ++n;
  }
  sql +=
      ") k\n"
      "  WHERE (SELECT value FROM meta WHERE key = 'role') = 'server' AND t.tenant_id IS NOT NULL\n"
      "    AND NOT EXISTS (SELECT 1 FROM roles x\n"
      "                    WHERE x.tenant_id = t.tenant_id AND (x.key = k.key OR x.name = k.name COLLATE NOCASE))\n"
      "  ORDER BY t.tenant_id, k.n;\n";
  return sql;
}

std::string role_area_level(std::string_view area, std::string_view owner_level) {
  return role_area_level(area, owner_level, "faelle", {{"sehen", "sehen"}, {"bearbeiten", "bearbeiten"}});
}

std::string role_area_level(std::string_view area, std::string_view owner_level, std::string_view from,
                            std::initializer_list<CarriedLevel> carried) {
  const std::string path = literal("$." + std::string(area));
  std::string sql = "-- Every role takes a level for the new area `" + std::string(area) + "` from its level for `" +
                    std::string(from) +
                    "`\n"
                    "-- (as listed below, anything else is kein); the Inhaber template takes\n"
                    "-- the highest.\n"
                    "UPDATE roles\n"
                    "  SET levels = json_set(levels, " +
                    path + ",\n                        CASE WHEN key IS 'inhaber' THEN " + literal(owner_level) + "\n";
  for (const CarriedLevel& c : carried)
    sql += "                             WHEN json_extract(levels, " + literal("$." + std::string(from)) + ") = " +
           literal(c.from) + " THEN " + literal(c.to) + "\n";
  sql += "                             ELSE 'kein' END)\n"
         "  WHERE CASE WHEN json_valid(levels) THEN json_type(levels) = 'object' AND json_type(levels, " +
         path + ") IS NULL\n             ELSE 0 END;\n";
  return sql;
}

std::string role_area_reach(std::string_view area, std::string_view from) {
  const std::string path = literal("$." + std::string(area));
  const std::string source = literal("$." + std::string(from));
  return "-- The reach of `" + std::string(from) +
         "` goes with it.\n"
         "UPDATE roles\n"
         "  SET reach = json_set(reach, " +
         path + ", json_extract(reach, " + source +
         "))\n"
         "  WHERE key IS NOT 'inhaber'\n"
         "    AND CASE WHEN json_valid(reach)\n"
         "             THEN json_type(reach) = 'object' AND json_type(reach, " +
         source + ") = 'text'\n                  AND json_type(reach, " + path +
         ") IS NULL\n"
         "             ELSE 0 END;\n";
}

}  // namespace pelora::store::schema
