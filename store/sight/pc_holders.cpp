#include "store/sight/pc_holders.hpp"

#include "store/db/column_table.hpp"
#include "support/json/value.hpp"

namespace pelora::store::sight {
namespace {

// Visibility kept as JSON: only an object counts; anything else is no
// visibility, without an error.
std::optional<std::string> visibility(std::optional<std::string> text) {
  if (!text) return std::nullopt;
  auto v = json::parse(*text);
  if (!v || !v->is_object()) return std::nullopt;
  return text;
}

constexpr auto kPcHolderRow =
    column_table(column<&PcHolder::person_id>("person_id"), column<&PcHolder::email>("email"),
                 column<&PcHolder::name>("name"), column<&PcHolder::visibility_json, visibility>("visibility_json"),
                 column<&PcHolder::extras>("extras"), column<&PcHolder::last_seen>("last_seen"));

constexpr auto kSealKeyHolderRow =
    column_table(column<&SealKeyHolder::person_id>("person_id"), column<&SealKeyHolder::seal_key>("seal_key"),
                 column<&SealKeyHolder::visibility_json, visibility>("visibility_json"));

constexpr auto kSealedItemRow = column_table(column<&SealedItem::id>("id"), column<&SealedItem::owner_id>("owner_id"),
                                             column<&SealedItem::sealed>("sealed"));

}  // namespace

Result<std::vector<PcHolder>> pc_holders(const Tenant& t) {
  return query_rows(t.connection(), kPcHolderRow.select("FROM pc_holders WHERE tenant_id = ?1 ORDER BY name, email"),
                    {t.id()}, kPcHolderRow);
}

Result<std::vector<SealKeyHolder>> holders_with_seal_key(const Tenant& t) {
  return query_rows(
      t.connection(),
      kSealKeyHolderRow.select("FROM pc_holders WHERE tenant_id = ?1 AND seal_key IS NOT NULL ORDER BY person_id"),
      {t.id()}, kSealKeyHolderRow);
}

Result<std::vector<SealedItem>> sealed_items(const Tenant& t) {
  return query_rows(t.connection(), kSealedItemRow.select("FROM sealed_items WHERE tenant_id = ?1 ORDER BY id"),
                    {t.id()}, kSealedItemRow);
}

}  // namespace pelora::store::sight
