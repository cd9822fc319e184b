#pragma once

// Reads of the payers (Kostenträger) and of who pays a case: a payer with the
// case's file reference there, or the client, or another person or firm
// entered by hand. Payers are retired (`active` = 0), not deleted, and the
// retired ones are read too.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/master_records.hpp"
#include "store/db/store.hpp"

namespace pelora::store::payers {

struct Payer {
  std::string id, kind, name, clerk, salutation, address_extra, street, postcode, city, country, phone, email;
  bool e_invoice = false;
  std::string buyer_reference, note;
  bool active = true;
  std::vector<std::string> company_ids;  // empty: every firm
  bool operator==(const Payer&) const = default;
};

// Who pays a case and how its invoices go out. Without a payer the other
// recipient, when one is set, receives the invoices, else the client does.
struct CasePayer {
  std::optional<std::string> payer_id;
  std::optional<OtherRecipient> other_recipient;  // only read while no payer is set
  std::string reference;
  std::string delivery = "email";
  bool operator==(const CasePayer&) const = default;
};

struct ChosenPayer {
  std::string case_id, payer_id, reference;
  bool operator==(const ChosenPayer&) const = default;
};

// Every payer by name regardless of letter case, then id.
Result<std::vector<Payer>> all(Store& store, std::string_view tenant);
// The payer data of a case; a case without a row is paid by its client.
Result<CasePayer> of_case(Store& store, std::string_view tenant, std::string_view case_id);
// The case's payer when one is chosen; absent when the client pays.
Result<std::optional<ChosenPayer>> chosen(Store& store, std::string_view tenant, std::string_view case_id);

}  // namespace pelora::store::payers
