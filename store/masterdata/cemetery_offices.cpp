#include "store/masterdata/cemetery_offices.hpp"

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "store/masterdata/parish_offices.hpp"

namespace pelora::store::cemetery {
namespace {

RequestMode request_mode_of(std::string_view text) {
  return text == "email" ? RequestMode::email : RequestMode::calendar;
}

std::vector<CemeteryRecipient> recipient_list(std::string text) {
  return recipients_of(text);
}

constexpr auto kAdministrationRow = column_table(
    column<&Administration::id>("id"), column<&Administration::name>("name"),
    column<&Administration::mode, request_mode_of>("mode"),
    column<&Administration::request_to, text_list_of>("request_to"), column<&Administration::contact>("contact"),
    column<&Administration::phone>("phone"), column<&Administration::recipients, recipient_list>("recipients"),
    column<&Administration::note>("note"), column<&Administration::active>("active"),
    column<&Administration::address>("address"));

constexpr auto kAssignmentRow = column_table(
    column<&Assignment::office_id>("office_id"), column<&Assignment::own_recipients, recipient_list>("own_recipients"),
    column<&Assignment::replaces, [](std::string_view mode) { return mode == "replaces"; }>("recipients_mode"));

}  // namespace

Result<std::vector<Administration>> administrations(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kAdministrationRow.select("FROM cemetery_offices WHERE tenant_id = ?1 ORDER BY id"), {tenant},
                    kAdministrationRow);
}

Result<std::optional<Administration>> administration(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            kAdministrationRow.select("FROM cemetery_offices WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant, id}, kAdministrationRow);
}

Result<std::optional<Assignment>> assignment(Store& store, std::string_view tenant, std::string_view cemetery_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            kAssignmentRow.select("FROM cemetery_assignments WHERE tenant_id = ?1 AND id = ?2"),
                            {tenant, cemetery_id}, kAssignmentRow);
}

Result<std::optional<std::string>> group_of(Store& store, std::string_view tenant, std::string_view place_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return parish::cemetery_group(g->connection(), tenant, place_id);
}

Result<std::optional<std::string>> administration_of(Store& store, std::string_view tenant,
                                                     std::string_view cemetery_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto own = parish::cemetery_office_id(c, tenant, cemetery_id);
  if (!own || *own) return own;
  auto group = parish::cemetery_group(c, tenant, cemetery_id);
  if (!group) return std::unexpected(std::move(group.error()));
  if (!*group) return std::optional<std::string>{};
  return parish::cemetery_office_id(c, tenant, **group);
}

}  // namespace pelora::store::cemetery
