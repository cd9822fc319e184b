#pragma once
// The kinds of declared case fields, the targets of reference fields, and the
// pair of both that documents and declaration checks expect.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelora::domain {

enum class FieldKind : std::uint8_t {
  Text = 0,
  LongText,
  Address,
  Phone,
  Email,
  Date,
  DateTime,
  Choice,
  MultiChoice,
  Number,
  Time,
  Hint,
  Suggest,
  Ref,
  YesNo,
  List,
  Attachments,
};
inline constexpr std::size_t kFieldKindCount = 17;

enum class RefEntity : std::uint8_t {
  Branch = 0,
  Staff,
  Vehicle,
  Carrier,
  Product,
  CoolingPlace,
  Location,
  Room,
};
inline constexpr std::size_t kRefEntityCount = 8;

// JSON word (snake_case) and display name of a kind or entity.
std::string_view word(FieldKind k);
std::string_view display_name(FieldKind k);
std::optional<FieldKind> field_kind_from_word(std::string_view w);
std::string_view word(RefEntity e);
std::string_view display_name(RefEntity e);
std::optional<RefEntity> ref_entity_from_word(std::string_view w);

// A field's type: its kind and, for references, the entity.
struct FieldType {
  FieldKind kind = FieldKind::Text;
  std::optional<RefEntity> entity;

  // "Text", "Ref(Location)".
  std::string text() const;
  bool operator==(const FieldType&) const = default;
};

}  // namespace pelora::domain
