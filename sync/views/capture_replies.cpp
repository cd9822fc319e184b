#include "sync/views/capture_replies.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<ChoiceValueReply>) {
  using C = ChoiceValueReply;
  static constexpr json::Field fields[] = {
      json::field<&C::key>("key"),
      json::field<&C::label>("label"),
  };
  static constexpr json::Record record{"ChoiceValueReply", fields};
  return record;
}

const json::Record& json_record(json::Type<CaseMatch>) {
  using C = CaseMatch;
  static constexpr json::Field fields[] = {
      json::field<&C::id>("id"),
      json::field<&C::number>("number"),
      json::field<&C::full_name>("full_name"),
      json::field<&C::death_at>("death_at"),
  };
  static constexpr json::Record record{"CaseMatch", fields};
  return record;
}

const json::Record& json_record(json::Type<DocumentRead>) {
  using D = DocumentRead;
  static constexpr json::Field fields[] = {
      json::field<&D::arts>("arts"),
      json::field<&D::ai_arts>("ai_arts").defaulted(),
      json::field<&D::ai>("ai").defaulted(),
      json::field<&D::cases>("cases"),
      json::field<&D::notice>("notice").defaulted(),
  };
  static constexpr json::Record record{"DocumentRead", fields};
  return record;
}

const json::Record& json_record(json::Type<StockHistoryView>) {
  using S = StockHistoryView;
  static constexpr json::Field fields[] = {
      json::field<&S::stock>("stock"),
      json::field<&S::bookings>("bookings"),
      json::field<&S::cases>("cases"),
  };
  static constexpr json::Record record{"StockHistoryView", fields};
  return record;
}

const json::Record& json_record(json::Type<PurchaseOrdersView>) {
  using P = PurchaseOrdersView;
  static constexpr json::Field fields[] = {
      json::field<&P::ordering>("ordering"),
      json::field<&P::orders>("orders"),
  };
  static constexpr json::Record record{"PurchaseOrdersView", fields};
  return record;
}

const json::Record& json_record(json::Type<BulkFailure>) {
  using B = BulkFailure;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::reason>("reason"),
  };
  static constexpr json::Record record{"BulkFailure", fields};
  return record;
}

const json::Record& json_record(json::Type<BulkReply>) {
  using B = BulkReply;
  static constexpr json::Field fields[] = {
      json::field<&B::changed>("changed"),
      json::field<&B::failed>("failed"),
  };
  static constexpr json::Record record{"BulkReply", fields};
  return record;
}

}  // namespace pelora::sync
