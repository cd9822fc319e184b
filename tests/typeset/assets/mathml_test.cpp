#include "typeset/assets/mathml.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "typeset/utils/unicode.hpp"

namespace morvel {
namespace {

using F = OperatorForm;

TEST(MathML, OperatorDictionary) {
  struct Case {
    std::string op;
    F form;
    int record;
  };
  for (const Case& c : {Case{"+", F::Infix, 3}, Case{"-", F::Infix, 3}, Case{"(", F::Prefix, 7}, Case{"[", F::Prefix, 7},
                        Case{")", F::Postfix, 8}, Case{"\u2192", F::Infix, 2}, Case{"\u2211", F::Prefix, 11},
                        Case{"\u222B", F::Prefix, 9}, Case{"\u2061", F::Infix, 12}, Case{"\u2063", F::Infix, 12},
                        Case{"=", F::Infix, 0}, Case{"->", F::Infix, 0}, Case{"->", F::Prefix, 0},
                        Case{"||", F::Postfix, 6}, Case{"lim", F::Prefix, 0}, Case{",", F::Infix, 14},
                        Case{"\u221A", F::Prefix, 13}, Case{"|", F::Infix, 1}, Case{"\U0001EEF0", F::Postfix, 10},
                        Case{"\u0320", F::Postfix, 0}, Case{"+\u0338", F::Infix, 3}, Case{"", F::Infix, 0}}) {
    EXPECT_EQ(mathml_operator_category(c.op, c.form), c.record) << c.op << " " << static_cast<int>(c.form);
  }
  // The invisible operators form one run: function application, times, separator.
  for (std::string_view op : {"\u2061", "\u2062", "\u2063"}) EXPECT_EQ(mathml_operator_category(op, F::Infix), 12);
}

// Every operator found in a form must lead to a record of that form; a
// misplaced or mislabelled range would hand, say, a prefix record to an
// infix operator. Record 1 is the form-less default kept for "|" and U+223C.
TEST(MathML, DictionaryRecordsMatchTheAskedForm) {
  for (F form : {F::Infix, F::Prefix, F::Postfix}) {
    int found = 0;
    for (char32_t c = 0x20; c <= 0x2BFF; ++c) {
      if (c > 0x03FF && c < 0x2000) c = 0x2000;
      std::string op;
      unicode::append_utf8(op, c);
      const int record = mathml_operator_category(op, form);
      if (record <= 1) continue;
      ++found;
      EXPECT_EQ(mathml_operator_record(record).form, form)
          << "U+" << std::hex << static_cast<std::uint32_t>(c) << " record " << std::dec << record;
    }
    EXPECT_GT(found, 0) << static_cast<int>(form);
  }
}

TEST(MathML, PropertiesFallBackThroughForms) {
  const OperatorProperties plus = mathml_operator_properties("+", F::Infix, true);
  EXPECT_DOUBLE_EQ(plus.lspace, 4.0 / 18.0);
  EXPECT_EQ(plus.form, F::Infix);
  const OperatorProperties eq = mathml_operator_properties("=", F::Infix, true);
  EXPECT_DOUBLE_EQ(eq.lspace, 5.0 / 18.0);
  EXPECT_EQ(eq.form, F::Unspecified);
  EXPECT_EQ(mathml_operator_properties("(", F::Infix, false), mathml_operator_record(7));
  EXPECT_EQ(mathml_operator_properties("(", F::Infix, true), mathml_operator_record(0));
  EXPECT_EQ(mathml_operator_record(11).flags,
            OperatorProperties::kSymmetric | OperatorProperties::kLargeop | OperatorProperties::kMovableLimits);
}

TEST(MathML, Sets) {
  EXPECT_TRUE(mathml_is_fence("||"));
  EXPECT_TRUE(mathml_is_fence("|"));
  EXPECT_TRUE(mathml_is_fence("\u27E8"));
  EXPECT_FALSE(mathml_is_fence("+"));
  EXPECT_TRUE(mathml_is_separator(","));
  EXPECT_FALSE(mathml_is_separator(",,"));
  EXPECT_TRUE(mathml_is_inline_stretchy(U'\u2192'));
  EXPECT_TRUE(mathml_is_inline_stretchy(U'\u21A6'));
  EXPECT_FALSE(mathml_is_inline_stretchy(U'\u2191'));
  EXPECT_TRUE(mathml_is_inline_stretchy(U'\U0001EEF1'));
  EXPECT_TRUE(mathml_has_italic_mapping("x"));
  EXPECT_TRUE(mathml_has_italic_mapping("\u2202"));
  EXPECT_FALSE(mathml_has_italic_mapping("xy"));
  EXPECT_FALSE(mathml_has_italic_mapping("1"));
  EXPECT_EQ(mathml_two_char_operator("||"), U'\u0331');
  EXPECT_FALSE(mathml_two_char_operator("|"));
}

}  // namespace
}  // namespace morvel
