#pragma once
// The definition of one of the tenant's own fields (own_field_sets.fields per
// kind of master record, location_kinds.features per kind of place).
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/error.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::store {

// What kind of value an own field takes.
enum class OwnFieldKind : std::uint8_t { yes_no, number, text, choice };
const json::Words& json_words(json::Type<OwnFieldKind>);

struct OwnField {
  std::string key;  // under which records keep the value; empty when not given
  std::string label;
  OwnFieldKind kind = OwnFieldKind::text;
  std::vector<std::string> options;  // the choices of a choice field, in order
  bool operator==(const OwnField&) const = default;
};
const json::Record& json_record(json::Type<OwnField>);

std::string write_own_fields(const std::vector<OwnField>& fields);
std::expected<std::vector<OwnField>, json::Error> read_own_fields(std::string_view text);
// The loads of own fields and place kinds: a list that does not read whole
// gives no own fields (never a part of them).
std::vector<OwnField> own_fields_of(std::string_view column);

}  // namespace pelora::store
