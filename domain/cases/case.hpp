#pragma once
// The case as the domain rules see it, the resolution of field keys to values
// (with the keys computed rather than stored), and the caller-supplied lookup
// through which conditions read values.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "domain/cases/field_value.hpp"

namespace pelora::domain {

struct Case {
  std::string id;
  std::string definition_id;
  std::uint32_t definition_version = 0;
  std::optional<std::string> number;
  FieldValues fields;
  // Keys whose current value was filled automatically from another field.
  std::set<std::string, std::less<>> copied;

  bool operator==(const Case&) const = default;
};

// Keys computed from other values and never written by a patch.
inline constexpr std::string_view kFullNameKey = "deceased.full_name";
inline constexpr std::string_view kCaseNumberKey = "case.number";
inline constexpr std::string_view kClientNameKey = "client.name";

// A non-owning reference to a caller's lookup from field key to value. The
// caller's context travels inside the callable; it must outlive the call it
// is passed to.
class ValueLookup {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, ValueLookup> &&
           std::is_invocable_r_v<std::optional<FieldValue>, const F&, std::string_view>)
      ValueLookup(const F& f)  // NOLINT(google-explicit-constructor)
      : object_(&f), call_([](const void* o, std::string_view key) -> std::optional<FieldValue> {
          return (*static_cast<const F*>(o))(key);
        }) {}

  std::optional<FieldValue> operator()(std::string_view key) const { return call_(object_, key); }

 private:
  const void* object_;
  std::optional<FieldValue> (*call_)(const void*, std::string_view);
};

// First and last name joined by one blank; absent parts are skipped.
std::optional<std::string> full_name(const std::optional<std::string>& first, const std::optional<std::string>& last);

namespace row_merge {
// The value of a field key for a case (a copy), with the computed keys.
std::optional<FieldValue> resolve_key(const Case& c, std::string_view key);
}  // namespace row_merge

namespace field_values {
// The stored value under a key (a copy); no computed keys.
std::optional<FieldValue> get(const FieldValues& values, std::string_view key);
}  // namespace field_values

// A lookup over a case through `row_merge::resolve_key`.
struct CaseLookup {
  const Case* c;
  std::optional<FieldValue> operator()(std::string_view key) const { return row_merge::resolve_key(*c, key); }
};

// Declared keys answer the stored value (or absent) without asking the
// fallback; every other key is left to the fallback.
struct DeclaredLookup {
  const std::set<std::string, std::less<>>* declared;
  const FieldValues* values;
  ValueLookup fallback;
  std::optional<FieldValue> operator()(std::string_view key) const;
};

}  // namespace pelora::domain
