#include "domain/schema/field_kind.hpp"

namespace pelora::domain {
namespace {

struct Names {
  std::string_view word;
  std::string_view display;
};

constexpr Names kKinds[kFieldKindCount] = {
    {"text", "Text"},
    {"long_text", "LongText"},
    {"address", "Address"},
    {"phone", "Phone"},
    {"email", "Email"},
    {"date", "Date"},
    {"date_time", "DateTime"},
    {"choice", "Choice"},
    {"multi_choice", "MultiChoice"},
    {"number", "Number"},
    {"time", "Time"},
    {"hint", "Hint"},
    {"suggest", "Suggest"},
    {"ref", "Ref"},
    {"yes_no", "YesNo"},
    {"list", "List"},
    {"attachments", "Attachments"},
};

constexpr Names kEntities[kRefEntityCount] = {
    {"branch", "Branch"},     {"staff", "Staff"},     {"vehicle", "Vehicle"},
    {"carrier", "Carrier"},   {"product", "Product"}, {"cooling_place", "CoolingPlace"},
    {"location", "Location"}, {"room", "Room"},
};

}  // namespace

std::string_view word(FieldKind k) {
  return kKinds[static_cast<std::size_t>(k)].word;
}
std::string_view display_name(FieldKind k) {
  return kKinds[static_cast<std::size_t>(k)].display;
}
std::optional<FieldKind> field_kind_from_word(std::string_view w) {
  for (std::size_t i = 0; i < kFieldKindCount; ++i) {
    if (kKinds[i].word == w) return static_cast<FieldKind>(i);
  }
  return std::nullopt;
}

std::string_view word(RefEntity e) {
  return kEntities[static_cast<std::size_t>(e)].word;
}
std::string_view display_name(RefEntity e) {
  return kEntities[static_cast<std::size_t>(e)].display;
}
std::optional<RefEntity> ref_entity_from_word(std::string_view w) {
  for (std::size_t i = 0; i < kRefEntityCount; ++i) {
    if (kEntities[i].word == w) return static_cast<RefEntity>(i);
  }
  return std::nullopt;
}

std::string FieldType::text() const {
  std::string out(display_name(kind));
  if (entity) {
    out += '(';
    out += display_name(*entity);
    out += ')';
  }
  return out;
}

}  // namespace pelora::domain
