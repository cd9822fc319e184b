#include "store/masterdata/cemetery_offices.hpp"

#include "store/codec/text_list.hpp"
#include "store/masterdata/parish_offices.hpp"

namespace pelora::store::cemetery {
namespace {

constexpr std::string_view kColumns =
    "SELECT id, name, mode, request_to, contact, phone, recipients, note, active, address FROM cemetery_offices ";

Result<Administration> map_administration(const Row& r) {
  Columns k(r);
  Administration a;
  a.id = k.text(0);
  a.name = k.text(1);
  a.mode = k.text(2) == "email" ? RequestMode::email : RequestMode::calendar;
  a.request_to = text_list_of(k.text(3));
  a.contact = k.optional_text(4);
  a.phone = k.optional_text(5);
  a.recipients = recipients_of(k.text(6));
  a.note = k.optional_text(7);
  a.active = k.flag(8);
  a.address = k.optional_text(9);
  return k.done(std::move(a));
}

}  // namespace

Result<std::vector<Administration>> administrations(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), std::string(kColumns) + "WHERE tenant_id = ?1 ORDER BY id", {tenant},
                    map_administration);
}

Result<std::optional<Administration>> administration(Store& store, std::string_view tenant, std::string_view id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(), std::string(kColumns) + "WHERE tenant_id = ?1 AND id = ?2",
                            {tenant, id}, map_administration);
}

Result<std::optional<Assignment>> assignment(Store& store, std::string_view tenant, std::string_view cemetery_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT office_id, own_recipients, recipients_mode FROM cemetery_assignments "
                            "WHERE tenant_id = ?1 AND id = ?2",
                            {tenant, cemetery_id}, [](const Row& r) {
                              Columns k(r);
                              Assignment a{k.optional_text(0), recipients_of(k.text(1)), k.text(2) == "replaces"};
                              return k.done(std::move(a));
                            });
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
