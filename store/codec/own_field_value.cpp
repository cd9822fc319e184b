#include "store/codec/own_field_value.hpp"

#include <limits>

#include "support/json/json.hpp"

namespace pelora::store {

namespace {
constexpr std::string_view kName = "OwnFieldValue";

// Yes/no first, then a number that fits 64 signed bits, then a text.
bool read_own(const json::Value& v, OwnFieldValue& out, json::TreeReader& t) {
  switch (v.kind()) {
    case json::Value::Kind::boolean:
      out = v.as_bool();
      return true;
    case json::Value::Kind::signed_int:
      out = v.as_signed();
      return true;
    case json::Value::Kind::unsigned_int:
      if (v.as_unsigned() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) break;
      out = static_cast<std::int64_t>(v.as_unsigned());
      return true;
    case json::Value::Kind::string:
      out = v.as_string();
      return true;
    default:
      break;
  }
  return t.fail(json::msg::untagged_no_match(kName));
}
}  // namespace

std::string write_own_field_values(const OwnFieldValues& values) {
  return json::to_text(values);
}

std::expected<OwnFieldValues, json::Error> read_own_field_values(std::string_view text) {
  return json::from_text<OwnFieldValues>(text);
}

OwnFieldValues own_field_values_of(std::string_view column) {
  auto values = read_own_field_values(column);
  return values ? std::move(*values) : OwnFieldValues{};
}

}  // namespace pelora::store

namespace pelora::json {

bool Codec<store::OwnFieldValue>::read(TextReader& r, store::OwnFieldValue& out) {
  Value v;
  if (!read_value(r, v, true)) return false;
  TreeReader t(TreeReader::Source::buffered);
  if (!store::read_own(v, out, t)) return r.fail_here(t.take_error().message);
  return true;
}

bool Codec<store::OwnFieldValue>::read(const Value& v, store::OwnFieldValue& out, TreeReader& t) {
  return store::read_own(v, out, t);
}

void Codec<store::OwnFieldValue>::write(Writer& w, const store::OwnFieldValue& in) {
  std::visit(
      [&](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, bool>)
          w.boolean(x);
        else if constexpr (std::is_same_v<X, std::int64_t>)
          w.number(x);
        else
          w.string(x);
      },
      static_cast<const std::variant<bool, std::int64_t, std::string>&>(in));
}

}  // namespace pelora::json
