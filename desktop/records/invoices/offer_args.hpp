#pragma once
// An offer as the interface edits it (`save_offer`) and the firm's offer settings
// (`save_offer_settings`).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/records/invoices/invoice_draft.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct OfferArgs {
  RecipientView recipient;
  std::optional<std::string> customer_id;
  std::string valid_until;  // as text; the server reads the date
  std::string intro_text;
  std::string closing_text;
  std::vector<InvoiceLineView> lines;
  bool operator==(const OfferArgs&) const = default;
};

struct OfferSettingsView {
  std::string pattern;  // of offer numbers
  std::string title;
  std::uint32_t valid_days = 0;
  std::string mail_subject;
  std::string mail_body;
  std::string intro;
  std::string closing;
  bool operator==(const OfferSettingsView&) const = default;
};

const json::Record& json_record(json::Type<OfferArgs>);
const json::Record& json_record(json::Type<OfferSettingsView>);

}  // namespace pelora::desktop
