#include "desktop/records/invoices/payment_args.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Record& json_record(json::Type<PaymentArgs>) {
  static constexpr json::Field fields[] = {
      json::field<&PaymentArgs::id>("id").defaulted(), json::field<&PaymentArgs::paid_on>("paid_on"),
      json::field<&PaymentArgs::amount>("amount"),     json::field<&PaymentArgs::method>("method"),
      json::field<&PaymentArgs::note>("note"),         json::field<&PaymentArgs::till_id>("till_id"),
  };
  static constexpr json::Record record{"PaymentArgs", fields};
  return record;
}

}  // namespace pelora::desktop
