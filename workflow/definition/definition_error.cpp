#include "workflow/definition/definition_error.hpp"

#include "support/json/words.hpp"

namespace pelora::workflow {

namespace {

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

}  // namespace

std::string DependencyOwner::text() const {
  return (kind == Kind::Step ? "step `" : "task rule `") + id + "`";
}

std::string error_value_text(std::string text) {
  return text;
}
std::string error_value_text(std::uint64_t number) {
  return std::to_string(number);
}
std::string error_value_text(const DependencyOwner& owner) {
  return owner.text();
}
std::string error_value_text(StepKind kind) {
  static constexpr auto names =
      json::word_table<StepKind>({{StepKind::HumanTask, "HumanTask"}, {StepKind::Milestone, "Milestone"}});
  return std::string(names[static_cast<std::size_t>(kind)]);
}
std::string error_value_text(AutomationLevel level) {
  using A = AutomationLevel;
  static constexpr auto names = json::word_table<A>(
      {{A::Automatic, "Automatic"}, {A::PrepareAndConfirm, "PrepareAndConfirm"}, {A::HumanRequired, "HumanRequired"}});
  return std::string(names[static_cast<std::size_t>(level)]);
}
std::string error_value_text(const domain::FieldType& type) {
  return type.text();
}
std::string error_value_text(const domain::SchemaError& error) {
  return error.message();
}

std::string DefinitionError::to_string() const {
  const DefinitionErrorVariant& v = definition_error_variant(kind_);
  std::string out;
  std::size_t mark = 0;
  for (std::size_t i = 0; i < v.message.size(); ++i) {
    if (v.message[i] == '{' && i + 1 < v.message.size() && v.message[i + 1] == '}') {
      const std::size_t at = v.order.empty() ? mark : static_cast<std::size_t>(v.order[mark] - '0');
      out += values_[at];
      ++mark;
      ++i;
      continue;
    }
    out += v.message[i];
  }
  return out;
}

std::string DefinitionError::debug() const {
  const DefinitionErrorVariant& v = definition_error_variant(kind_);
  std::string out(v.name);
  if (values_.empty()) return out;
  if (v.names.empty()) return out + "(" + quoted(values_[0]) + ")";
  out += " {";
  std::string_view names = v.names;
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const std::size_t comma = names.find(',');
    out += i == 0 ? " " : ", ";
    out += names.substr(0, comma);
    out += ": ";
    out += quoted(values_[i]);
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
  }
  return out + " }";
}

}  // namespace pelora::workflow
