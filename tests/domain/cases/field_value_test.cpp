#include "domain/cases/field_value.hpp"

#include <gtest/gtest.h>

#include "test_values.hpp"

namespace pelora::domain {
namespace {
using namespace testing;

TEST(FieldValueEquality, KindsAndPayloads) {
  struct Case {
    FieldValue a, b;
    bool equal;
  };
  const Case cases[] = {
      {at(2025, 3, 6, 0, 30, 1), at(2025, 3, 5, 23, 30, 0), true},
      {at(2025, 3, 6, 0, 30, 1), at(2025, 3, 6, 0, 30, 0), false},
      {txt("x"), ref("x"), false},
      {txt("x"), txt("x"), true},
      {FieldValue::unknown(), FieldValue::unknown(), true},
      {FieldValue::unknown(), FieldValue::none(), false},
      {day(2025, 1, 1), day(2025, 1, 1), true},
      {FieldValue::boolean(true), FieldValue::boolean(false), false},
      {rows({row("a", {{"x", txt("1")}}), row("b", {})}), rows({row("a", {{"x", txt("1")}}), row("b", {})}), true},
      {rows({row("a", {}), row("b", {})}), rows({row("b", {}), row("a", {})}), false},
      {rows({row("a", {{"x", txt("1")}})}), rows({row("a", {{"x", txt("2")}})}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal);
}

}  // namespace
}  // namespace pelora::domain
