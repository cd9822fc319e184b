#pragma once
// One payment or refund of an invoice as the interface enters it (`record_payment`,
// `record_refund`). Every value stays the text the interface sent; the server reads them.
#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct PaymentArgs {
  std::string id;  // empty when the interface gives none
  std::string paid_on;
  std::string amount;
  std::string method;  // "transfer", "cash", "card", "other" in stored payments; any text here
  std::string note;
  std::optional<std::string> till_id;
  bool operator==(const PaymentArgs&) const = default;
};
const json::Record& json_record(json::Type<PaymentArgs>);

}  // namespace pelora::desktop
