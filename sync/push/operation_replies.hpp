#pragma once

// Replies of the server's small operations: the access notes it took over,
// stock counts, purchase orders and their proposals, and its check of the
// invoice number counters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct PurchaseOrderLine {
  std::string product_id;
  std::string name;
  std::string supplier_article;
  std::int64_t quantity = 0;
  std::optional<std::int64_t> delivered_quantity;
  bool operator==(const PurchaseOrderLine&) const = default;
};

// Every position of the array form must be there, the optional ones as null.
struct PurchaseOrder {
  std::string id;
  std::string number;
  std::optional<std::string> supplier_id;
  std::string status;  // a word set by the server
  std::string note;
  std::string created_at;
  std::string created_by_name;
  std::optional<std::string> sent_at;
  std::optional<std::string> sent_to;
  std::optional<std::string> sent_by_name;
  std::optional<std::string> delivered_at;
  std::optional<std::string> delivered_by_name;
  std::optional<std::string> send_error;
  std::vector<PurchaseOrderLine> lines;
  bool operator==(const PurchaseOrder&) const = default;
};

// A product proposed for ordering.
struct ProposalLine {
  std::string product_id;
  std::string name;
  std::optional<std::string> supplier_id;
  std::string supplier_article;
  std::int64_t stock = 0;
  std::optional<std::int64_t> reorder_point;
  std::int64_t quantity = 0;
  bool operator==(const ProposalLine&) const = default;
};

// One company's counter in one year (0: a pattern without a year).
struct NumbersCheckYear {
  std::string company_id;
  std::string company_name;
  std::int32_t year = 0;
  std::int64_t server_last = 0;
  std::int64_t reported_last = 0;  // the highest that devices reported
  std::int64_t suggested_last = 0;
  std::string suggested_number;
  bool operator==(const NumbersCheckYear&) const = default;
};

struct NumbersCheck {
  std::optional<std::int64_t> restored_at;  // Unix seconds
  std::optional<std::string> exported_at;
  std::vector<NumbersCheckYear> years;
  bool operator==(const NumbersCheck&) const = default;
};

struct AccessReply {
  std::vector<std::string> taken;  // ids of the access notes the server took over
  bool operator==(const AccessReply&) const = default;
};

struct StockReply {
  std::optional<std::int64_t> stock;
  bool operator==(const StockReply&) const = default;
};

struct PurchaseReply {
  std::optional<PurchaseOrder> order;
  bool operator==(const PurchaseReply&) const = default;
};

struct InvoiceNumbersReply {
  std::optional<NumbersCheck> check;
  bool operator==(const InvoiceNumbersReply&) const = default;
};

const json::Record& json_record(json::Type<PurchaseOrderLine>);
const json::Record& json_record(json::Type<PurchaseOrder>);
const json::Record& json_record(json::Type<ProposalLine>);
const json::Record& json_record(json::Type<NumbersCheckYear>);
const json::Record& json_record(json::Type<NumbersCheck>);
const json::Record& json_record(json::Type<AccessReply>);
const json::Record& json_record(json::Type<StockReply>);
const json::Record& json_record(json::Type<PurchaseReply>);
const json::Record& json_record(json::Type<InvoiceNumbersReply>);

}  // namespace pelora::sync
