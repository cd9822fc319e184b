#include "desktop/records/catalogue/list_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<RoomCell>) {
  static constexpr json::Field fields[] = {
      json::field<&RoomCell::id>("id"),
      json::field<&RoomCell::row>("row"),
      json::field<&RoomCell::column>("column"),
  };
  static constexpr json::Record record{"RoomCell", fields};
  return record;
}

const json::Record& json_record(json::Type<InvoiceCounter>) {
  static constexpr json::Field fields[] = {
      json::field<&InvoiceCounter::company_id>("company_id"),
      json::field<&InvoiceCounter::year>("year"),
      json::field<&InvoiceCounter::last_number>("last_number"),
  };
  static constexpr json::Record record{"InvoiceCounter", fields};
  return record;
}

const json::Record& json_record(json::Type<OrderLine>) {
  static constexpr json::Field fields[] = {
      json::field<&OrderLine::product_id>("product_id"),
      json::field<&OrderLine::quantity>("quantity"),
  };
  static constexpr json::Record record{"OrderLine", fields};
  return record;
}

}  // namespace pelora::desktop
