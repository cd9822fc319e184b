#pragma once

// A fresh enrolled store with a small firm set-up, writers for the rows the
// case-store tests need, a process definition read from a tiny JSON form,
// and a counter of the statements the store runs.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/access/access_checks.hpp"
#include "store/cases/process_definition.hpp"
#include "store/db/store.hpp"
#include "support/json/value.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store::testing {

// A definition document {"steps": [...], "documents": [...]} whose step
// candidates are every active staff member.
class TinyDefinition final : public ProcessDefinition {
 public:
  std::vector<std::string> steps, documents;
  domain::Schema schema;
  std::vector<std::string> step_ids() const override { return steps; }
  std::vector<std::string> document_ids() const override { return documents; }
  bool has_request_block() const override { return false; }
  bool coroner_on_site() const override { return false; }
  const domain::Schema& field_schema() const override { return schema; }
  std::map<std::string, std::vector<std::string>> step_candidates(
      const CaseRecord&, const std::map<std::string, std::vector<std::string>>&,
      const std::vector<StaffCandidate>& staff) const override {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& s : steps)
      for (const auto& p : staff)
        if (p.active) out[s].push_back(p.id);
    return out;
  }
};

// Reads a definition document {"steps": [...], "documents": [...]}.
inline DefinitionReader tiny_definitions() {
  return [](std::string_view text) -> std::expected<std::shared_ptr<const ProcessDefinition>, std::string> {
    auto v = json::parse(text);
    if (!v || !v->is_object()) return std::unexpected(std::string("not a definition"));
    auto d = std::make_shared<TinyDefinition>();
    auto list = [&](const char* key, std::vector<std::string>& out) {
      if (const json::Value* a = v->find(key); a && a->is_array())
        for (const auto& e : a->as_array()) out.push_back(e.as_string());
    };
    list("steps", d->steps);
    list("documents", d->documents);
    return std::shared_ptr<const ProcessDefinition>(std::move(d));
  };
}

// Counts the statements the connection runs, not those of triggers.
class StatementCounter {
 public:
  explicit StatementCounter(Connection& c) : db_(c.handle()) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementCounter::on_statement, this);
  }
  ~StatementCounter() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  int count() const { return count_; }
  void reset() { count_ = 0; }

 private:
  static int on_statement(unsigned, void* self, void*, void* sql) {
    const char* text = static_cast<const char*>(sql);
    if (text && !(text[0] == '-' && text[1] == '-')) ++static_cast<StatementCounter*>(self)->count_;
    return 0;
  }
  sqlite3* db_;
  int count_ = 0;
};

inline std::string text_value(std::string_view t) { return "{\"type\":\"text\",\"value\":\"" + std::string(t) + "\"}"; }
inline std::string ref_value(std::string_view id) { return "{\"type\":\"ref\",\"value\":\"" + std::string(id) + "\"}"; }

class CaseStoreTest : public ::testing::Test {
 protected:
  static constexpr const char* kTenant = "t1";

  void SetUp() override {
    ASSERT_TRUE(store_.open(3, true));
    exec("INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at)"
         " VALUES ('t1', 'sterbefall', 1, 'Sterbefall', '{\"steps\":[\"s1\",\"s2\"],\"documents\":[\"d\"]}',"
         " '2026-01-01T00:00:00Z')");
    exec("INSERT INTO workflow_definitions (tenant_id, id, version, name, json, created_at)"
         " VALUES ('t1', 'archiv', 1, 'Archiv', '{}', '2026-01-01T00:00:00Z')");
    exec("INSERT INTO active_definition (tenant_id, process, definition_id, definition_version, activated_at)"
         " VALUES ('t1', 'sterbefall', 'sterbefall', 1, '2026-01-01T00:00:00Z')");
    add_company("f1", 0);
    add_company("f2", 1);
    add_branch("b1", "f1");
    add_branch("b2", "f2");
  }

  Store& store() { return store_.store(); }
  Tenant t1() { return store_.t1(); }
  Connection& c() { return store_.c(); }
  time::ManualClock& clock() { return store_.clock(); }
  const DefinitionReader& reader() const { return reader_; }

  void exec(const std::string& sql, const Params& params = {}) {
    auto r = execute(c(), sql, params);
    ASSERT_TRUE(r) << sql << ": " << r.error().message();
  }
  void add_company(const std::string& id, int position, bool active = true) {
    exec("INSERT INTO companies (tenant_id, id, name, position, created_at, deactivated_at)"
         " VALUES ('t1', ?1, ?1, ?2, '2026-01-01T00:00:00Z', ?3)",
         {id, position, active ? Value() : Value("2026-01-02T00:00:00Z")});
  }
  void add_branch(const std::string& id, const std::string& company) {
    exec("INSERT INTO branches (tenant_id, id, name, created_at, company_id)"
         " VALUES ('t1', ?1, 'Filiale ' || ?1, '2026-01-01T00:00:00Z', ?2)",
         {id, company});
  }
  void add_case(const std::string& id, const std::string& created_at = "2026-03-01T10:00:00Z",
                const std::map<std::string, std::string>& fields = {}, const std::string& definition = "sterbefall",
                const std::optional<std::string>& number = std::nullopt) {
    exec("INSERT INTO cases (tenant_id, id, definition_id, definition_version, number, revision, clock, created_at,"
         " updated_at) VALUES ('t1', ?1, ?2, 1, ?3, 1, 1, ?4, ?4)",
         {id, definition, number, created_at});
    for (const auto& [k, v] : fields) set_field(id, k, v);
  }
  void set_field(const std::string& case_id, const std::string& key, const std::string& json) {
    exec("INSERT OR REPLACE INTO case_fields (tenant_id, case_id, key, value_json) VALUES ('t1', ?1, ?2, ?3)",
         {case_id, key, json});
  }
  void add_event(const std::string& case_id, int logical_time, const std::string& kind, const std::string& payload,
                 const std::string& recorded_at = "2026-03-01T10:00:00Z",
                 const std::optional<std::string>& device_time = std::nullopt) {
    exec("INSERT INTO case_events (tenant_id, case_id, logical_time, kind, payload_json, actor, recorded_at,"
         " device_name, device_time) VALUES ('t1', ?1, ?2, ?3, ?4, 'anna', ?5, NULL, ?6)",
         {case_id, logical_time, kind, payload, recorded_at, device_time});
  }
  void add_staff(const std::string& id, const std::string& company, const std::string& branch_ids = "[]") {
    exec("INSERT INTO staff (tenant_id, id, name, company_id, branch_ids) VALUES ('t1', ?1, ?1, ?2, ?3)",
         {id, company, branch_ids});
  }

  // Signs a person in whose grants reach `areas` (level per area) in firm f1 only.
  void sign_in_firm(const std::string& person, const std::vector<std::pair<domain::Area, std::string>>& levels,
                    std::optional<std::set<std::string>> cases = std::nullopt) {
    domain::Access a;
    a.own.company_id = "f1";
    a.own.firm_branch_ids = {"b1"};
    for (const auto& [area, level] : levels) a.grants.push_back({area, level, domain::Reach::Firma});
    if (cases) a.helper = domain::Helper{*cases};
    store_->sign_in(SignedInPerson{person, person}, std::move(a));
  }

  testing::TempStore store_;
  DefinitionReader reader_ = tiny_definitions();
};

}  // namespace pelora::store::testing
