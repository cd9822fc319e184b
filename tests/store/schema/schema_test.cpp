// A fresh database, taken through every migration, ends with exactly the
// tables, columns (with collations), keys, CHECK constraints, indexes (with
// the WHERE of partial ones), foreign keys (with their actions) and triggers
// (with their event and messages) of the expected schema in
// tests/data/store/schema.txt.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "store/db/column_table.hpp"
#include "store/db/store.hpp"
#include "tests/store/sql_text.hpp"
#include "tests/store/store_fixture.hpp"
#include "tests/store/test_support.hpp"

namespace pelora::store {
namespace {

using Blocks = std::map<std::string, std::vector<std::string>>;  // "table x" / "trigger y" -> lines

Blocks read_expected() {
  std::ifstream in(std::string(PELORA_TEST_DATA) + "/store/schema.txt");
  Blocks out;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.starts_with("table ")) {
      current = line;
      out[current];
    } else if (line.starts_with("trigger ")) {
      current = line;
      out[current];
    } else {
      out[current].push_back(line);
    }
  }
  return out;
}

template <class T>
std::vector<T> rows(Connection& c, const std::string& sql, const Params& p, std::function<Result<T>(const Row&)> map) {
  auto r = query_rows(c, sql, p, map);
  EXPECT_TRUE(r) << sql << ": " << (r ? "" : r.error().message());
  return r.value_or(std::vector<T>{});
}

struct TableColumn {
  std::string name, type;
  bool notnull = false;
  std::optional<std::string> default_value;
  std::int64_t pk = 0;
};
constexpr auto kTableColumn =
    column_table(column<&TableColumn::name>("name"), column<&TableColumn::type>("type"),
                 column<&TableColumn::notnull>("\"notnull\""), column<&TableColumn::default_value>("dflt_value"),
                 column<&TableColumn::pk>("pk"));

struct Index {
  std::string name, origin;
  bool unique, partial;
};
constexpr auto kIndex = column_table(column<&Index::name>("name"), column<&Index::origin>("origin"),
                                     column<&Index::unique>("\"unique\""), column<&Index::partial>("partial"));

struct IndexKey {
  std::optional<std::string> name, collation;
};
constexpr auto kIndexKey = column_table(column<&IndexKey::name>("name"), column<&IndexKey::collation>("coll"));

struct Fk {
  std::int64_t id;
  std::string table, from;
  std::optional<std::string> to;
  std::string on_delete, on_update;
};
constexpr auto kFk =
    column_table(column<&Fk::id>("id"), column<&Fk::table>("\"table\""), column<&Fk::from>("\"from\""),
                 column<&Fk::to>("\"to\""), column<&Fk::on_delete>("on_delete"), column<&Fk::on_update>("on_update"));

struct Trigger {
  std::string name, table, sql;
};
constexpr auto kTrigger =
    column_table(column<&Trigger::name>("name"), column<&Trigger::table>("tbl_name"), column<&Trigger::sql>("sql"));

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
  return s;
}

std::string sql_of(Connection& c, const std::string& name) {
  auto sql = rows<std::string>(c, "SELECT sql FROM sqlite_master WHERE name = ?1", {name}, col_text);
  return sql.empty() ? std::string() : sql.front();
}

std::vector<std::string> describe_table(Connection& c, const std::string& table) {
  std::vector<std::string> out;
  const testing::TableText text = testing::read_create_table(sql_of(c, table));
  auto extras_of = [&](const std::string& column) -> std::string {
    for (const auto& x : text.columns) {
      if (testing::upper(x.name) != testing::upper(column)) continue;
      std::string s;
      if (x.collation) s += " collate=" + *x.collation;
      if (x.autoincrement) s += " autoincrement";
      return s;
    }
    return " <not in CREATE TABLE>";
  };
  for (const auto& col :
       rows<TableColumn>(c, kTableColumn.select("FROM pragma_table_info(?1) ORDER BY cid"), {table}, kTableColumn)) {
    std::string s = fmt::format("  column {} {}", col.name, col.type);
    if (col.notnull) s += " notnull";
    if (col.default_value) s += " default=" + *col.default_value;
    if (col.pk) s += fmt::format(" pk={}", col.pk);
    out.push_back(s + extras_of(col.name));
  }

  std::vector<std::string> indexes, uniques, fks;
  for (const auto& ix : rows<Index>(c, kIndex.select("FROM pragma_index_list(?1)"), {table}, kIndex)) {
    if (ix.origin == "pk") continue;
    std::vector<std::string> cols;
    for (const auto& key : rows<IndexKey>(
             c, kIndexKey.select("FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno"), {ix.name}, kIndexKey)) {
      std::string s = key.name ? *key.name : "<expr>";
      if (key.collation && *key.collation == "NOCASE") s += " nocase";
      cols.push_back(std::move(s));
    }
    if (ix.origin == "u") {
      uniques.push_back(fmt::format("  unique ({})", join(cols)));
    } else {
      // Expressions and the WHERE of a partial index come from the index's own statement.
      const testing::IndexText text = testing::read_create_index(sql_of(c, ix.name));
      for (std::size_t i = 0; i < cols.size() && i < text.keys.size(); ++i)
        if (cols[i] == "<expr>") cols[i] = text.keys[i];
      std::string where;
      if (ix.partial) where = " where " + text.where.value_or("?");
      indexes.push_back(fmt::format("  index {}{} ({}){}", ix.name, ix.unique ? " unique" : "", join(cols), where));
    }
  }
  std::map<std::int64_t, std::vector<Fk>> by_id;
  for (auto& fk : rows<Fk>(c, kFk.select("FROM pragma_foreign_key_list(?1) ORDER BY id, seq"), {table}, kFk))
    by_id[fk.id].push_back(fk);
  for (const auto& [id, parts] : by_id) {
    std::vector<std::string> from, to;
    for (const auto& p : parts) {
      from.push_back(p.from);
      to.push_back(p.to.value_or("?"));
    }
    auto action = [](const char* when, const std::string& what) {
      std::string lower = what;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return what == "NO ACTION" ? std::string() : fmt::format(" on {} {}", when, lower);
    };
    fks.push_back(fmt::format("  fk ({}) -> {} ({}){}{}", join(from), parts[0].table, join(to),
                              action("delete", parts[0].on_delete), action("update", parts[0].on_update)));
  }
  std::sort(indexes.begin(), indexes.end());
  std::sort(uniques.begin(), uniques.end());
  std::sort(fks.begin(), fks.end());
  for (auto* part : {&indexes, &uniques, &fks}) out.insert(out.end(), part->begin(), part->end());
  for (const auto& check : text.checks) out.push_back("  check " + check);
  for (const auto& kind :
       rows<std::string>(c,
                         "SELECT CASE WHEN wr THEN 'without rowid' END FROM pragma_table_list(?1) WHERE wr "
                         "UNION ALL SELECT 'strict' FROM pragma_table_list(?1) WHERE strict",
                         {table}, col_text))
    out.push_back("  " + kind);
  return out;
}

Blocks describe(Connection& c) {
  Blocks out;
  for (const auto& t : rows<std::string>(c,
                                         "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                         "('schema_migrations', 'sqlite_sequence') ORDER BY name",
                                         {}, col_text))
    out["table " + t] = describe_table(c, t);
  for (const auto& t : rows<Trigger>(c, kTrigger.select("FROM sqlite_master WHERE type = 'trigger'"), {}, kTrigger)) {
    const testing::TriggerText text = testing::read_create_trigger(t.sql);
    auto& lines = out["trigger " + t.name + " on " + t.table];
    lines.push_back("  " + text.event);
    for (const auto& raise : text.raises) lines.push_back("  raise " + raise);
  }
  return out;
}

TEST(Schema, FreshDatabaseMatchesTheExpectedSchema) {
  testing::TempDir dir;
  auto store = Store::open(dir.file("s.db"), testing::key_of(9), testing::still_clock());
  ASSERT_TRUE(store) << store.error().message();
  const Blocks expected = read_expected();
  ASSERT_FALSE(expected.empty());
  const Blocks actual = describe(testing::StoreAccess::connection(*store));
  for (const auto& [name, lines] : expected) {
    auto it = actual.find(name);
    if (it == actual.end()) {
      ADD_FAILURE() << "missing: " << name;
      continue;
    }
    EXPECT_EQ(it->second, lines) << name;
  }
  for (const auto& [name, lines] : actual) {
    EXPECT_TRUE(expected.contains(name)) << "not expected: " << name;
  }
}

// The reader of stored statements that the schema comparison relies on: one
// spelling whatever the spacing, quoting or case, and no split inside a
// string or a nested parenthesis.
TEST(SchemaText, ReadsChecksCollationsIndexesAndTriggers) {
  const auto table = testing::read_create_table(
      "CREATE TABLE \"t\" (\n  a TEXT COLLATE nocase CHECK( a  in ( 'x,y','(z' ) ),\n"
      "  b INTEGER PRIMARY KEY AUTOINCREMENT, -- a comment, with a comma\n  `c` INT NOT NULL DEFAULT (1),\n"
      "  CONSTRAINT k CHECK (a != 'z' or b>0), UNIQUE (a, c))");
  ASSERT_EQ(table.columns.size(), 3u);
  EXPECT_EQ(table.columns[0].collation, "NOCASE");
  EXPECT_TRUE(table.columns[1].autoincrement);
  EXPECT_EQ(table.columns[2].name, "c");
  EXPECT_EQ(table.checks, (std::vector<std::string>{"(a IN ('x,y', '(z'))", "(a != 'z' OR b > 0)"}));

  const auto index = testing::read_create_index(
      "CREATE UNIQUE INDEX i ON t (tenant_id, COALESCE( a,b ), name COLLATE NOCASE) WHERE state='open' AND x is null");
  EXPECT_EQ(index.keys, (std::vector<std::string>{"tenant_id", "COALESCE(a, b)", "name COLLATE NOCASE"}));
  EXPECT_EQ(index.where, "state = 'open' AND x IS NULL");

  const auto trigger = testing::read_create_trigger(
      "CREATE TRIGGER IF NOT EXISTS g BEFORE UPDATE OF a, b ON t WHEN 1 BEGIN SELECT RAISE(ABORT, 'it''s frozen'); "
      "END");
  EXPECT_EQ(trigger.event, "before update of a, b");
  EXPECT_EQ(trigger.raises, (std::vector<std::string>{"abort 'it''s frozen'"}));
}

// One bad row per kind of constraint the schema declares: the database itself
// refuses it, whichever code writes. `accepted` runs first and must pass, so a
// case can show where the constraint stops (a partial index, a NULL key).
struct Refusal {
  const char* kind;
  const char* accepted;
  const char* refused;
  const char* message;
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.kind;
}

const Refusal kRefusals[] = {
    {"check",
     "INSERT INTO card_texts (tenant_id, id, category, text, created_by, created_at) "
     "VALUES ('t1', 'eigen_c1', 'trost', 'Text', 'A', 'x')",
     "INSERT INTO card_texts (tenant_id, id, category, text, created_by, created_at) "
     "VALUES ('t1', 'eigen_c2', 'witze', 'Text', 'A', 'x')",
     "CHECK constraint failed"},
    {"not_null", "SELECT 1",
     "INSERT INTO card_texts (tenant_id, id, category, text, created_by, created_at) "
     "VALUES ('t1', 'eigen_n1', 'trost', NULL, 'A', 'x')",
     "NOT NULL constraint failed: card_texts.text"},
    {"primary_key", "INSERT INTO carriers (tenant_id, id, name, created_at) VALUES ('t1', 'pk1', 'Bahre', 'x')",
     "INSERT INTO carriers (tenant_id, id, name, created_at) VALUES ('t1', 'pk1', 'Sarg', 'x')",
     "UNIQUE constraint failed: carriers.tenant_id, carriers.id"},
    {"unique_key",
     "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id, "
     "actor_name, device_time) VALUES ('t1', 'op1', 1, 'c1', '{}', '{}', 'u1', 'A', 'x')",
     "INSERT INTO pending_actions (tenant_id, op_id, device_seq, case_id, action_json, seen_json, actor_id, "
     "actor_name, device_time) VALUES ('t1', 'op1', 2, 'c1', '{}', '{}', 'u1', 'A', 'x')",
     "UNIQUE constraint failed: pending_actions.tenant_id, pending_actions.op_id"},
    {"unique_index_ignoring_case",
     "INSERT INTO carriers (tenant_id, id, name, created_at) VALUES ('t1', 'u1', 'Trage', 'x')",
     "INSERT INTO carriers (tenant_id, id, name, created_at) VALUES ('t1', 'u2', 'TRAGE', 'x')",
     "UNIQUE constraint failed: carriers.tenant_id, carriers.name"},
    {"partial_unique_index",
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at) VALUES "
     "('t1', 'r1', NULL, 'Eins', '{}', '[]', 'x', 'x'), ('t1', 'r2', NULL, 'Zwei', '{}', '[]', 'x', 'x'), "
     "('t1', 'r3', 'chef', 'Drei', '{}', '[]', 'x', 'x')",
     "INSERT INTO roles (tenant_id, id, key, name, levels, rights, created_at, updated_at) "
     "VALUES ('t1', 'r4', 'chef', 'Vier', '{}', '[]', 'x', 'x')",
     "UNIQUE constraint failed: roles.tenant_id, roles.key"},
    {"foreign_key", "SELECT 1",
     "INSERT INTO card_versions (tenant_id, card_id, version, milestone, doc_json, values_json, created_by, "
     "created_at) VALUES ('t1', 'no-such-card', 1, 'gesendet', '{}', '{}', 'A', 'x')",
     "FOREIGN KEY constraint failed"},
    {"trigger",
     "INSERT INTO cash_counts (tenant_id, id, till_id, counted_on, counted_cents, expected_cents, pieces, "
     "created_at, created_by) VALUES ('t1', 'k1', 'till1', '2026-01-31', 100, 100, '{}', 'x', 'A')",
     "DELETE FROM cash_counts WHERE tenant_id = 't1' AND id = 'k1'", "cash count is frozen"},
};

class SchemaRefuses : public testing::SuiteStore, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SchemaRefuses, TheBadRow) {
  const Refusal& r = GetParam();
  auto accepted = execute_script(c(), r.accepted);
  ASSERT_TRUE(accepted) << accepted.error().message();
  auto refused = execute_script(c(), r.refused);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message().find(r.message), std::string::npos) << refused.error().message();
}

INSTANTIATE_TEST_SUITE_P(Kinds, SchemaRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace pelora::store
