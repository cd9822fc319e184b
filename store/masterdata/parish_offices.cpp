#include "store/masterdata/parish_offices.hpp"

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store::parish {
namespace {

constexpr auto kOfficeRow =
    column_table(column<&Office::id>("id"), column<&Office::name>("name"), column<&Office::confession>("confession"),
                 column<&Office::email>("email"), column<&Office::phone>("phone"), column<&Office::note>("note"),
                 column<&Office::towns, text_list_of>("towns"), column<&Office::active>("active"),
                 column<&Office::address>("address"), column<&Office::fax>("fax"), column<&Office::website>("website"));

}  // namespace

Result<std::optional<Office>> office(Connection& c, std::string_view tenant_id, std::string_view id) {
  return query_optional_row(c, kOfficeRow.select("FROM parish_offices WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant_id, id}, kOfficeRow);
}

Result<std::vector<Office>> offices(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kOfficeRow.select("FROM parish_offices WHERE tenant_id = ?1 ORDER BY id"), {tenant_id},
                    kOfficeRow);
}

constexpr auto kOfficeClergyRow = column_table(column<&OfficeClergy::clergy_id>("clergy_id"),
                                               column<&OfficeClergy::in_distribution>("in_distribution"));

Result<std::vector<OfficeClergy>> office_clergy(Connection& c, std::string_view tenant_id, std::string_view office_id) {
  return query_rows(
      c,
      kOfficeClergyRow.select("FROM parish_office_clergy WHERE tenant_id = ?1 AND office_id = ?2 ORDER BY clergy_id"),
      {tenant_id, office_id}, kOfficeClergyRow);
}

constexpr auto kClergyRow =
    column_table(column<&Clergy::id>("id"), column<&Clergy::name>("name"), column<&Clergy::email>("email"),
                 column<&Clergy::phone>("phone"), column<&Clergy::note>("note"), column<&Clergy::active>("active"),
                 column<&Clergy::salutation>("salutation"), column<&Clergy::title>("title"),
                 column<&Clergy::address>("address"), column<&Clergy::mobile>("mobile"));

Result<std::vector<Clergy>> clergy(Connection& c, std::string_view tenant_id) {
  return query_rows(c, kClergyRow.select("FROM clergy WHERE tenant_id = ?1 ORDER BY id"), {tenant_id}, kClergyRow);
}

Result<std::optional<std::string>> cemetery_office_id(Connection& c, std::string_view tenant_id,
                                                      std::string_view cemetery_id) {
  return query_optional_row(c,
                            "SELECT office_id FROM cemetery_assignments WHERE tenant_id = ?1 AND id = ?2 "
                            "AND office_id IS NOT NULL",
                            {tenant_id, cemetery_id}, col_text);
}

Result<std::optional<std::string>> cemetery_group(Connection& c, std::string_view tenant_id,
                                                  std::string_view place_id) {
  // Damaged rules must not fail the lookup: SQLite's JSON functions raise an
  // error on text that is not JSON, so it is tested first.
  auto group = query_optional_row(c,
                                  "SELECT CASE WHEN json_valid(cemetery_rules) "
                                  "AND json_type(cemetery_rules, '$.group_of') = 'text' "
                                  "THEN json_extract(cemetery_rules, '$.group_of') END "
                                  "FROM locations WHERE tenant_id = ?1 AND id = ?2",
                                  {tenant_id, place_id}, col_optional_text);
  if (!group) return std::unexpected(std::move(group.error()));
  if (!*group) return std::optional<std::string>{};
  return std::move(**group);
}

Result<std::optional<std::string>> active_office_mode(Connection& c, std::string_view tenant_id,
                                                      std::string_view office_id) {
  return query_optional_row(c, "SELECT mode FROM cemetery_offices WHERE tenant_id = ?1 AND id = ?2 AND active = 1",
                            {tenant_id, office_id}, col_text);
}

Result<std::optional<std::string>> cemetery_office_mode(Connection& c, std::string_view tenant_id,
                                                        std::string_view cemetery_id) {
  return query_optional_row(c,
                            "SELECT o.mode FROM cemetery_assignments a JOIN cemetery_offices o "
                            "ON o.tenant_id = a.tenant_id AND o.id = a.office_id "
                            "WHERE a.tenant_id = ?1 AND a.id = ?2",
                            {tenant_id, cemetery_id}, col_text);
}

}  // namespace pelora::store::parish
