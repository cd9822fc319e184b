#pragma once
// What a user action writes to one field, its check against the field's
// declaration, and the refusal with its English message.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "domain/cases/field_value.hpp"
#include "domain/schema/field_decl.hpp"

namespace pelora::domain {

struct FieldInput {
  enum class Kind : std::uint8_t { Value = 0, Empty, Unknown, None };
  Kind kind = Kind::Empty;
  std::optional<FieldValue> value;  // present exactly for Kind::Value

  static FieldInput of(FieldValue v) { return {Kind::Value, std::move(v)}; }
  static FieldInput empty() { return {Kind::Empty, std::nullopt}; }
  static FieldInput unknown() { return {Kind::Unknown, std::nullopt}; }
  static FieldInput none() { return {Kind::None, std::nullopt}; }
  // A present value becomes `value`, an absent one `empty`.
  static FieldInput from_value(std::optional<FieldValue> v);

  bool operator==(const FieldInput&) const = default;
};

struct PatchError {
  enum class Kind : std::uint8_t {
    UnknownField,
    NotWritable,
    AttachmentsField,
    WrongType,
    NoOption,
    CannotBeUnknown,
    CannotBeNone,
    RowMissing,
    SamePerson,
  };
  Kind kind;
  std::string key;
  std::string option_or_column;  // NoOption: the option; RowMissing, SamePerson: the (first) column
  std::string second_column;     // SamePerson
  std::uint64_t row = 0;         // RowMissing, SamePerson: 1-based

  std::string message() const;
  bool operator==(const PatchError&) const = default;
};

namespace patch {
// Checks a value input against the declaration; an absent result clears the field.
std::expected<std::optional<FieldValue>, PatchError> check_input(std::string_view key, const FieldDecl& decl,
                                                                 const FieldValue& value);
}  // namespace patch

// Exactly one "@" with something before it, a dotted domain not starting or
// ending with a dot, and no white space, "," or ";".
bool is_email(std::string_view s);

}  // namespace pelora::domain
