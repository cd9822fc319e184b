#include "store/cards/cards.hpp"

#include "store/db/column_table.hpp"

namespace pelora::store::cards {

Result<Tenant> detail::server_only(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return g;
  auto device = store.is_device();
  if (!device) return std::unexpected(std::move(device.error()));
  if (*device) return std::unexpected(Error::make<ErrorCode::CardsServerOnly>());
  return g;
}

namespace {

struct ShareSettingsRow {
  std::optional<std::string> subject, body;
  std::optional<std::int64_t> days;
  std::optional<std::string> logo;
};
constexpr auto kShareSettingsRow =
    column_table(column<&ShareSettingsRow::subject>("subject"), column<&ShareSettingsRow::body>("body"),
                 column<&ShareSettingsRow::days>("days"), column<&ShareSettingsRow::logo>("logo_sha"));

}  // namespace

Result<ShareSettings> share_settings(Store& store, std::string_view tenant, std::string_view company_id) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto read = [&](std::string_view firm) {
    return query_optional_row(
        g->connection(), kShareSettingsRow.select("FROM card_share_settings WHERE tenant_id = ?1 AND company_id = ?2"),
        {tenant, firm}, kShareSettingsRow);
  };
  auto all = read("");
  if (!all) return std::unexpected(std::move(all.error()));
  ShareSettingsRow merged = all->value_or(ShareSettingsRow{});
  if (!company_id.empty()) {
    auto own = read(company_id);
    if (!own) return std::unexpected(std::move(own.error()));
    if (*own) {
      if ((*own)->subject) merged.subject = (*own)->subject;
      if ((*own)->body) merged.body = (*own)->body;
      if ((*own)->days) merged.days = (*own)->days;
      if ((*own)->logo) merged.logo = (*own)->logo;
    }
  }
  return ShareSettings{merged.subject, merged.body, merged.days.value_or(kDefaultShareDays), merged.logo};
}

Result<std::int64_t> save_draft(Store& store, std::string_view tenant, std::string_view card_id, std::int64_t revision,
                                std::string_view draft_json, std::string_view by, std::string_view at) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto changed = execute(c,
                         "UPDATE cards SET draft_json = ?4, revision = revision + 1, updated_by = ?5, updated_at = ?6 "
                         "WHERE tenant_id = ?1 AND id = ?2 AND revision = ?3 AND deleted_at IS NULL",
                         {tenant, card_id, revision, draft_json, by, at});
  if (!changed) return std::unexpected(std::move(changed.error()));
  if (*changed > 0) return revision + 1;
  auto last = query_optional_row(c,
                                 "SELECT updated_by FROM cards WHERE tenant_id = ?1 AND id = ?2 "
                                 "AND deleted_at IS NULL",
                                 {tenant, card_id}, col_text);
  if (!last) return std::unexpected(std::move(last.error()));
  if (!*last) return std::unexpected(Error::make<ErrorCode::UnknownCard>(std::string(card_id)));
  return std::unexpected(Error::make<ErrorCode::CardChanged>(std::move(**last)));
}

Status delete_card(Store& store, std::string_view tenant, std::string_view card_id, std::string_view at) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  return write_transaction(c, [&]() -> Status {
    auto stamped = execute(c,
                           "UPDATE cards SET deleted_at = ?3, revision = revision + 1 WHERE tenant_id = ?1 "
                           "AND id = ?2 AND deleted_at IS NULL",
                           {tenant, card_id, at});
    if (!stamped) return std::unexpected(std::move(stamped.error()));
    if (*stamped == 0) return std::unexpected(Error::make<ErrorCode::UnknownCard>(std::string(card_id)));
    for (std::string_view sql : {"DELETE FROM card_comments WHERE tenant_id = ?1 AND card_id = ?2",
                                 "DELETE FROM card_shares WHERE tenant_id = ?1 AND card_id = ?2",
                                 "DELETE FROM card_variants WHERE tenant_id = ?1 AND card_id = ?2"}) {
      auto r = execute(c, sql, {tenant, card_id});
      if (!r) return std::unexpected(std::move(r.error()));
    }
    return {};
  });
}

constexpr auto kSharedLinkRow =
    column_table(column<&SharedLink::id>("s.id"), column<&SharedLink::card_id>("s.card_id"),
                 column<&SharedLink::docs_json>("s.docs_json"), column<&SharedLink::values_json>("s.values_json"),
                 column<&SharedLink::expires_at>("s.expires_at"), column<&SharedLink::released_at>("s.released_at"),
                 column<&SharedLink::released_variant>("s.released_variant"),
                 column<&SharedLink::closed>(
                     "EXISTS (SELECT 1 FROM card_versions v WHERE v.tenant_id = s.tenant_id AND v.card_id = s.card_id "
                     "AND v.milestone IN ('freigegeben', 'gedruckt') AND v.version > COALESCE(s.sent_version, 0))"));

Result<SharedLink> shared_link(Store& store, std::string_view tenant, std::string_view token_hash,
                               std::string_view now) {
  auto g = detail::server_only(store, tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto link = query_optional_row(
      g->connection(),
      kSharedLinkRow.select("FROM card_shares s JOIN cards c ON c.tenant_id = s.tenant_id AND c.id = s.card_id "
                            "WHERE s.tenant_id = ?1 AND s.token_hash = ?2 AND s.revoked_at IS NULL AND c.deleted_at "
                            "IS NULL AND julianday(s.expires_at) > julianday(?3)"),
      {tenant, token_hash, now}, kSharedLinkRow);
  if (!link) return std::unexpected(std::move(link.error()));
  if (!*link) return std::unexpected(Error::make<ErrorCode::UnknownCardShare>(std::string(token_hash)));
  return std::move(**link);
}

bool comment_placement_valid(const std::optional<std::string>& panel, std::optional<std::int64_t> variant,
                             std::optional<double> x, std::optional<double> y) {
  if (!panel) return !x && !y;
  auto unit = [](std::optional<double> v) { return v && *v >= 0.0 && *v <= 1.0; };
  return variant.has_value() && unit(x) && unit(y);
}

}  // namespace pelora::store::cards
