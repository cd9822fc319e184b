#include "domain/cases/condition.hpp"

#include <gtest/gtest.h>

#include "test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;
using R = ConditionResult;

Case make_case(FieldValues fields, std::optional<std::string> number = std::nullopt) {
  Case c;
  c.fields = std::move(fields);
  c.number = std::move(number);
  return c;
}

TEST(ResolveKey, ComputedKeys) {
  Case c = make_case(
      {{"deceased.full_name", txt("stored")}, {"deceased.first_name", txt("Anna")}, {"case.number", txt("stored")}});
  EXPECT_EQ(row_merge::resolve_key(c, "deceased.full_name"), txt("Anna"));
  EXPECT_EQ(row_merge::resolve_key(c, "case.number"), std::nullopt);
  c.fields["deceased.last_name"] = txt("Linde");
  c.number = "2025-7";
  EXPECT_EQ(row_merge::resolve_key(c, "deceased.full_name"), txt("Anna Linde"));
  EXPECT_EQ(row_merge::resolve_key(c, "case.number"), txt("2025-7"));
  c.fields["deceased.first_name"] = ref("x");
  EXPECT_EQ(row_merge::resolve_key(c, "deceased.full_name"), txt("Linde"));
  c.fields.erase("deceased.last_name");
  EXPECT_EQ(row_merge::resolve_key(c, "deceased.full_name"), std::nullopt);

  c.fields["client.first_name"] = txt("Ben");
  c.fields["client.last_name"] = txt("Roth");
  EXPECT_EQ(row_merge::resolve_key(c, "client.name"), txt("Ben Roth"));
  c.fields["client.name"] = txt("Familie Roth");
  EXPECT_EQ(row_merge::resolve_key(c, "client.name"), txt("Familie Roth"));
  EXPECT_EQ(row_merge::resolve_key(c, "other"), std::nullopt);
}

Applicability one_of(std::string field, std::vector<json::Value> values) {
  Applicability a;
  a.field = std::move(field);
  a.one_of = std::move(values);
  return a;
}

TEST(ConditionTest, ThreeValuedAnswers) {
  Case c = make_case({{"u", FieldValue::unknown()},
                      {"n", FieldValue::none()},
                      {"multi", txt(R"(["a","b"])")},
                      {"flag", FieldValue::boolean(true)},
                      {"kin", rows({row("1", {{"art", txt("sohn")}})})},
                      {"t", txt("x")},
                      {"d5", day(2025, 3, 5)},
                      {"d5b", day(2025, 3, 5)},
                      {"dt6", at(2025, 3, 6, 0, 30, 1)},
                      {"german", txt("05.03.2025")},
                      {"iso", txt("2025-03-04")}});
  auto filled = [](std::string f, bool v) {
    Applicability a;
    a.field = std::move(f);
    a.filled = v;
    return a;
  };
  auto not_one_of = [](std::string f, std::vector<json::Value> v) {
    Applicability a;
    a.field = std::move(f);
    a.not_one_of = std::move(v);
    return a;
  };
  auto after = [](std::string f, std::string other) {
    Applicability a;
    a.field = std::move(f);
    a.after = std::move(other);
    return a;
  };
  Applicability both = one_of("t", {"x"});
  both.filled = true;
  struct Case {
    const char* what;
    Applicability cond;
    R expected;
  };
  const Case cases[] = {
      {"one_of on unknown", one_of("u", {"a"}), R::Undecided},
      {"one_of on absent", one_of("missing", {"a"}), R::Undecided},
      {"filled on unknown", filled("u", true), R::Fails},
      {"filled on absent", filled("missing", true), R::Fails},
      {"not filled on none", filled("n", false), R::Holds},
      {"one_of on multi-choice", one_of("multi", {"a"}), R::Holds},
      {"not_one_of on multi-choice", not_one_of("multi", {"c"}), R::Holds},
      {"bool matches bool", one_of("flag", {true}), R::Holds},
      {"bool does not match string", one_of("flag", {"true"}), R::Fails},
      {"list art column", one_of("kin", {"sohn"}), R::Holds},
      {"number never matches", one_of("t", {json::Value(5)}), R::Fails},
      {"contradictory", both, R::Undecided},
      {"no test on a value", one_of("t", {}), R::Fails},
      {"no test on nothing", one_of("missing", {}), R::Undecided},
      {"after equal dates", after("d5", "d5b"), R::Fails},
      {"after date-time vs date by Berlin day", after("dt6", "d5"), R::Holds},
      {"after unreadable text", after("german", "d5"), R::Undecided},
      {"after iso text", after("d5", "iso"), R::Holds},
      {"after absent", after("d5", "missing"), R::Undecided},
  };
  for (const Case& k : cases) EXPECT_EQ(k.cond.test(CaseLookup{&c}), k.expected) << k.what;
}

TEST(ConditionTest, AlternativesListsAndBlame) {
  Case c = make_case({{"a", txt("1")}, {"b", txt("2")}});
  Applicability holds = one_of("a", {"1"});
  Applicability fails = one_of("a", {"9"});
  Applicability undecided = one_of("missing", {"1"});

  Applicability with_alt = fails;
  with_alt.or_ = {one_of("b", {"9"}), one_of("b", {"2"})};
  EXPECT_EQ(with_alt.evaluate(CaseLookup{&c}), R::Holds);
  Applicability nested = fails;
  Applicability alt = one_of("b", {"9"});
  alt.or_ = {holds};  // an alternative's own alternatives are not evaluated
  nested.or_ = {alt};
  EXPECT_EQ(nested.evaluate(CaseLookup{&c}), R::Fails);

  CaseLookup look{&c};
  EXPECT_EQ(row_merge::evaluate_all({holds, undecided}, look), R::Undecided);
  EXPECT_EQ(row_merge::evaluate_all({undecided, fails}, look), R::Fails);
  EXPECT_EQ(row_merge::evaluate_all({}, look), R::Holds);

  Conditions hu = {holds, undecided};
  EXPECT_EQ(row_merge::blocking_condition(hu, look), &hu[1]);
  Conditions hh = {holds, holds};
  EXPECT_EQ(row_merge::blocking_condition(hh, look), &hh[0]);
  Conditions ufu = {undecided, fails, undecided};
  EXPECT_EQ(row_merge::blocking_condition(ufu, look), &ufu[1]);
  EXPECT_EQ(row_merge::blocking_condition({}, look), nullptr);
}

TEST(ConditionTest, StatedTest) {
  using K = Applicability::TestKind;
  Applicability a = one_of("f", {});
  EXPECT_EQ(a.stated_test(), K::OneOf);
  a.after = "g";
  EXPECT_EQ(a.stated_test(), K::After);
  a.filled = true;
  EXPECT_EQ(a.stated_test(), K::Contradictory);
  a.after.reset();
  EXPECT_EQ(a.stated_test(), K::Filled);
  a.not_one_of = {"x"};
  EXPECT_EQ(a.stated_test(), K::Contradictory);
}

TEST(DeclaredLookupTest, DeclaredKeysNeverReachTheFallback) {
  FieldValues stored = {{"a", txt("stored")}};
  std::set<std::string, std::less<>> declared = {"a", "b"};
  auto fallback = [](std::string_view) -> std::optional<FieldValue> { return txt("fallback"); };
  DeclaredLookup look{&declared, &stored, fallback};
  EXPECT_EQ(look("a"), txt("stored"));
  EXPECT_EQ(look("b"), std::nullopt);
  EXPECT_EQ(look("c"), txt("fallback"));
}

}  // namespace
}  // namespace pelora::domain
