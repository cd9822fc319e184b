#include "domain/cases/condition.hpp"

#include <variant>

#include "support/time/berlin.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::domain {
namespace {

bool has_string(const std::vector<json::Value>& list, std::string_view s) {
  for (const json::Value& v : list) {
    if (v.is_string() && v.as_string() == s) return true;
  }
  return false;
}

// A text that is a JSON array of strings: the stored form of a multi-choice value.
std::optional<json::Array> string_array(const std::string& text) {
  if (text.empty() || text.front() != '[') return std::nullopt;
  auto parsed = json::parse(text);
  if (!parsed || !parsed->is_array()) return std::nullopt;
  for (const json::Value& e : parsed->as_array()) {
    if (!e.is_string()) return std::nullopt;
  }
  return std::move(parsed->as_array());
}

bool member(const FieldValue& v, const std::vector<json::Value>& list) {
  if (const std::string* t = v.as_text()) {
    if (auto elements = string_array(*t)) {
      for (const json::Value& e : *elements) {
        if (has_string(list, e.as_string())) return true;
      }
      return false;
    }
    return has_string(list, *t);
  }
  if (const bool* b = v.as_bool()) {
    for (const json::Value& e : list) {
      if (e.is_bool() && e.as_bool() == *b) return true;
    }
    return false;
  }
  if (const auto* rows = v.as_list()) {
    for (const ListRow& row : *rows) {
      auto it = row.values.find("art");
      if (it == row.values.end()) continue;
      if (const std::string* art = it->second.as_text(); art && has_string(list, *art)) return true;
    }
  }
  return false;
}

using TimePoint = std::variant<time::Date, time::OffsetDateTime>;

std::optional<TimePoint> time_point(const std::optional<FieldValue>& v) {
  if (!v) return std::nullopt;
  if (const auto* d = v->as_date()) return *d;
  if (const auto* dt = v->as_date_time()) return *dt;
  if (const std::string* t = v->as_text()) {
    if (auto d = time::parse_date(*t)) return *d;
    if (auto dt = time::parse_rfc3339(*t)) return *dt;
  }
  return std::nullopt;
}

time::Date day_of(const TimePoint& p) {
  if (const auto* d = std::get_if<time::Date>(&p)) return *d;
  return time::berlin_date(std::get<time::OffsetDateTime>(p));
}

// Whether a lies strictly after b.
bool later(const TimePoint& a, const TimePoint& b) {
  const auto* da = std::get_if<time::OffsetDateTime>(&a);
  const auto* db = std::get_if<time::OffsetDateTime>(&b);
  if (da && db) return da->instant() > db->instant();
  return day_of(a) > day_of(b);
}

ConditionResult combine_any(ConditionResult acc, ConditionResult r) {
  if (acc == ConditionResult::Holds || r == ConditionResult::Holds) return ConditionResult::Holds;
  if (acc == ConditionResult::Undecided || r == ConditionResult::Undecided) return ConditionResult::Undecided;
  return ConditionResult::Fails;
}

}  // namespace

Applicability::TestKind Applicability::stated_test() const {
  bool o = !one_of.empty(), n = !not_one_of.empty(), f = filled.has_value(), a = after.has_value();
  int set = int(o) + int(n) + int(f) + int(a);
  if (set > 1) return TestKind::Contradictory;
  if (n) return TestKind::NotOneOf;
  if (f) return TestKind::Filled;
  if (a) return TestKind::After;
  return TestKind::OneOf;
}

ConditionResult Applicability::test(ValueLookup lookup) const {
  TestKind kind = stated_test();
  if (kind == TestKind::Contradictory) return ConditionResult::Undecided;
  std::optional<FieldValue> v = lookup(field);
  switch (kind) {
    case TestKind::OneOf:
    case TestKind::NotOneOf: {
      if (!v || v->is(FieldValue::Kind::Unknown)) return ConditionResult::Undecided;
      bool in = member(*v, kind == TestKind::OneOf ? one_of : not_one_of);
      return (in == (kind == TestKind::OneOf)) ? ConditionResult::Holds : ConditionResult::Fails;
    }
    case TestKind::Filled: {
      bool is_filled = v && !v->is(FieldValue::Kind::Unknown) && !v->is(FieldValue::Kind::None);
      return is_filled == *filled ? ConditionResult::Holds : ConditionResult::Fails;
    }
    case TestKind::After: {
      auto mine = time_point(v);
      auto other = time_point(lookup(*after));
      if (!mine || !other) return ConditionResult::Undecided;
      return later(*mine, *other) ? ConditionResult::Holds : ConditionResult::Fails;
    }
    case TestKind::Contradictory:
      break;
  }
  return ConditionResult::Undecided;
}

ConditionResult Applicability::evaluate(ValueLookup lookup) const {
  ConditionResult r = test(lookup);
  for (const Applicability& alt : or_) r = combine_any(r, alt.test(lookup));
  return r;
}

namespace row_merge {

ConditionResult evaluate_all(const Conditions& conditions, ValueLookup lookup) {
  bool any_fails = false, any_undecided = false;
  for (const Applicability& c : conditions) {
    switch (c.evaluate(lookup)) {
      case ConditionResult::Fails:
        any_fails = true;
        break;
      case ConditionResult::Undecided:
        any_undecided = true;
        break;
      case ConditionResult::Holds:
        break;
    }
  }
  if (any_fails) return ConditionResult::Fails;
  if (any_undecided) return ConditionResult::Undecided;
  return ConditionResult::Holds;
}

const Applicability* blocking_condition(const Conditions& conditions, ValueLookup lookup) {
  if (conditions.empty()) return nullptr;
  const Applicability* first_undecided = nullptr;
  for (const Applicability& c : conditions) {
    bool any_holds = false, any_undecided = false;
    auto note = [&](ConditionResult r) {
      any_holds = any_holds || r == ConditionResult::Holds;
      any_undecided = any_undecided || r == ConditionResult::Undecided;
    };
    note(c.test(lookup));
    for (const Applicability& alt : c.or_) note(alt.test(lookup));
    if (!any_holds && !any_undecided) return &c;
    if (!any_holds && any_undecided && !first_undecided) first_undecided = &c;
  }
  return first_undecided ? first_undecided : &conditions.front();
}

}  // namespace row_merge
}  // namespace pelora::domain
