#include "store/settings/settings_readers.hpp"

#include "store/access/access_checks.hpp"
#include "store/codec/columns/place_columns.hpp"
#include "store/codec/text_list.hpp"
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

Result<std::vector<VehicleKind>> vehicle_kinds(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(), "SELECT id, name, active FROM vehicle_kinds WHERE tenant_id = ?1 ORDER BY id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      VehicleKind v{k.text(0), k.text(1), k.flag(2)};
                      return k.done(std::move(v));
                    });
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

Result<std::vector<CloseSetup>> close_setups(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT close_key, company_id, customer_id, operator_mails, first_month FROM close_setups"
                    " WHERE tenant_id = ?1 ORDER BY close_key",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      CloseSetup s{k.text(0), k.text(1), k.text(2), text_map_or_empty(k.text(3)), k.text(4)};
                      return k.done(std::move(s));
                    });
}

Result<std::optional<CloseSetup>> close_setup(Store& store, std::string_view tenant, std::string_view close_key) {
  auto all = close_setups(store, tenant);
  if (!all) return std::unexpected(std::move(all.error()));
  for (CloseSetup& s : *all)
    if (s.close_key == close_key) return std::optional(std::move(s));
  return std::optional<CloseSetup>{};
}

Result<std::optional<CloseDocument>> case_close_document(Store& store, std::string_view tenant,
                                                         std::string_view invoice_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(
      g->connection(),
      "SELECT id, close_key, month, kind, recipient, title, detail, recipient_name, send_place_id, cents, currency,"
      " row_ids, invoice_id, pdf IS NOT NULL, make_error, sent_at, sent_to, send_error, sending_at, first_sent_at"
      " FROM close_documents WHERE tenant_id = ?1 AND kind = 'case' AND invoice_id = ?2",
      {tenant, invoice_id}, [](const Row& r) {
        Columns k(r);
        CloseDocument d;
        d.id = k.text(0);
        d.close_key = k.text(1);
        d.month = k.text(2);
        d.kind = k.text(3);
        d.recipient = k.text(4);
        d.title = k.text(5);
        d.detail = k.text(6);
        d.recipient_name = k.text(7);
        d.send_place_id = k.optional_text(8);
        d.cents = k.integer(9);
        d.currency = k.text(10);
        d.row_ids = text_list_of(k.text(11));
        d.invoice_id = k.optional_text(12);
        d.has_pdf = k.flag(13);
        d.make_error = k.optional_text(14);
        d.sent_at = k.optional_text(15);
        d.sent_to = k.optional_text(16);
        d.send_error = k.optional_text(17);
        d.sending_at = k.optional_integer(18);
        d.first_sent_at = k.optional_text(19);
        return k.done(std::move(d));
      });
}

Result<std::vector<InvoiceCounter>> invoice_sequences(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT company_id, year, last_number FROM invoice_sequence WHERE tenant_id = ?1"
                    " ORDER BY company_id, year",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      InvoiceCounter i{k.text(0), k.integer(1), k.integer(2)};
                      return k.done(std::move(i));
                    });
}

}  // namespace pelora::store
