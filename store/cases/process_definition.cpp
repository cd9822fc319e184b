#include "store/cases/process_definition.hpp"

#include "store/access/access_checks.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store {
Result<std::shared_ptr<const ProcessDefinition>> read_definition(const DefinitionReader& reader,
                                                                 std::string_view json) {
  if (!reader)
    return std::unexpected(
        Error::make<ErrorCode::DefinitionInvalid>("process definitions cannot be read: no definition reader"));
  auto parsed = reader(json);
  if (!parsed) return std::unexpected(Error::make<ErrorCode::DefinitionInvalid>(parsed.error()));
  return std::move(*parsed);
}

namespace {

// The version's document and the active version of the definition, in one
// statement.
struct StoredDefinition {
  std::string json;
  std::optional<std::uint32_t> active;
};
constexpr auto kStoredDefinition = column_table(
    column<&StoredDefinition::json>("w.json"),
    column<&StoredDefinition::active>("(SELECT a.definition_version FROM active_definition a WHERE a.tenant_id = "
                                      "w.tenant_id AND a.definition_id = w.id ORDER BY a.process LIMIT 1)"));

}  // namespace

Result<CaseDefinition> load_for_case(Connection& c, const DefinitionReader& reader, std::string_view tenant,
                                     std::string_view definition_id, std::uint32_t version) {
  auto stored = query_optional_row(
      c,
      kStoredDefinition.select("FROM workflow_definitions w WHERE w.tenant_id = ?1 AND w.id = ?2 AND w.version = ?3"),
      {tenant, definition_id, static_cast<std::int64_t>(version)}, kStoredDefinition);
  if (!stored) return std::unexpected(std::move(stored.error()));
  if (!*stored)
    return std::unexpected(
        Error::make<ErrorCode::UnknownDefinition>(std::string(definition_id), std::to_string(version)));
  auto parsed = read_definition(reader, (*stored)->json);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return CaseDefinition{std::string(definition_id), version, (*stored)->active, std::move(*parsed)};
}

constexpr auto kStaffCandidateRow = column_table(
    column<&StaffCandidate::id>("id"), column<&StaffCandidate::name>("name"), column<&StaffCandidate::active>("active"),
    column<&StaffCandidate::activities, text_list_of>("activities"), column<&StaffCandidate::company_id>("company_id"),
    column<&StaffCandidate::branch_ids, text_list_of>("branch_ids"));

Result<std::vector<StaffCandidate>> staff_candidates(Connection& c, std::string_view tenant) {
  return query_rows(c, kStaffCandidateRow.select("FROM staff WHERE tenant_id = ?1 ORDER BY name, id"), {tenant},
                    kStaffCandidateRow);
}

}  // namespace pelora::store
