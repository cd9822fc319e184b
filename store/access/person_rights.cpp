#include "store/access/person_rights.hpp"

#include <fmt/format.h>

#include <set>

#include "domain/rights/rights_json.hpp"
#include "store/access/access_checks.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "support/json/json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {
namespace {

constexpr std::string_view kOwnerRole = "inhaber";
constexpr std::int64_t kSecondsPerDay = 86400;

// A role's columns joined into the one rights record the rights model reads;
// a role whose columns do not read grants nothing.
domain::Rights role_rights(std::string_view levels, std::string_view rights, std::string_view reach,
                           std::string_view right_reach, std::string_view create) {
  auto read = json::from_text<domain::Rights>(fmt::format(R"({{"levels":{},"rights":{},"reach":{},"right_reach":{},"create":{}}})",
                                                          levels, rights, reach, right_reach, create));
  return read ? std::move(*read) : domain::Rights::defaults();
}

Result<std::set<std::string>> helper_cases(Connection& c, std::string_view tenant, std::string_view person,
                                           std::string_view since) {
  auto ids = query_rows(
      c,
      "SELECT case_id FROM tasks WHERE tenant_id = ?1 AND case_id IS NOT NULL AND case_id != ''"
      " AND (closed_at IS NULL OR closed_at >= ?3)"
      " AND EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(assignee_ids) THEN assignee_ids ELSE '[]' END)"
      "  WHERE value = ?2)"
      " UNION SELECT case_id FROM appointments WHERE tenant_id = ?1 AND case_id != '' AND removed_at IS NULL"
      " AND at >= ?3"
      " AND EXISTS (SELECT 1 FROM json_each(CASE WHEN json_valid(staff) THEN staff ELSE '[]' END) WHERE value = ?2)",
      {tenant, person, since}, col_text);
  if (!ids) return std::unexpected(std::move(ids.error()));
  return std::set<std::string>(ids->begin(), ids->end());
}

constexpr auto kPersonRow =
    column_table(column<&PersonRoles::id>("id"), column<&PersonRoles::roles, text_list_of>("roles"),
                 column<&PersonRoles::company_id>("company_id"),
                 column<&PersonRoles::branch_ids, text_list_of>("branch_ids"), column<&PersonRoles::helper>("helper"));

// A role's rights are made of its five columns "levels, rights, reach,
// right_reach, create_kinds" together.
Result<domain::Rights> role_rights_at(const Row& r, int first) {
  std::string_view texts[5];
  for (int i = 0; i < 5; ++i) {
    auto text = r.text_view(first + i);
    if (!text) return std::unexpected(std::move(text.error()));
    texts[i] = *text;
  }
  return role_rights(texts[0], texts[1], texts[2], texts[3], texts[4]);
}

struct RoleRow {
  std::string id;
  std::optional<std::string> key;
  domain::Rights rights;
};
constexpr auto kRoleRow =
    column_table(column<&RoleRow::id>("id"), column<&RoleRow::key>("key"),
                 column_group<&RoleRow::rights, role_rights_at>("levels, rights, reach, right_reach, create_kinds"));

struct BranchOfFirm {
  std::string id;
  std::optional<std::string> company;
};
constexpr auto kBranchOfFirm =
    column_table(column<&BranchOfFirm::id>("id"), column<&BranchOfFirm::company>("company_id"));

}  // namespace

std::string helper_since(time::Instant now) {
  const std::int64_t s = now.unix_seconds() - kSecondsPerDay;
  const std::int64_t days = s >= 0 ? s / kSecondsPerDay : -((-s + kSecondsPerDay - 1) / kSecondsPerDay);
  return time::to_string(time::Date::from_days(days));
}

Result<std::vector<PersonRoles>> people_roles(Connection& c, std::string_view tenant) {
  return query_rows(c, kPersonRow.select("FROM staff WHERE tenant_id = ?1 ORDER BY id"), {tenant}, kPersonRow);
}

Result<RoleBook> RoleBook::load(Connection& c, std::string_view tenant) {
  RoleBook book;
  auto roles = query_rows(c, kRoleRow.select("FROM roles WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id"),
                          {tenant}, kRoleRow);
  if (!roles) return std::unexpected(std::move(roles.error()));
  for (RoleRow& r : *roles) book.roles_.emplace(std::move(r.id), Role{std::move(r.key), std::move(r.rights)});
  auto branches =
      query_rows(c, kBranchOfFirm.select("FROM branches WHERE tenant_id = ?1 ORDER BY id"), {tenant}, kBranchOfFirm);
  if (!branches) return std::unexpected(std::move(branches.error()));
  for (auto& [id, company] : *branches)
    if (company) book.firm_branches_[*company].push_back(std::move(id));
  return book;
}

Result<domain::Access> RoleBook::access_of(Connection& c, std::string_view tenant, const PersonRoles& person,
                                           std::string_view since) const {
  domain::OwnPlaces own{person.company_id, person.branch_ids, {}};
  if (auto it = firm_branches_.find(person.company_id); it != firm_branches_.end()) own.firm_branch_ids = it->second;
  if (person.helper) {
    auto cases = helper_cases(c, tenant, person.id, since);
    if (!cases) return std::unexpected(std::move(cases.error()));
    return domain::Access::for_helper(std::move(own), std::move(*cases));
  }
  domain::Access access;
  for (const std::string& id : person.roles) {
    auto role = roles_.find(id);
    if (role == roles_.end()) continue;
    if (role->second.key == kOwnerRole) {
      access = domain::Access::full();
      break;
    }
    access.add_grants(role->second.rights);
  }
  access.own = std::move(own);
  return access;
}

Result<std::optional<domain::Access>> person_access(const Tenant& t, std::string_view person_id) {
  Connection& c = t.connection();
  const std::string_view tenant = t.id();
  auto person = query_optional_row(c, kPersonRow.select("FROM staff WHERE tenant_id = ?1 AND id = ?2"),
                                   {tenant, person_id}, kPersonRow);
  if (!person) return std::unexpected(std::move(person.error()));
  if (!*person) return std::nullopt;
  auto book = RoleBook::load(c, tenant);
  if (!book) return std::unexpected(std::move(book.error()));
  auto access = book->access_of(c, tenant, **person, helper_since(t.store().clock().now()));
  if (!access) return std::unexpected(std::move(access.error()));
  return std::optional(std::move(*access));
}

Result<std::vector<std::string>> people_seeing_case(const Tenant& t, std::string_view case_id,
                                                    const domain::Place& place) {
  Connection& c = t.connection();
  const std::string_view tenant = t.id();
  auto people = people_roles(c, tenant);
  if (!people) return std::unexpected(std::move(people.error()));
  auto book = RoleBook::load(c, tenant);
  if (!book) return std::unexpected(std::move(book.error()));
  const std::string since = helper_since(t.store().clock().now());
  const domain::Requirement requirement = seeing(domain::Area::Faelle);
  std::vector<std::string> out;
  for (const PersonRoles& person : *people) {
    auto access = book->access_of(c, tenant, person, since);
    if (!access) return std::unexpected(std::move(access.error()));
    if (domain::admits_case(access->helper, case_id) && access->allows(requirement, place)) out.push_back(person.id);
  }
  return out;
}

}  // namespace pelora::store
