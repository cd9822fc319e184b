#include "sync/views/layout_views.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<StepRef>) {
  static constexpr json::Field fields[] = {
      json::field<&StepRef::id>("id"),
      json::field<&StepRef::name>("name"),
  };
  static constexpr json::Record record{"StepRef", fields};
  return record;
}

const json::Record& json_record(json::Type<FirmSlotView>) {
  using F = FirmSlotView;
  static constexpr json::Field fields[] = {
      json::field<&F::company_id>("company_id"),
      json::field<&F::layout_id>("layout_id"),
      json::field<&F::layout_name>("layout_name"),
  };
  static constexpr json::Record record{"FirmSlotView", fields};
  return record;
}

const json::Record& json_record(json::Type<SlotView>) {
  using S = SlotView;
  static constexpr json::Field fields[] = {
      json::field<&S::slot>("slot"),
      json::field<&S::name>("name"),
      json::field<&S::template_name>("template"),
      json::field<&S::layout_id>("layout_id"),
      json::field<&S::layout_name>("layout_name"),
      json::field<&S::firms>("firms").defaulted(),
  };
  static constexpr json::Record record{"SlotView", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutSummary>) {
  using L = LayoutSummary;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::name>("name"),
      json::field<&L::origin>("origin"),
      json::field<&L::based_on>("based_on"),
      json::field<&L::published_version>("published_version"),
      json::field<&L::has_unpublished_changes>("has_unpublished_changes"),
      json::field<&L::retired>("retired"),
      json::field<&L::used_in>("used_in"),
      json::field<&L::used_in_labels>("used_in_labels").defaulted(),
      json::field<&L::company_ids>("company_ids").defaulted(),
      json::field<&L::offered>("offered"),
      json::field<&L::rule>("rule"),
      json::field<&L::unmapped_fields>("unmapped_fields").defaulted(),
  };
  static constexpr json::Record record{"LayoutSummary", fields};
  return record;
}

const json::Record& json_record(json::Type<DocumentsOverview>) {
  using D = DocumentsOverview;
  static constexpr json::Field fields[] = {
      json::field<&D::slots>("slots"),
      json::field<&D::layouts>("layouts"),
      json::field<&D::warnings>("warnings"),
      json::field<&D::steps>("steps"),
  };
  static constexpr json::Record record{"DocumentsOverview", fields};
  return record;
}

const json::Record& json_record(json::Type<RetiredSlot>) {
  using S = RetiredSlot;
  static constexpr json::Field fields[] = {
      json::field<&S::slot>("slot"),
      json::field<&S::company_id>("company_id").defaulted(),
      json::field<&S::name>("name"),
  };
  static constexpr json::Record record{"RetiredSlot", fields};
  return record;
}

const json::Record& json_record(json::Type<Retired>) {
  static constexpr json::Field fields[] = {
      json::field<&Retired::slots>("slots"),
      json::field<&Retired::was_offered>("was_offered"),
  };
  static constexpr json::Record record{"Retired", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutEditView>) {
  using L = LayoutEditView;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::name>("name"),
      json::field<&L::origin>("origin"),
      json::field<&L::based_on>("based_on"),
      json::field<&L::draft>("draft"),
      json::field<&L::published_version>("published_version"),
      json::field<&L::retired>("retired"),
      json::field<&L::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"LayoutEditView", fields};
  return record;
}

}  // namespace pelora::sync
