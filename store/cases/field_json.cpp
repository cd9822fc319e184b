#include "store/cases/field_json.hpp"

#include <optional>

#include "domain/cases/cases_json.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

namespace {

// The compact form the store itself writes for a text or a reference without
// escapes, e.g. {"type":"text","value":"Meier"}: read without the general
// reader, which gives the same value. Lists of cases read thousands of these.
std::optional<domain::FieldValue> plain_form(std::string_view t) {
  static constexpr std::string_view kText = R"({"type":"text","value":")";
  static constexpr std::string_view kRef = R"({"type":"ref","value":")";
  static constexpr std::string_view kEnd = R"("})";
  const bool text = t.starts_with(kText);
  if (!text && !t.starts_with(kRef)) return std::nullopt;
  if (!t.ends_with(kEnd)) return std::nullopt;
  const std::size_t start = text ? kText.size() : kRef.size();
  if (t.size() < start + kEnd.size()) return std::nullopt;
  const std::string_view inner = t.substr(start, t.size() - start - kEnd.size());
  for (char ch : inner) {
    if (ch == '"' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20) return std::nullopt;
  }
  return text ? domain::FieldValue::text(std::string(inner)) : domain::FieldValue::ref(std::string(inner));
}

}  // namespace

Result<domain::FieldValue> decode_case_field(std::string_view json_text) {
  if (auto fast = plain_form(json_text)) return std::move(*fast);
  auto value = json::from_text<domain::FieldValue>(json_text);
  if (!value) return std::unexpected(Error::from_json(value.error().to_string()));
  return std::move(*value);
}

Result<std::string> encode_field_value(const domain::FieldValue& value) {
  return json::to_text(value);
}

}  // namespace pelora::store
