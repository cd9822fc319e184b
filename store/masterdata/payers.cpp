#include "store/masterdata/payers.hpp"

#include "store/codec/text_list.hpp"

namespace pelora::store::payers {

Result<std::vector<Payer>> all(Store& store, std::string_view tenant) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_rows(g->connection(),
                    "SELECT id, kind, name, clerk, salutation, address_extra, street, postcode, city, country, "
                    "phone, email, e_invoice, buyer_reference, note, active, company_ids FROM payers "
                    "WHERE tenant_id = ?1 ORDER BY name COLLATE NOCASE, id",
                    {tenant}, [](const Row& r) {
                      Columns k(r);
                      Payer p{k.text(0),
                              k.text(1),
                              k.text(2),
                              k.text(3),
                              k.text(4),
                              k.text(5),
                              k.text(6),
                              k.text(7),
                              k.text(8),
                              k.text(9),
                              k.text(10),
                              k.text(11),
                              k.flag(12),
                              k.text(13),
                              k.text(14),
                              k.flag(15),
                              text_list_of(k.text(16))};
                      return k.done(std::move(p));
                    });
}

Result<CasePayer> of_case(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  auto row = query_optional_row(g->connection(),
                                "SELECT payer_id, reference, other_recipient, delivery FROM case_payers "
                                "WHERE tenant_id = ?1 AND case_id = ?2",
                                {tenant, case_id}, [](const Row& r) {
                                  Columns k(r);
                                  CasePayer p;
                                  p.payer_id = k.optional_text(0);
                                  p.reference = k.text(1);
                                  std::string other = k.text(2);
                                  p.delivery = k.text(3);
                                  // A chosen payer receives the invoices; a hand-entered
                                  // recipient left over from before counts for nothing.
                                  if (!p.payer_id) p.other_recipient = other_recipient_of(other);
                                  return k.done(std::move(p));
                                });
  if (!row) return std::unexpected(std::move(row.error()));
  return row->value_or(CasePayer{});
}

Result<std::optional<ChosenPayer>> chosen(Store& store, std::string_view tenant, std::string_view case_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return query_optional_row(g->connection(),
                            "SELECT payer_id, reference FROM case_payers WHERE tenant_id = ?1 AND case_id = ?2 "
                            "AND payer_id IS NOT NULL",
                            {tenant, case_id}, [&](const Row& r) {
                              Columns k(r);
                              ChosenPayer p{std::string(case_id), k.text(0), k.text(1)};
                              return k.done(std::move(p));
                            });
}

}  // namespace pelora::store::payers
