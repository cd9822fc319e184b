#pragma once
// The error of reading and checking a process definition. Each value names one
// problem and shows as one English sentence with the ids and keys it names;
// the variants and their sentences are declared once in
// definition_error_variants.def.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/schema/field_kind.hpp"
#include "domain/schema/schema_error.hpp"
#include "workflow/definition/step.hpp"

namespace pelora::workflow {

enum class DefinitionErrorKind : std::uint8_t {
#define PELORA_DEFINITION_ERROR(name, message, values, order, names) name,
#include "workflow/definition/definition_error_variants.def"
#undef PELORA_DEFINITION_ERROR
};

// One variant as declared.
struct DefinitionErrorVariant {
  std::string_view name;
  std::string_view message;  // each {} takes one value; see `order`
  std::uint8_t values;
  std::string_view order;  // value index per {} mark when not in order, e.g. "10"
  std::string_view names;  // comma-separated value names of named variants
};

inline constexpr DefinitionErrorVariant kDefinitionErrorVariants[] = {
#define PELORA_DEFINITION_ERROR(name, message, values, order, names) {#name, message, values, order, names},
#include "workflow/definition/definition_error_variants.def"
#undef PELORA_DEFINITION_ERROR
};

// Each {} mark of a message takes one value, and each value fills a mark.
constexpr bool marks_fit(const DefinitionErrorVariant& v) {
  std::size_t marks = 0;
  for (std::size_t i = 0; i + 1 < v.message.size(); ++i)
    if (v.message[i] == '{' && v.message[i + 1] == '}') ++marks;
  if (v.order.empty()) return marks == v.values;
  if (marks != v.order.size()) return false;
  for (std::size_t i = 0; i < v.values; ++i)
    if (v.order.find(static_cast<char>('0' + i)) == std::string_view::npos) return false;
  for (const char c : v.order)
    if (c < '0' || c >= '0' + v.values) return false;
  return true;
}
constexpr bool all_marks_fit() {
  for (const DefinitionErrorVariant& v : kDefinitionErrorVariants)
    if (!marks_fit(v)) return false;
  return true;
}
static_assert(all_marks_fit(), "a definition error's message does not take its values");

constexpr const DefinitionErrorVariant& definition_error_variant(DefinitionErrorKind kind) {
  return kDefinitionErrorVariants[static_cast<std::size_t>(kind)];
}

// The step or task rule that owns a dependency: "step `id`", "task rule `id`".
struct DependencyOwner {
  enum class Kind : std::uint8_t { Step = 0, Rule };
  Kind kind = Kind::Step;
  std::string id;
  std::string text() const;
};

// How a value stands in a message: texts unchanged, numbers in decimal, the
// owner by its text, step kinds and automation levels by their names
// ("HumanTask", "PrepareAndConfirm"), a field type by its kind name with the
// entity in parentheses, a field-schema problem by its message.
std::string error_value_text(std::string text);
std::string error_value_text(std::uint64_t number);
std::string error_value_text(const DependencyOwner& owner);
std::string error_value_text(StepKind kind);
std::string error_value_text(AutomationLevel level);
std::string error_value_text(const domain::FieldType& type);
std::string error_value_text(const domain::SchemaError& error);

template <class V>
concept ErrorValue = requires(V&& v) {
  { error_value_text(std::forward<V>(v)) } -> std::same_as<std::string>;
};

class DefinitionError {
 public:
  using Kind = DefinitionErrorKind;

  // A variant with its values in declaration order; the number of values must
  // be the declared one.
  template <Kind K, ErrorValue... V>
  requires(sizeof...(V) == definition_error_variant(K).values) static DefinitionError make(V&&... values) {
    return DefinitionError(K, {error_value_text(std::forward<V>(values))...});
  }
  // A definition text that does not read: "invalid JSON: <the reader's message>".
  static DefinitionError invalid_json(std::string message) { return make<Kind::Json>(std::move(message)); }

  Kind kind() const { return kind_; }
  const std::vector<std::string>& values() const { return values_; }
  // The sentence: the variant's message with its values filled in.
  std::string to_string() const;
  // The variant's name with its values: `Name`, `Name("a")` or
  // `Name { step: "a", field: "b" }`.
  std::string debug() const;
  bool operator==(const DefinitionError&) const = default;

 private:
  DefinitionError(Kind kind, std::vector<std::string> values) : kind_(kind), values_(std::move(values)) {}
  Kind kind_;
  std::vector<std::string> values_;
};

}  // namespace pelora::workflow
