#include "domain/patch/list_merge.hpp"

#include <gtest/gtest.h>

#include "../cases/test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;
using K = ListMerge::Kind;

ListRow r(std::string id, std::string v = "") {
  return row(std::move(id), {{"x", txt(v.empty() ? "v" : v)}});
}
std::optional<FieldValue> L(std::vector<ListRow> rs) {
  return rows(std::move(rs));
}

TEST(MergeRows, Table) {
  ListRow b_cells = row("A", {{"x", txt("1")}, {"y", txt("1")}});
  struct Case {
    const char* what;
    std::optional<FieldValue> base, theirs, mine;
    ListMerge expected;
  };
  const Case cases[] = {
      {"appended after theirs' addition",
       L({r("A")}),
       L({r("A"), r("B")}),
       L({r("A"), r("C")}),
       {K::Clean, L({r("A"), r("B"), r("C")}), {}}},
      {"placed after A, past X, before B",
       L({r("A"), r("B")}),
       L({r("A"), r("X"), r("B")}),
       L({r("A"), r("C"), r("B")}),
       {K::Clean, L({r("A"), r("X"), r("C"), r("B")}), {}}},
      {"mine reordered, theirs changed a cell",
       L({r("A"), r("B"), r("C")}),
       L({r("A"), r("B", "t"), r("C")}),
       L({r("C"), r("A"), r("B")}),
       {K::Clean, L({r("C"), r("A"), r("B", "t")}), {}}},
      {"theirs deleted, mine unchanged",
       L({r("A"), r("B")}),
       L({r("B")}),
       L({r("A"), r("B")}),
       {K::Clean, L({r("B")}), {}}},
      {"theirs deleted, mine changed",
       L({r("A"), r("B")}),
       L({r("B")}),
       L({r("A", "m"), r("B")}),
       {K::Conflict, L({r("B")}), L({r("A", "m"), r("B")})}},
      {"different cells",
       L({b_cells}),
       L({row("A", {{"x", txt("t")}, {"y", txt("1")}})}),
       L({row("A", {{"x", txt("1")}, {"y", txt("m")}})}),
       {K::Clean, L({row("A", {{"x", txt("t")}, {"y", txt("m")}})}), {}}},
      {"same cell differently",
       L({r("A"), r("B")}),
       L({r("A", "t"), r("B")}),
       L({r("A", "m"), r("B")}),
       {K::Conflict, L({r("A", "t"), r("B")}), L({r("A", "m"), r("B")})}},
      {"both added the same id",
       L({}),
       L({r("N", "t")}),
       L({r("N", "m")}),
       {K::Conflict, L({r("N", "t")}), L({r("N", "m")})}},
      {"duplicate ids", L({r("A")}), L({r("A"), r("A")}), L({r("A")}), {}},
      {"not a list", L({r("A")}), txt("x"), L({r("A")}), {}},
      {"everything removed", L({r("A")}), std::nullopt, std::nullopt, {K::Clean, std::nullopt, {}}},
      {"theirs changed, mine removed",
       L({r("A")}),
       L({r("A", "t")}),
       L({}),
       {K::Conflict, L({r("A", "t")}), std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(row_merge::merge_rows(c.base, c.theirs, c.mine), c.expected) << c.what;
}

TEST(MergeListInput, OnlyMergesListsThatChangedMeanwhile) {
  FieldDecl list;
  list.key = "people";
  list.type = FieldKind::List;
  FieldDecl x;
  x.key = "x";
  list.fields = {x};
  FieldDecl text;
  text.key = "note";
  Schema schema({list, text});
  Case c;
  c.fields["people"] = *L({r("A"), r("B")});
  c.fields["note"] = txt("n");

  FieldInput mine = FieldInput::of(*L({r("A"), r("C")}));
  using Seen = std::optional<std::optional<FieldValue>>;
  auto merge = [&](std::string_view key, const FieldInput& in, Seen seen) {
    return row_merge::merge_list_input(c, schema, key, in, seen);
  };
  EXPECT_EQ(merge("people", mine, std::nullopt), ListMerge::no_merge());
  EXPECT_EQ(merge("people", mine, Seen{c.fields["people"]}), ListMerge::no_merge());
  EXPECT_EQ(merge("note", FieldInput::of(txt("m")), Seen{std::optional<FieldValue>{txt("o")}}), ListMerge::no_merge());
  auto merged = merge("people", mine, Seen{L({r("A")})});
  ASSERT_TRUE(merged);
  EXPECT_EQ(*merged, (ListMerge{K::Clean, L({r("A"), r("B"), r("C")}), {}}));

  Case empty_case;
  auto both_absent = row_merge::merge_list_input(empty_case, schema, "people", FieldInput::empty(), Seen{L({r("A")})});
  ASSERT_TRUE(both_absent);
  EXPECT_EQ(*both_absent, ListMerge::no_merge());

  auto refused = merge("people", FieldInput::of(txt("x")), Seen{L({r("A")})});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, PatchError::Kind::WrongType);
}

}  // namespace
}  // namespace pelora::domain
