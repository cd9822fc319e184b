#include "store/cases/process_definition.hpp"

#include "store/access/access_checks.hpp"
#include "store/codec/text_list.hpp"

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

Result<CaseDefinition> load_for_case(Connection& c, const DefinitionReader& reader, std::string_view tenant,
                                     std::string_view definition_id, std::uint32_t version) {
  struct Stored {
    std::string json;
    std::optional<std::uint32_t> active;
  };
  // The version's document and the active version of the definition, in one
  // statement.
  auto stored =
      query_optional_row(c,
                         "SELECT w.json, (SELECT a.definition_version FROM active_definition a"
                         " WHERE a.tenant_id = w.tenant_id AND a.definition_id = w.id ORDER BY a.process LIMIT 1)"
                         " FROM workflow_definitions w WHERE w.tenant_id = ?1 AND w.id = ?2 AND w.version = ?3",
                         {tenant, definition_id, static_cast<std::int64_t>(version)}, [](const Row& r) {
                           Columns k(r);
                           Stored s{k.text(0), k.optional_u32(1)};
                           return k.done(std::move(s));
                         });
  if (!stored) return std::unexpected(std::move(stored.error()));
  if (!*stored)
    return std::unexpected(
        Error::make<ErrorCode::UnknownDefinition>(std::string(definition_id), std::to_string(version)));
  auto parsed = read_definition(reader, (*stored)->json);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return CaseDefinition{std::string(definition_id), version, (*stored)->active, std::move(*parsed)};
}

Result<std::vector<StaffCandidate>> staff_candidates(Connection& c, std::string_view tenant) {
  return query_rows(c,
                    "SELECT id, name, active, activities, company_id, branch_ids FROM staff"
                    " WHERE tenant_id = ?1 ORDER BY name, id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      StaffCandidate s;
                      s.id = k.text(0);
                      s.name = k.text(1);
                      s.active = k.flag(2);
                      s.activities = text_list_of(k.text(3));
                      s.company_id = k.text(4);
                      s.branch_ids = text_list_of(k.text(5));
                      return k.done(std::move(s));
                    });
}

}  // namespace pelora::store
