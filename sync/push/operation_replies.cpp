#include "sync/push/operation_replies.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<PurchaseOrderLine>) {
  using L = PurchaseOrderLine;
  static constexpr json::Field fields[] = {
      json::field<&L::product_id>("product_id"),
      json::field<&L::name>("name"),
      json::field<&L::supplier_article>("supplier_article"),
      json::field<&L::quantity>("quantity"),
      json::field<&L::delivered_quantity>("delivered_quantity"),
  };
  static constexpr json::Record record{"PurchaseOrderLine", fields};
  return record;
}

const json::Record& json_record(json::Type<PurchaseOrder>) {
  using O = PurchaseOrder;
  static constexpr json::Field fields[] = {
      json::field<&O::id>("id"),
      json::field<&O::number>("number"),
      json::field<&O::supplier_id>("supplier_id"),
      json::field<&O::status>("status"),
      json::field<&O::note>("note"),
      json::field<&O::created_at>("created_at"),
      json::field<&O::created_by_name>("created_by_name"),
      json::field<&O::sent_at>("sent_at"),
      json::field<&O::sent_to>("sent_to"),
      json::field<&O::sent_by_name>("sent_by_name"),
      json::field<&O::delivered_at>("delivered_at"),
      json::field<&O::delivered_by_name>("delivered_by_name"),
      json::field<&O::send_error>("send_error"),
      json::field<&O::lines>("lines"),
  };
  static constexpr json::Record record{"PurchaseOrder", fields};
  return record;
}

const json::Record& json_record(json::Type<ProposalLine>) {
  using P = ProposalLine;
  static constexpr json::Field fields[] = {
      json::field<&P::product_id>("product_id"),
      json::field<&P::name>("name"),
      json::field<&P::supplier_id>("supplier_id"),
      json::field<&P::supplier_article>("supplier_article"),
      json::field<&P::stock>("stock"),
      json::field<&P::reorder_point>("reorder_point"),
      json::field<&P::quantity>("quantity"),
  };
  static constexpr json::Record record{"ProposalLine", fields};
  return record;
}

const json::Record& json_record(json::Type<NumbersCheckYear>) {
  using Y = NumbersCheckYear;
  static constexpr json::Field fields[] = {
      json::field<&Y::company_id>("company_id"),
      json::field<&Y::company_name>("company_name"),
      json::field<&Y::year>("year"),
      json::field<&Y::server_last>("server_last"),
      json::field<&Y::reported_last>("reported_last"),
      json::field<&Y::suggested_last>("suggested_last"),
      json::field<&Y::suggested_number>("suggested_number"),
  };
  static constexpr json::Record record{"NumbersCheckYear", fields};
  return record;
}

const json::Record& json_record(json::Type<NumbersCheck>) {
  static constexpr json::Field fields[] = {
      json::field<&NumbersCheck::restored_at>("restored_at"),
      json::field<&NumbersCheck::exported_at>("exported_at").defaulted(),
      json::field<&NumbersCheck::years>("years"),
  };
  static constexpr json::Record record{"NumbersCheck", fields};
  return record;
}

const json::Record& json_record(json::Type<AccessReply>) {
  static constexpr json::Field fields[] = {json::field<&AccessReply::taken>("taken")};
  static constexpr json::Record record{"AccessReply", fields};
  return record;
}

const json::Record& json_record(json::Type<StockReply>) {
  static constexpr json::Field fields[] = {json::field<&StockReply::stock>("stock")};
  static constexpr json::Record record{"StockReply", fields};
  return record;
}

const json::Record& json_record(json::Type<PurchaseReply>) {
  static constexpr json::Field fields[] = {json::field<&PurchaseReply::order>("order")};
  static constexpr json::Record record{"PurchaseReply", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceNumbersReply>) {
  static constexpr json::Field fields[] = {json::field<&InvoiceNumbersReply::check>("check")};
  static constexpr json::Record record{"InvoiceNumbersReply", fields};
  return record;
}

}  // namespace pelora::sync
