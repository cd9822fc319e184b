#include "store/masterdata/payers.hpp"

#include "store/codec/text_list.hpp"
#include "store/db/column_table.hpp"

namespace pelora::store::payers {

constexpr auto kPayerRow =
    column_table(column<&Payer::id>("id"), column<&Payer::kind>("kind"), column<&Payer::name>("name"),
                 column<&Payer::clerk>("clerk"), column<&Payer::salutation>("salutation"),
                 column<&Payer::address_extra>("address_extra"), column<&Payer::street>("street"),
                 column<&Payer::postcode>("postcode"), column<&Payer::city>("city"), column<&Payer::country>("country"),
                 column<&Payer::phone>("phone"), column<&Payer::email>("email"), column<&Payer::e_invoice>("e_invoice"),
                 column<&Payer::buyer_reference>("buyer_reference"), column<&Payer::note>("note"),
                 column<&Payer::active>("active"), column<&Payer::company_ids, text_list_of>("company_ids"));

Result<std::vector<Payer>> all(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    kPayerRow.select("FROM payers WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id"), {tenant},
                    kPayerRow);
}

// A chosen payer receives the invoices; a hand-entered recipient left over
// from before counts for nothing (cleared once the row is read).
constexpr auto kCasePayerRow =
    column_table(column<&CasePayer::payer_id>("payer_id"), column<&CasePayer::reference>("reference"),
                 column<&CasePayer::other_recipient, other_recipient_of>("other_recipient"),
                 column<&CasePayer::delivery>("delivery"));

Result<CasePayer> of_case(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(g->connection(),
                                kCasePayerRow.select("FROM case_payers WHERE tenant_id = ?1 AND case_id = ?2"),
                                {tenant, case_id}, kCasePayerRow);
  if (!row) return std::unexpected(std::move(row.error()));
  if (*row && (*row)->payer_id) (*row)->other_recipient.reset();
  return row->value_or(CasePayer{});
}

// The case id is the one asked for, set after the row is read.
constexpr auto kChosenPayerRow =
    column_table(column<&ChosenPayer::payer_id>("payer_id"), column<&ChosenPayer::reference>("reference"));

Result<std::optional<ChosenPayer>> chosen(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(
      g->connection(),
      kChosenPayerRow.select("FROM case_payers WHERE tenant_id = ?1 AND case_id = ?2 AND payer_id IS NOT NULL"),
      {tenant, case_id}, kChosenPayerRow);
  if (row && *row) (*row)->case_id = case_id;
  return row;
}

}  // namespace pelora::store::payers
