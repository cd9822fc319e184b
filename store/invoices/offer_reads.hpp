#pragma once

// Reads of the offers that invoices look at: which offer an invoice was taken
// over from, and the offers of a case that still belong to another firm. A
// case's drafts and offers follow the case when its firm is set.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::offers {

// Invoice id -> the number of the offer it was made from. Should two offers
// name one invoice, the one stored later wins.
Result<std::unordered_map<std::string, std::string>> numbers_by_invoice(Store& store, std::string_view tenant);
// The offers of a case, in any state, that belong to another firm than
// `company_id`, oldest first.
Result<std::vector<std::string>> under_other_firm(Store& store, std::string_view tenant, std::string_view case_id,
                                                  std::string_view company_id);

// Moves the case's draft invoices and its offers of other firms to
// `company_id`, all or nothing. Issued and cancelled invoices keep their
// firm. The number of invoices and offers moved.
Result<std::int64_t> move_case_to_firm(Store& store, std::string_view tenant, std::string_view case_id,
                                       std::string_view company_id);

}  // namespace pelora::store::offers
