#pragma once

// Small server replies: a value added to a field's choice list, what the
// server read from a captured document with the cases it matches, and the
// stock history, purchase orders and bulk edits of the catalogue.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"
#include "sync/push/operation_replies.hpp"
#include "sync/views/catalogue_views.hpp"

namespace pelora::sync {

struct ChoiceValueReply {
  std::string key;  // what the field holds when the value is chosen
  std::string label;
  bool operator==(const ChoiceValueReply&) const = default;
};

// A case that matches a document read.
struct CaseMatch {
  std::string id;
  std::optional<std::string> number;
  std::optional<std::string> full_name;
  std::optional<std::string> death_at;
  bool operator==(const CaseMatch&) const = default;
};

struct DocumentRead {
  std::vector<std::string> arts;     // the kinds the document can be filed under
  std::vector<std::string> ai_arts;  // the kinds the recognition can read
  bool ai = false;                   // the recognition is switched on
  std::vector<CaseMatch> cases;
  std::optional<std::string> notice;
  bool operator==(const DocumentRead&) const = default;
};

struct StockHistoryView {
  std::optional<std::int64_t> stock;  // none: the server sent no count
  std::vector<StockBookingView> bookings;
  std::vector<StockCaseView> cases;
  bool operator==(const StockHistoryView&) const = default;
};

struct PurchaseOrdersView {
  std::string ordering;  // "hinweis", "vorschlag" or "automatisch"; any text is taken
  std::vector<PurchaseOrder> orders;
  bool operator==(const PurchaseOrdersView&) const = default;
};

struct BulkFailure {
  std::string id;
  std::string reason;
  bool operator==(const BulkFailure&) const = default;
};

// The outcome of one bulk edit.
struct BulkReply {
  std::uint32_t changed = 0;
  std::vector<BulkFailure> failed;
  bool operator==(const BulkReply&) const = default;
};

const json::Record& json_record(json::Type<ChoiceValueReply>);
const json::Record& json_record(json::Type<CaseMatch>);
const json::Record& json_record(json::Type<DocumentRead>);
const json::Record& json_record(json::Type<StockHistoryView>);
const json::Record& json_record(json::Type<PurchaseOrdersView>);
const json::Record& json_record(json::Type<BulkFailure>);
const json::Record& json_record(json::Type<BulkReply>);

}  // namespace pelora::sync
