#include "domain/schema/schema_error.hpp"

#include <initializer_list>

namespace pelora::domain {
namespace {

// Fills each "{}" of the pattern with the next value.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  auto next = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && next != values.end()) {
      out += *next++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// What each message inserts, in order: f field, s second, t third, R required
// type, D declared type, P rule problem, W row-rule problem.
struct Pattern {
  std::string_view values;
  std::string_view text;
};

constexpr Pattern kSchemaPatterns[SchemaError::kKindCount] = {
    {"f", "invalid field key `{}`"},
    {"f", "field `{}` is declared twice"},
    {"f", "field `{}` has no label"},
    {"f", "field `{}` has no group"},
    {"f", "field `{}` is filled by the system and cannot be declared"},
    {"f", "choice field `{}` has no options"},
    {"f", "field `{}`: parish_from names fields that do not fit"},
    {"fs", "choice field `{}` lists option `{}` twice"},
    {"f", "choice field `{}` has only options that leave the task open"},
    {"fs", "attachments field `{}` names option `{}` longer than 80 characters"},
    {"f", "field `{}` has parameters that do not fit its type"},
    {"f", "field `{}` takes turns over options that do not fit"},
    {"f", "list field `{}` declares no fields"},
    {"fs", "list field `{}`: `rows` names `{}`, which is not a fitting sub-field"},
    {"f", "core field `{}` is missing"},
    {"fRD", "core field `{}` must be {}, not {}"},
    {"fR", "field `{}` must be {} when declared"},
    {"f", "field `{}` cannot point at cooling places; only `cooling.place` can"},
    {"fs", "field `{}` is prefilled from `{}`, which the system fills"},
    {"f", "field `{}` is prefilled from itself"},
    {"fs", "field `{}` is prefilled from `{}`, which is not declared"},
    {"fs", "field `{}` is prefilled from `{}`, which has another type"},
    {"fs", "field `{}` copies `{}`, which the system fills"},
    {"f", "field `{}` copies itself"},
    {"fs", "field `{}` copies `{}`, which is not declared"},
    {"fs", "field `{}` copies `{}`, which has another type"},
    {"fs", "field `{}` copies `{}`, which copies another field itself"},
    {"fs", "field `{}` takes its place kind from `{}`, which is not a declared choice field"},
    {"fs", "field `{}` takes its options from `{}`, which is not a declared place reference"},
    {"fs", "field `{}` puts the place's name into `{}`, which the system fills"},
    {"fs", "field `{}` puts the place's name into `{}`, which is not a declared field"},
    {"fs", "field `{}` puts the place's name into `{}`, which is not a text field"},
    {"fs", "field `{}` puts the place's name into `{}`, which copies another field"},
    {"sft", "fields `{}` and `{}` both put a place's name into `{}`"},
    {"fs", "field `{}` takes its place from the address `{}`, which is not a declared address field"},
    {"fs", "field `{}` takes its times from `{}`, which is not a declared place field"},
    {"fs", "field `{}` takes its trips from `{}`, which is not a declared place reference"},
    {"fs", "field `{}` offers trips after `{}`, which is not a declared date field"},
    {"fs", "field `{}` suggests a time after `{}`, which is not a declared date field"},
    {"sft", "option `{}` of field `{}` stands for the place of `{}`, which is not a declared place reference"},
    {"fs", "field `{}` offers the rooms of `{}`, which is not a declared reference to a place or a branch"},
    {"fs", "field `{}` suggests a time from `{}`, which is not a declared place reference or another date-time field"},
    {"sft", "option `{}` of field `{}` is sent to `{}`, which is not a declared place field"},
    {"sft",
     "option `{}` of field `{}` sets `{}` on arrival by e-mail, which is not a declared date, date-time or yes/no "
     "field"},
    {"sft", "option `{}` of field `{}` reads an ID card into `{}`, which is not a declared field of the right kind"},
    {"f", "the options of field `{}` that read an ID card name different fields"},
    {"fs", "field `{}` is shown by `{}`, which cannot be compared that way"},
    {"fs", "field `{}` is shown by `{}` for values it cannot have"},
    {"f", "field `{}` is shown by itself"},
    {"fs", "field `{}` is shown by `{}`, which is itself shown conditionally and whose conditions it does not repeat"},
    {"f", "list sub-field `{}` cannot be shown conditionally"},
    {"f", "core field `{}` cannot be shown conditionally"},
    {"fs", "field `{}` is shown by `{}`, which is not declared"},
    {"f", "hint field `{}` has no text"},
    {"fs", "hint field `{}` names `{}`, which is not a declared field with a value"},
    {"fs", "hint field `{}` names the list `{}`, which has no single value"},
    {"sft",
     "option `{}` of field `{}` has a confirmable hint naming `{}`, which is not a declared text or choice field"},
    {"fP", "a prefill rule of field `{}` {}"},
    {"fW", "a row rule of field `{}` {}"},
    {"fP", "a label rule of field `{}` {}"},
    {"f", "field `{}` has a label rule without conditions or with a label of no or more than 60 characters"},
    {"fs", "field `{}` takes a place fact from `{}`, which is no Grabart choice from a place or no place reference"},
    {"fs", "field `{}` takes its travel time from `{}`, which is not a declared place reference"},
    {"fs", "field `{}` warns before `{}`, which is not another declared date-time field"},
    {"f", "field `{}` has a warning without fields or with a text of no or more than 80 characters"},
};

constexpr std::string_view kRulePatterns[] = {
    "names its own field",
    "names `{}`, which is not declared",
    "names `{}`, which cannot be compared that way",
    "names `{}` with values it cannot have",
    "names `{}`, which is itself prefilled by rules",
    "suggests an option the field does not have",
    "suggests no value",
    "suggests a value that does not fit the field's kind",
};

constexpr std::string_view kRowRulePatterns[] = {
    "stands on a field that is no list",
    "has the key `{}`, which is invalid or taken",
    "sets no value",
    "sets `{}`, which is no sub-field of the list",
    "sets no value for `{}`, which a row needs",
    "sets `{}` to a value it cannot read",
    "counts from `{}`, which is no declared number field",
    "has a condition that {}",
};

}  // namespace

std::string RuleProblem::message() const {
  return fill(kRulePatterns[static_cast<std::size_t>(kind)], {key});
}

std::string RowRuleProblem::message() const {
  if (kind == Kind::Condition) {
    std::string inner = condition ? condition->message() : std::string();
    return fill(kRowRulePatterns[static_cast<std::size_t>(kind)], {inner});
  }
  return fill(kRowRulePatterns[static_cast<std::size_t>(kind)], {key});
}

std::string SchemaError::message() const {
  const Pattern& p = kSchemaPatterns[static_cast<std::size_t>(kind)];
  std::string texts[3];
  std::size_t n = 0;
  for (char c : p.values) {
    switch (c) {
      case 'f':
        texts[n++] = field;
        break;
      case 's':
        texts[n++] = second;
        break;
      case 't':
        texts[n++] = third;
        break;
      case 'R':
        texts[n++] = required_type ? required_type->text() : std::string();
        break;
      case 'D':
        texts[n++] = declared_type ? declared_type->text() : std::string();
        break;
      case 'P':
        texts[n++] = rule ? rule->message() : std::string();
        break;
      case 'W':
        texts[n++] = row_rule ? row_rule->message() : std::string();
        break;
    }
  }
  return fill(p.text, {texts[0], texts[1], texts[2]});
}

}  // namespace pelora::domain
