#include "sync/views/import_report.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Tagged& json_tagged(json::Type<CategorySource>) {
  static constexpr std::string_view words[] = {"column", "fixed"};
  static constexpr auto variants = json::variants<CategorySource>(words);
  static constexpr json::Tagged t{"CategorySource", json::Tagging::adjacent, "kind", "value", words, variants};
  return t;
}

const json::Record& json_record(json::Type<ImportMapping>) {
  using I = ImportMapping;
  static constexpr json::Field fields[] = {
      json::field<&I::number>("number"),
      json::field<&I::name>("name"),
      json::field<&I::category>("category"),
      json::field<&I::price>("price"),
      json::field<&I::vat>("vat").defaulted(),
      json::field<&I::currency>("currency").defaulted(),
      json::field<&I::supplier>("supplier").defaulted(),
      json::field<&I::supplier_article>("supplier_article").defaulted(),
      json::field<&I::purchase>("purchase").defaulted(),
      json::field<&I::landed>("landed").defaulted(),
      json::field<&I::image>("image").defaulted(),
  };
  static constexpr json::Record record{"ImportMapping", fields};
  return record;
}

const json::Record& json_record(json::Type<RowProblem>) {
  using R = RowProblem;
  static constexpr json::Field fields[] = {
      json::field<&R::line>("line"),
      json::field<&R::reason>("reason"),
  };
  static constexpr json::Record record{"RowProblem", fields};
  return record;
}

const json::Record& json_record(json::Type<ImportReport>) {
  using I = ImportReport;
  static constexpr json::Field fields[] = {
      json::field<&I::header>("header"),
      json::field<&I::sample>("sample"),
      json::field<&I::mapping>("mapping"),
      json::field<&I::new_products>("new"),
      json::field<&I::changed>("changed"),
      json::field<&I::unchanged>("unchanged"),
      json::field<&I::new_categories>("new_categories"),
      json::field<&I::new_suppliers>("new_suppliers").defaulted(),
      json::field<&I::retired_suppliers>("retired_suppliers").defaulted(),
      json::field<&I::retired>("retired"),
      json::field<&I::problems>("problems"),
      json::field<&I::applied>("applied"),
      json::field<&I::template_used>("template_used").defaulted(),
      json::field<&I::markup_bp>("markup_bp").defaulted(),
      json::field<&I::priced_by_markup>("priced_by_markup").defaulted(),
      json::field<&I::photos>("photos").defaulted(),
      json::field<&I::photo_notes>("photo_notes").defaulted(),
  };
  static constexpr json::Record record{"ImportReport", fields};
  return record;
}

}  // namespace pelora::sync
