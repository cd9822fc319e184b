#include "desktop/records/reports/stats_filter.hpp"

#include "support/json/json.hpp"

namespace pelora::desktop {

const json::Words& json_words(json::Type<Compare>) {
  static constexpr auto words =
      json::word_table<Compare>({{Compare::prev, "prev"}, {Compare::year, "year"}, {Compare::none, "none"}});
  static constexpr json::Words w{"Compare", words};
  return w;
}

const json::Words& json_words(json::Type<Basis>) {
  static constexpr auto words = json::word_table<Basis>({{Basis::invoice, "invoice"}, {Basis::payment, "payment"}});
  static constexpr json::Words w{"Basis", words};
  return w;
}

const json::Record& json_record(json::Type<StatsFilter>) {
  using R = StatsFilter;
  static constexpr json::Field fields[] = {
      json::field<&R::from>("from"),
      json::field<&R::to>("to"),
      json::field<&R::compare>("compare").defaulted(),
      json::field<&R::basis>("basis").defaulted(),
      json::field<&R::company>("company").defaulted(),
      json::field<&R::branch>("branch").defaulted(),
      json::field<&R::stichtag>("stichtag").defaulted(),
      json::field<&R::list>("list").defaulted(),
  };
  static constexpr json::Record record{"StatsFilter", fields};
  return record;
}

}  // namespace pelora::desktop
