#include "store/cases/cremation_reads.hpp"

#include "store/access/access_checks.hpp"
#include "store/cases/case_view.hpp"
#include "store/cases/field_json.hpp"
#include "store/cases/process_definition.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {

Result<std::vector<CaseSnapshot>> cremation_candidates(Store& store, const DefinitionReader& reader,
                                                       std::string_view tenant, std::string_view since) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto query = prepare_cached_statement(
      c,
      "SELECT c.id FROM cases c WHERE c.tenant_id = ?1 AND c.trashed_at IS NULL AND c.definition_id <> ?2"
      " AND julianday(c.created_at) >= julianday(?4) AND ("
      " (EXISTS (SELECT 1 FROM case_fields f WHERE f.tenant_id = c.tenant_id AND f.case_id = c.id"
      "   AND f.key = 'funeral.kind' AND f.value_json = ?3)"
      "  AND NOT EXISTS (SELECT 1 FROM case_fields f WHERE f.tenant_id = c.tenant_id AND f.case_id = c.id"
      "   AND f.key = 'cremation.urn_received_at'))"
      " OR (EXISTS (SELECT 1 FROM case_fields f WHERE f.tenant_id = c.tenant_id AND f.case_id = c.id"
      "   AND f.key = 'transfer.planned_at')"
      "  AND NOT EXISTS (SELECT 1 FROM case_fields f WHERE f.tenant_id = c.tenant_id AND f.case_id = c.id"
      "   AND f.key = 'transfer.taken_over_at')))"
      " ORDER BY c.created_at, c.id");
  if (!query) return std::unexpected(std::move(query.error()));
  auto feuer = encode_field_value(domain::FieldValue::text("feuer"));
  if (!feuer) return std::unexpected(std::move(feuer.error()));
  auto ids = read_rows(*query, {tenant, "archiv", *feuer, since}, col_text);
  if (!ids) return std::unexpected(std::move(ids.error()));

  std::vector<CaseSnapshot> out;
  if (ids->empty()) return out;
  std::map<std::pair<std::string, std::uint32_t>, CaseDefinition> definitions;
  auto staff = staff_candidates(c, tenant);
  if (!staff) return std::unexpected(std::move(staff.error()));
  for (const std::string& id : *ids) {
    CaseSnapshot snap;
    auto record = read_case(c, tenant, id);
    if (!record) return std::unexpected(std::move(record.error()));
    snap.record = std::move(*record);
    const auto key = std::pair{snap.record.definition_id, snap.record.definition_version};
    auto def = definitions.find(key);
    if (def == definitions.end()) {
      auto loaded = load_for_case(c, reader, tenant, key.first, key.second);
      if (!loaded) return std::unexpected(std::move(loaded.error()));
      def = definitions.emplace(key, std::move(*loaded)).first;
    }
    auto assignees = read_step_assignees(c, tenant, id);
    if (!assignees) return std::unexpected(std::move(assignees.error()));
    auto branch = case_branch(c, tenant, id);
    if (!branch) return std::unexpected(std::move(branch.error()));
    auto candidates = step_candidates_seeing(*g, *def->second.definition, snap.record, *assignees, *staff,
                                             branch->value_or(domain::Place{}));
    if (!candidates) return std::unexpected(std::move(candidates.error()));
    snap.step_candidates = std::move(*candidates);
    auto states = read_step_states(c, tenant, id);
    if (!states) return std::unexpected(std::move(states.error()));
    snap.step_states = std::move(*states);
    out.push_back(std::move(snap));
  }
  return out;
}

constexpr auto kRuleTaskStateRow =
    column_table(column<&RuleTaskState::status>("status"), column<&RuleTaskState::delivery>("delivery"),
                 column<&RuleTaskState::delivery_note>("delivery_note"));

Result<std::optional<RuleTaskState>> rule_task_state(Store& store, std::string_view tenant, std::string_view case_id,
                                                     std::string_view rule_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  if (auto a = check_case_access(*g, case_id); !a) return std::unexpected(std::move(a.error()));
  return query_optional_row(
      g->connection(),
      kRuleTaskStateRow.select(
          "FROM tasks WHERE tenant_id = ?1 AND case_id = ?2 AND rule_id = ?3 ORDER BY rowid DESC LIMIT 1"),
      {tenant, case_id, rule_id}, kRuleTaskStateRow);
}

constexpr auto kDriverSettingsRow = column_table(column<&DriverSettings::driver_ids, text_list_of>("driver_ids"),
                                                 column<&DriverSettings::driver_activity_id>("driver_activity_id"));

// A trip key is the day, then '#' and what tells the trips of a day apart.
std::string trip_day_of(std::string_view key) {
  return std::string(key.substr(0, key.find('#')));
}

constexpr auto kTripRow = column_table(
    column<&TripRow::day, trip_day_of>("trip_key"), column<&TripRow::appointment_id>("id"),
    column<&TripRow::cancelled>("removed_at IS NOT NULL"), column<&TripRow::trip_state, trip_state_of>("trip_state"));

Result<DriverSettings> driver_settings(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(g->connection(), kDriverSettingsRow.select("FROM tenant_settings WHERE tenant_id = ?1"),
                                {tenant}, kDriverSettingsRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (!*row) return DriverSettings{};
  return std::move(**row);
}

Result<std::vector<TripRow>> trips_from(Store& store, std::string_view tenant, std::string_view trip_key) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kTripRow.select("FROM appointments WHERE tenant_id = ?1 AND trip_key >= ?2 ORDER BY at, id"),
                    {tenant, trip_key}, kTripRow);
}

}  // namespace pelora::store
