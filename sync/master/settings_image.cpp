#include "sync/master/settings_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Words& json_words(json::Type<BookingCheck>) {
  static constexpr auto words = json::word_table<BookingCheck>({{BookingCheck::warnen, "warnen"}, {BookingCheck::sperren, "sperren"}});
  static constexpr json::Words w{"BookingCheck", words};
  return w;
}

const json::Words& json_words(json::Type<CaseNumbering>) {
  static constexpr auto words = json::word_table<CaseNumbering>({{CaseNumbering::shared, "shared"}, {CaseNumbering::per_company, "per_company"}});
  static constexpr json::Words w{"CaseNumbering", words};
  return w;
}

const json::Record& json_record(json::Type<TenantSettingsImage>) {
  using T = TenantSettingsImage;
  static constexpr json::Field fields[] = {
      json::field<&T::holiday_region>("holiday_region"),
      json::field<&T::free_days>("free_days"),
      json::field<&T::booking_check>("booking_check").defaulted(),
      json::field<&T::case_numbering>("case_numbering").defaulted(),
      json::field<&T::work_hours>("work_hours").defaulted(),
      json::field<&T::town_parts>("town_parts").defaulted(),
      json::field<&T::ceremony_window>("ceremony_window").defaulted(),
      json::field<&T::cremation_chain>("cremation_chain").defaulted(),
      json::field<&T::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"TenantSettingsImage", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutVersionImage>) {
  using V = LayoutVersionImage;
  static constexpr json::Field fields[] = {
      json::field<&V::version>("version"),
      json::field<&V::json>("json"),
      json::field<&V::published_at>("published_at"),
      json::field<&V::published_by>("published_by"),
      json::field<&V::bound_paths>("bound_paths").defaulted(),
  };
  static constexpr json::Record record{"LayoutVersionImage", fields};
  return record;
}

const json::Record& json_record(json::Type<LayoutImage>) {
  using L = LayoutImage;
  static constexpr json::Field fields[] = {
      json::field<&L::id>("id"),
      json::field<&L::name>("name"),
      json::field<&L::origin>("origin"),
      json::field<&L::based_on>("based_on"),
      json::field<&L::published_version>("published_version"),
      json::field<&L::retired>("retired"),
      json::field<&L::offered>("offered").defaulted(),
      json::field<&L::rule_json>("rule_json").defaulted(),
      json::field<&L::updated_at>("updated_at"),
      json::field<&L::change_seq>("change_seq"),
      json::field<&L::versions>("versions"),
      json::field<&L::company_ids>("company_ids").defaulted(),
  };
  static constexpr json::Record record{"LayoutImage", fields};
  return record;
}

const json::Record& json_record(json::Type<SlotImage>) {
  static constexpr json::Field fields[] = {
      json::field<&SlotImage::slot>("slot"),
      json::field<&SlotImage::company_id>("company_id").defaulted(),
      json::field<&SlotImage::layout_id>("layout_id"),
      json::field<&SlotImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"SlotImage", fields};
  return record;
}

}  // namespace pelora::sync
