// The JSON forms of invoice totals and deductions.
#include "domain/invoice/invoice_totals.hpp"
#include "support/json/json.hpp"

namespace pelora::domain {

const json::Record& json_record(json::Type<RateTotal>) {
  static constexpr json::Field fields[] = {
      json::field<&RateTotal::vat_rate_bp>("vat_rate_bp"),
      json::field<&RateTotal::gross_cents>("gross_cents"),
      json::field<&RateTotal::net_cents>("net_cents"),
      json::field<&RateTotal::vat_cents>("vat_cents"),
  };
  static constexpr json::Record record{"RateTotal", fields};
  return record;
}

const json::Record& json_record(json::Type<Totals>) {
  static constexpr json::Field fields[] = {
      json::field<&Totals::rates>("rates"),
      json::field<&Totals::outlay_cents>("outlay_cents"),
      json::field<&Totals::total_cents>("total_cents"),
  };
  static constexpr json::Record record{"Totals", fields};
  return record;
}

const json::Record& json_record(json::Type<Deduction>) {
  static constexpr json::Field fields[] = {
      json::field<&Deduction::deposit_id>("deposit_id"),
      json::field<&Deduction::number>("number"),
      json::field<&Deduction::issued_at>("issued_at"),
      json::field<&Deduction::totals>("totals"),
  };
  static constexpr json::Record record{"Deduction", fields};
  return record;
}

}  // namespace pelora::domain
