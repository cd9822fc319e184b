#include "store/codec/datev_options.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

const json::Record& json_record(json::Type<DatevOptions>) {
  static constexpr json::Field fields[] = {
      json::field<&DatevOptions::per_customer>("per_customer").defaulted(),
      json::field<&DatevOptions::debtor_from>("debtor_from").defaulted(),
      json::field<&DatevOptions::debtor_to>("debtor_to").defaulted(),
      json::field<&DatevOptions::payments>("payments").defaulted(),
      json::field<&DatevOptions::cash_account>("cash_account").defaulted(),
      json::field<&DatevOptions::transit_account>("transit_account").defaulted(),
  };
  static constexpr json::Record record{"DatevOptions", fields};
  return record;
}

std::expected<DatevOptions, json::Error> read_datev_options(std::string_view text) {
  return json::from_text<DatevOptions>(text);
}

DatevOptions datev_options_of(std::string_view column) {
  auto options = read_datev_options(column);
  return options ? std::move(*options) : DatevOptions{};
}

}  // namespace pelora::store
