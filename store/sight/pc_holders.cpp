#include "store/sight/pc_holders.hpp"

#include "store/db/column_table.hpp"
#include "support/json/value.hpp"

namespace pelora::store::access {
namespace {

// Visibility kept as JSON: only an object counts; anything else is no
// visibility, without an error.
std::optional<std::string> visibility(std::optional<std::string> text) {
  if (!text) return std::nullopt;
  auto v = json::parse(*text);
  if (!v || !v->is_object()) return std::nullopt;
  return text;
}

}  // namespace

Result<bool> case_purged(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_row(c, "SELECT EXISTS (SELECT 1 FROM purged_cases WHERE tenant_id = ?1 AND id = ?2)",
                   {tenant_id, case_id}, col_flag);
}

Result<bool> case_refused(Connection& c, std::string_view tenant_id, std::string_view case_id) {
  return query_row(c, "SELECT EXISTS (SELECT 1 FROM refused_cases WHERE tenant_id = ?1 AND case_id = ?2)",
                   {tenant_id, case_id}, col_flag);
}

namespace {

struct Origin {
  std::string copy, name;
  std::optional<std::string> number;
};
constexpr auto kOriginRow = column_table(column<&Origin::copy>("k.case_id"), column<&Origin::name>("p.name"),
                                         column<&Origin::number>("c.number"));

}  // namespace

Result<SavepointOrigins> savepoint_origins(Connection& c, std::string_view tenant_id) {
  auto rows = query_rows(
      c,
      kOriginRow.select(
          "FROM case_savepoint_copies k JOIN case_savepoints p ON p.tenant_id = k.tenant_id AND p.id = k.savepoint_id "
          "LEFT JOIN cases c ON c.tenant_id = k.tenant_id AND c.id = p.case_id WHERE k.tenant_id = ?1"),
      {tenant_id}, kOriginRow);
  if (!rows) return std::unexpected(std::move(rows.error()));
  SavepointOrigins out;
  for (auto& o : *rows) out[o.copy] = {std::move(o.name), std::move(o.number)};
  return out;
}

constexpr auto kPcHolderRow =
    column_table(column<&PcHolder::person_id>("person_id"), column<&PcHolder::email>("email"),
                 column<&PcHolder::name>("name"), column<&PcHolder::visibility_json, visibility>("visibility_json"),
                 column<&PcHolder::extras>("extras"), column<&PcHolder::last_seen>("last_seen"));

Result<std::vector<PcHolder>> pc_holders(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kPcHolderRow.select("FROM pc_holders WHERE tenant_id = ?1 ORDER BY name, email"), {tenant_id},
                    kPcHolderRow);
}

constexpr auto kSealKeyHolderRow =
    column_table(column<&SealKeyHolder::person_id>("person_id"), column<&SealKeyHolder::seal_key>("seal_key"),
                 column<&SealKeyHolder::visibility_json, visibility>("visibility_json"));

Result<std::vector<SealKeyHolder>> holders_with_seal_key(Connection& c, std::string_view tenant_id) {
  return query_rows(
      c, kSealKeyHolderRow.select("FROM pc_holders WHERE tenant_id = ?1 AND seal_key IS NOT NULL ORDER BY person_id"),
      {tenant_id}, kSealKeyHolderRow);
}

constexpr auto kSealedItemRow = column_table(column<&SealedItem::id>("id"), column<&SealedItem::owner_id>("owner_id"),
                                             column<&SealedItem::sealed>("sealed"));

Result<std::vector<SealedItem>> sealed_items(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kSealedItemRow.select("FROM sealed_items WHERE tenant_id = ?1 ORDER BY id"), {tenant_id},
                    kSealedItemRow);
}

constexpr auto kPersonRolesRow =
    column_table(column<&PersonRoles::roles_json>("roles"), column<&PersonRoles::company_id>("company_id"),
                 column<&PersonRoles::branch_ids_json>("branch_ids"));

Result<std::optional<PersonRoles>> person_roles(Connection& c, std::string_view tenant_id,
                                                std::string_view person_id) {
  return query_optional_row(c, kPersonRolesRow.select("FROM staff WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, person_id}, kPersonRolesRow);
}

Result<std::optional<bool>> person_is_helper(Connection& c, std::string_view tenant_id, std::string_view person_id) {
  return query_optional_row(c, "SELECT helper FROM staff WHERE tenant_id = ?1 AND id = ?2", {tenant_id, person_id},
                            col_flag);
}

using BranchFirm = std::pair<std::string, std::string>;
constexpr auto kBranchFirm = column_table(column<&BranchFirm::first>("id"), column<&BranchFirm::second>("company_id"));

Result<std::vector<std::pair<std::string, std::string>>> branch_firms(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kBranchFirm.select("FROM branches WHERE tenant_id = ?1 ORDER BY id"), {tenant_id}, kBranchFirm);
}

Result<std::vector<std::string>> firm_ids(Connection& c, std::string_view tenant_id) {
  return query_rows(c, "SELECT id FROM companies WHERE tenant_id = ?1 ORDER BY id", {tenant_id}, col_text);
}

Result<std::vector<std::string>> helper_cases(Connection& c, std::string_view tenant_id, std::string_view person_id,
                                              std::string_view since_date) {
  return query_rows(c,
                    "SELECT t.case_id FROM tasks t WHERE t.tenant_id = ?1 AND t.case_id IS NOT NULL "
                    "AND (t.status = 'open' OR t.closed_at >= ?3) "
                    "AND EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(t.assignee_ids) THEN t.assignee_ids "
                    "ELSE '[]' END) a WHERE a.value = ?2) "
                    "UNION SELECT p.case_id FROM appointments p WHERE p.tenant_id = ?1 AND p.case_id IS NOT NULL "
                    "AND p.case_id != '' AND p.removed_at IS NULL AND p.at >= ?3 "
                    "AND EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(p.staff) THEN p.staff ELSE '[]' END) s "
                    "WHERE s.value = ?2)",
                    {tenant_id, person_id, since_date}, col_text);
}

}  // namespace pelora::store::access
