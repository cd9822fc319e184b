#include "store/cases/case_list.hpp"

#include <unordered_map>

#include "store/access/row_filter.hpp"
#include "store/cases/field_json.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
namespace {

const std::vector<std::string>& summary_keys() {
  static const std::vector<std::string> keys{"deceased.first_name", "deceased.last_name", "deceased.birth_date",
                                             "deceased.death_at",   "report.received_at", "case.branch"};
  return keys;
}

constexpr std::string_view kFilterSql[] = {
    " AND c.trashed_at IS NULL AND c.definition_id <> 'archiv'",
    " AND c.trashed_at IS NOT NULL",
    " AND c.trashed_at IS NULL AND c.definition_id = 'archiv'",
    " AND c.trashed_at IS NULL",
};

template <class Rows>
void keep_admitted(Rows& rows, const RowFilter& f) {
  std::erase_if(rows, [&](const CaseRow& r) { return !f.admits(r.id); });
}

// A case of the list; the three counts are given as their SQL, 0 where the
// list goes without them.
constexpr auto case_row(std::string_view open_step_tasks, std::string_view open_conflicts, std::string_view refused) {
  return column_table(column<&CaseRow::id>("c.id"), column<&CaseRow::created_at>("c.created_at"),
                      column<&CaseRow::definition_id>("c.definition_id"),
                      column<&CaseRow::definition_version>("c.definition_version"),
                      column<&CaseRow::number>("c.number"), column<&CaseRow::fixed_company_id>("c.fixed_company_id"),
                      column<&CaseRow::open_step_tasks>(open_step_tasks),
                      column<&CaseRow::open_conflicts>(open_conflicts), column<&CaseRow::refused>(refused));
}
constexpr auto kCountedCaseRow = case_row(
    "(SELECT COUNT(*) FROM tasks t WHERE t.tenant_id = c.tenant_id AND t.case_id = c.id AND t.status = 'open' AND "
    "t.step_id IS NOT NULL)",
    "(SELECT COUNT(*) FROM conflicts k WHERE k.tenant_id = c.tenant_id AND k.case_id = c.id AND k.resolution IS NULL)",
    "EXISTS (SELECT 1 FROM refused_cases r WHERE r.tenant_id = c.tenant_id AND r.case_id = c.id)");
constexpr auto kPlainCaseRow = case_row("0", "0", "0");

}  // namespace

Result<std::vector<CaseRow>> case_table_rows(Connection& c, std::string_view tenant, CaseFilter filter,
                                             bool with_counts) {
  const auto& columns = with_counts ? kCountedCaseRow : kPlainCaseRow;
  std::string sql = columns.select("");
  sql += filter == CaseFilter::Trashed ? "FROM cases c WHERE c.tenant_id = ?1"
                                       : "FROM cases c NOT INDEXED WHERE c.tenant_id = ?1";
  sql += kFilterSql[static_cast<int>(filter)];
  sql += " ORDER BY c.created_at DESC, c.id DESC";
  return query_rows(c, sql, {tenant}, columns);
}

namespace {

struct CaseFieldText {
  std::string case_id, key, json;
};
constexpr auto kCaseFieldText =
    column_table(column<&CaseFieldText::case_id>("case_id"), column<&CaseFieldText::key>("key"),
                 column<&CaseFieldText::json>("value_json"));

Result<CaseFieldMap> fields_by_keys(Connection& c, std::string_view tenant, const std::vector<std::string>& keys) {
  std::string sql = kCaseFieldText.select("FROM case_fields WHERE tenant_id = ? AND key IN (");
  Params params{tenant};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    sql += i ? ", ?" : "?";
    params.emplace_back(keys[i]);
  }
  sql += ")";
  CaseFieldMap out;
  // Rows of one case come together: the last case's entry is reused.
  CaseFieldMap::iterator last = out.end();
  auto rows = query_rows(c, sql, params, kCaseFieldText);
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (CaseFieldText& f : *rows) {
    auto v = decode_case_field(f.json);
    if (!v) continue;
    if (last == out.end() || last->first != f.case_id) last = out.try_emplace(std::move(f.case_id)).first;
    last->second.insert_or_assign(std::move(f.key), std::move(*v));
  }
  return out;
}

}  // namespace

Result<CaseFieldMap> case_fields_by_keys(Connection& c, std::string_view tenant, const std::vector<std::string>& keys) {
  return fields_by_keys(c, tenant, keys);
}

namespace {

struct CaseStepState {
  std::string case_id, step, state;
};
constexpr auto kCaseStepState =
    column_table(column<&CaseStepState::case_id>("case_id"), column<&CaseStepState::step>("step_id"),
                 column<&CaseStepState::state>("state"));

}  // namespace

Result<std::map<std::string, std::map<std::string, std::string>, std::less<>>> all_step_states(
    Connection& c, std::string_view tenant) {
  std::map<std::string, std::map<std::string, std::string>, std::less<>> out;
  auto last = out.end();
  // Every row of the tenant: one pass over the table.
  auto rows = query_rows(c, kCaseStepState.select("FROM case_step_states NOT INDEXED WHERE tenant_id = ?1"), {tenant},
                         kCaseStepState);
  if (!rows) return std::unexpected(std::move(rows.error()));
  for (CaseStepState& s : *rows) {
    if (last == out.end() || last->first != s.case_id) last = out.try_emplace(std::move(s.case_id)).first;
    last->second.insert_or_assign(std::move(s.step), std::move(s.state));
  }
  return out;
}

namespace {

// A row's text views hold until the statement steps on: they are used for
// the row at hand only.
struct SummaryField {
  std::string_view case_id;
  std::string key;
  std::string_view json;
};
constexpr auto kSummaryField =
    column_table(column<&SummaryField::case_id>("case_id"), column<&SummaryField::key>("key"),
                 column<&SummaryField::json>("value_json"));

struct StepStateOfRow {
  std::string_view case_id;
  std::string step, state;
};
constexpr auto kStepStateOfRow =
    column_table(column<&StepStateOfRow::case_id>("case_id"), column<&StepStateOfRow::step>("step_id"),
                 column<&StepStateOfRow::state>("state"));

// Where each case of a list stands in it, by case id; the ids are views of the
// rows' own ids and hold while the rows are not moved.
using RowIndex = std::unordered_map<std::string_view, std::size_t>;

RowIndex index_rows(const std::vector<CaseRow>& rows) {
  RowIndex index;
  index.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) index.emplace(rows[i].id, i);
  return index;
}

// Finds the row of `case_id`; the rows of one case come together, so the last
// case found is tried first.
CaseRow* row_of(std::vector<CaseRow>& rows, const RowIndex& index, std::string_view case_id, CaseRow*& last) {
  if (last && last->id == case_id) return last;
  auto it = index.find(case_id);
  last = it == index.end() ? nullptr : &rows[it->second];
  return last;
}

// The summary fields of every case of the tenant in one statement, straight
// into the rows of the list; fields of cases not listed are not decoded.
Status fill_summaries(Connection& c, std::string_view tenant, std::vector<CaseRow>& rows) {
  const RowIndex index = index_rows(rows);
  std::string sql = kSummaryField.select("FROM case_fields NOT INDEXED WHERE tenant_id = ? AND key IN (");
  Params params{tenant};
  for (std::size_t i = 0; i < summary_keys().size(); ++i) {
    sql += i ? ", ?" : "?";
    params.emplace_back(summary_keys()[i]);
  }
  sql += ")";
  CaseRow* last = nullptr;
  auto read = query_rows(c, sql, params, [&](const Row& r) -> Result<bool> {
    auto field = kSummaryField(r);
    if (!field) return std::unexpected(std::move(field.error()));
    CaseRow* row = row_of(rows, index, field->case_id, last);
    if (!row) return false;
    if (auto v = decode_field_value(field->json)) row->summary.insert_or_assign(std::move(field->key), std::move(*v));
    return false;
  });
  if (!read) return std::unexpected(std::move(read.error()));
  return {};
}

// The step states of every case of the tenant in one statement, straight into
// the rows of the list.
Status fill_step_states(Connection& c, std::string_view tenant, std::vector<CaseRow>& rows) {
  const RowIndex index = index_rows(rows);
  CaseRow* last = nullptr;
  auto read = query_rows(c, kStepStateOfRow.select("FROM case_step_states NOT INDEXED WHERE tenant_id = ?1"), {tenant},
                         [&](const Row& r) -> Result<bool> {
                           auto state = kStepStateOfRow(r);
                           if (!state) return std::unexpected(std::move(state.error()));
                           CaseRow* row = row_of(rows, index, state->case_id, last);
                           if (!row) return false;
                           row->step_states.insert_or_assign(std::move(state->step), std::move(state->state));
                           return false;
                         });
  if (!read) return std::unexpected(std::move(read.error()));
  return {};
}

}  // namespace

Result<std::vector<CaseRow>> case_rows(Store& store, std::string_view tenant, bool with_counts, bool restricted,
                                       CaseFilter filter) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto rows = case_table_rows(c, tenant, filter, with_counts);
  if (!rows) return rows;
  if (auto r = fill_summaries(c, tenant, *rows); !r) return std::unexpected(std::move(r.error()));
  const GrantSets sets = grant_sets_of(store);
  if (restricted && sets.access) {
    // The place of every case comes from the rows and summaries in hand.
    RowFilter f;
    for (const CaseRow& row : *rows) {
      if (row.fixed_company_id) f.row_company.emplace(row.id, *row.fixed_company_id);
      if (auto b = row.summary.find("case.branch"); b != row.summary.end() && b->second.as_ref())
        f.row_branch.emplace(row.id, *b->second.as_ref());
    }
    if (auto done = complete_case_row_filter(c, tenant, sets, domain::Area::Faelle, f); !done)
      return std::unexpected(done.error());
    keep_admitted(*rows, f);
  }
  if (auto r = fill_step_states(c, tenant, *rows); !r) return std::unexpected(std::move(r.error()));
  return rows;
}

Result<CaseFieldMap> case_field_values(Store& store, std::string_view tenant, const std::vector<std::string>& keys) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (keys.empty()) return CaseFieldMap{};
  auto values = case_fields_by_keys(g->connection(), tenant, keys);
  if (!values) return values;
  const GrantSets sets = grant_sets_of(store);
  if (sets.access) {
    auto f = case_row_filter(g->connection(), tenant, sets, domain::Area::Faelle);
    if (!f) return std::unexpected(std::move(f.error()));
    std::erase_if(*values, [&](const auto& entry) { return !f->admits(entry.first); });
  }
  return values;
}

Result<std::vector<CaseRow>> cooling_only_cases(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  const GrantSets sets = grant_sets_of(store);
  if (!sets.access) return std::vector<CaseRow>{};
  auto cases = case_row_filter(g->connection(), tenant, sets, domain::Area::Faelle);
  if (!cases) return std::unexpected(std::move(cases.error()));
  auto cooling = case_row_filter(g->connection(), tenant, sets, domain::Area::Kuehlung);
  if (!cooling) return std::unexpected(std::move(cooling.error()));
  auto rows = case_rows(store, tenant, false, false, CaseFilter::Active);
  if (!rows) return rows;
  std::erase_if(*rows, [&](const CaseRow& r) { return !cooling->admits(r.id) || cases->admits(r.id); });
  return rows;
}

}  // namespace pelora::store
