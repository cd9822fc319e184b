#include "store/settings/settings_readers.hpp"

#include "store/access/access_checks.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"
#include "support/json/value.hpp"

namespace pelora::store {
namespace {

std::map<std::string, std::string> text_map_or_empty(std::string_view text) {
  std::map<std::string, std::string> out;
  auto v = json::parse(text);
  if (!v || !v->is_object()) return out;
  for (const auto& [k, val] : v->as_object())
    if (val.is_string()) out.emplace(k, val.as_string());
  return out;
}

}  // namespace

Result<std::vector<domain::PlaceArea>> town_parts(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto text = query_optional_row(g->connection(), "SELECT town_parts FROM tenant_settings WHERE tenant_id = ?1",
                                 {tenant}, col_text);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::vector<domain::PlaceArea>{};
  return town_parts_of(**text);
}

constexpr auto kVehicleKindRow = column_table(column<&VehicleKind::id>("id"), column<&VehicleKind::name>("name"),
                                              column<&VehicleKind::active>("active"));

Result<std::vector<VehicleKind>> vehicle_kinds(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kVehicleKindRow.select("FROM vehicle_kinds WHERE tenant_id = ?1 ORDER BY id"),
                    {tenant}, kVehicleKindRow);
}

Result<std::vector<parish::Office>> parish_offices(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return parish::offices(g->connection(), tenant);
}

Result<std::vector<parish::Clergy>> clergy(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return parish::clergy(g->connection(), tenant);
}

Result<bool> cemetery_works_by_calendar(Store& store, std::string_view tenant, std::string_view cemetery_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto office = parish::cemetery_office_id(c, tenant, cemetery_id);
  if (!office) return std::unexpected(std::move(office.error()));
  if (!*office) {
    auto group = parish::cemetery_group(c, tenant, cemetery_id);
    if (!group) return std::unexpected(std::move(group.error()));
    if (!*group) return false;
    office = parish::cemetery_office_id(c, tenant, **group);
    if (!office) return std::unexpected(std::move(office.error()));
    if (!*office) return false;
  }
  auto mode = parish::active_office_mode(c, tenant, **office);
  if (!mode) return std::unexpected(std::move(mode.error()));
  return *mode && **mode != "email";
}

constexpr auto kCloseSetupRow =
    column_table(column<&CloseSetup::close_key>("close_key"), column<&CloseSetup::company_id>("company_id"),
                 column<&CloseSetup::customer_id>("customer_id"),
                 column<&CloseSetup::operator_mails, text_map_or_empty>("operator_mails"),
                 column<&CloseSetup::first_month>("first_month"));

Result<std::vector<CloseSetup>> close_setups(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), kCloseSetupRow.select("FROM close_setups WHERE tenant_id = ?1 ORDER BY close_key"),
                    {tenant}, kCloseSetupRow);
}

Result<std::optional<CloseSetup>> close_setup(Store& store, std::string_view tenant, std::string_view close_key) {
  auto all = close_setups(store, tenant);
  if (!all) return std::unexpected(std::move(all.error()));
  for (CloseSetup& s : *all)
    if (s.close_key == close_key) return std::optional(std::move(s));
  return std::optional<CloseSetup>{};
}

constexpr auto kCloseDocumentRow = column_table(
    column<&CloseDocument::id>("id"), column<&CloseDocument::close_key>("close_key"),
    column<&CloseDocument::month>("month"), column<&CloseDocument::kind>("kind"),
    column<&CloseDocument::recipient>("recipient"), column<&CloseDocument::title>("title"),
    column<&CloseDocument::detail>("detail"), column<&CloseDocument::recipient_name>("recipient_name"),
    column<&CloseDocument::send_place_id>("send_place_id"), column<&CloseDocument::cents>("cents"),
    column<&CloseDocument::currency>("currency"), column<&CloseDocument::row_ids, text_list_of>("row_ids"),
    column<&CloseDocument::invoice_id>("invoice_id"), column<&CloseDocument::has_pdf>("pdf IS NOT NULL"),
    column<&CloseDocument::make_error>("make_error"), column<&CloseDocument::sent_at>("sent_at"),
    column<&CloseDocument::sent_to>("sent_to"), column<&CloseDocument::send_error>("send_error"),
    column<&CloseDocument::sending_at>("sending_at"), column<&CloseDocument::first_sent_at>("first_sent_at"));

Result<std::optional<CloseDocument>> case_close_document(Store& store, std::string_view tenant,
                                                         std::string_view invoice_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(
      g->connection(),
      kCloseDocumentRow.select("FROM close_documents WHERE tenant_id = ?1 AND kind = 'case' AND invoice_id = ?2"),
      {tenant, invoice_id}, kCloseDocumentRow);
}

constexpr auto kInvoiceCounterRow =
    column_table(column<&InvoiceCounter::company_id>("company_id"), column<&InvoiceCounter::year>("year"),
                 column<&InvoiceCounter::last_number>("last_number"));

Result<std::vector<InvoiceCounter>> invoice_sequences(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kInvoiceCounterRow.select("FROM invoice_sequence WHERE tenant_id = ?1 ORDER BY company_id, year"),
                    {tenant}, kInvoiceCounterRow);
}

}  // namespace pelora::store
