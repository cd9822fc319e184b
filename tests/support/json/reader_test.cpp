#include "support/json/reader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/json/value.hpp"

namespace pelora::json {
namespace {

struct SyntaxCase {
  std::string text;
  std::string error;  // empty: parses
};

class SyntaxErrors : public ::testing::TestWithParam<SyntaxCase> {};

TEST_P(SyntaxErrors, PlacesTheMessage) {
  const SyntaxCase& c = GetParam();
  auto v = parse(c.text);
  if (c.error.empty()) {
    EXPECT_TRUE(v.has_value()) << v.error().to_string();
  } else {
    ASSERT_FALSE(v.has_value()) << c.text;
    EXPECT_EQ(v.error().to_string(), c.error) << c.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Text, SyntaxErrors,
    ::testing::Values(
        SyntaxCase{"", "EOF while parsing a value at line 1 column 0"},
        SyntaxCase{"  \n", "EOF while parsing a value at line 2 column 0"},
        SyntaxCase{"[1,]", "trailing comma at line 1 column 4"},
        SyntaxCase{"{\"a\":1,}", "trailing comma at line 1 column 8"},
        SyntaxCase{"[\"a\" \"b\"]", "expected `,` or `]` at line 1 column 6"},
        SyntaxCase{"[\"a\"", "EOF while parsing a list at line 1 column 4"},
        SyntaxCase{"[\"a\",", "EOF while parsing a value at line 1 column 5"},
        SyntaxCase{"{\"a\" 1}", "expected `:` at line 1 column 6"},
        SyntaxCase{"{1:2}", "key must be a string at line 1 column 2"},
        SyntaxCase{"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        SyntaxCase{"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
        SyntaxCase{"{\"a\"", "EOF while parsing an object at line 1 column 4"},
        SyntaxCase{"{\"a\":1,", "EOF while parsing a value at line 1 column 7"},
        SyntaxCase{"{\"Grüße\" 1}", "expected `:` at line 1 column 12"},
        SyntaxCase{"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        SyntaxCase{"{} x", "trailing characters at line 1 column 4"}, SyntaxCase{"{}\n \n", ""},
        SyntaxCase{"tru", "EOF while parsing a value at line 1 column 3"},
        SyntaxCase{"trux", "expected ident at line 1 column 4"},
        SyntaxCase{"nul", "EOF while parsing a value at line 1 column 3"},
        SyntaxCase{"01", "invalid number at line 1 column 2"}, SyntaxCase{"1.", "invalid number at line 1 column 2"},
        SyntaxCase{"1.x", "invalid number at line 1 column 3"}, SyntaxCase{"-x", "invalid number at line 1 column 2"},
        SyntaxCase{"-", "invalid number at line 1 column 1"}, SyntaxCase{"1e", "invalid number at line 1 column 2"},
        SyntaxCase{"[1e+]", "invalid number at line 1 column 5"}, SyntaxCase{"0e999", ""}, SyntaxCase{"-0.0e-999", ""},
        SyntaxCase{"1e400", "number out of range at line 1 column 5"}, SyntaxCase{"1e-400", ""},
        SyntaxCase{"\"a\\x\"", "invalid escape at line 1 column 4"},
        SyntaxCase{"\"a\x01\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        SyntaxCase{"\"ab", "EOF while parsing a string at line 1 column 3"},
        SyntaxCase{"\"\xC3\x28\"", "invalid unicode code point at line 1 column 2"},
        SyntaxCase{"\"\\ud800x\"", "unexpected end of hex escape at line 1 column 8"},
        SyntaxCase{"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
        SyntaxCase{"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
        SyntaxCase{"\"\\ud83d\\ude00\"", ""}, SyntaxCase{"\"\\u00zz\"", "invalid escape at line 1 column 6"},
        SyntaxCase{"[1,\n  2,\n  x]", "expected value at line 3 column 3"},
        SyntaxCase{"[1,\r\n]", "trailing comma at line 2 column 1"},
        SyntaxCase{"@", "expected value at line 1 column 1"},
        SyntaxCase{"\"abcdefghij\x01\"",
                   "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 12"},
        SyntaxCase{"\"abcdefghijklmnop\\q\"", "invalid escape at line 1 column 19"},
        SyntaxCase{"\"abcdefghijklmn\xff\"", "invalid unicode code point at line 1 column 16"},
        SyntaxCase{"\"abcdefghijklmnopqrstuvwxyz", "EOF while parsing a string at line 1 column 27"}));

TEST(TextReaderTest, NestingBudgetAllows127Levels) {
  const std::string ok = std::string(127, '[') + std::string(127, ']');
  EXPECT_TRUE(parse(ok).has_value());
  const std::string deep = std::string(128, '[') + std::string(128, ']');
  auto v = parse(deep);
  ASSERT_FALSE(v.has_value());
  EXPECT_EQ(v.error().to_string(), "recursion limit exceeded at line 1 column 128");
}

TEST(TextReaderTest, SkippingTakesNoDepthButChecksSyntax) {
  const std::string deep = std::string(300, '[') + "{\"a\":[1,2,{}]}" + std::string(300, ']');
  TextReader ok(deep);
  EXPECT_TRUE(ok.skip() && ok.finish());

  struct Case {
    std::string text, error;
  } cases[] = {
      {"[[1,]]", "expected value at line 1 column 5"},
      {"{\"a\":{\"b\":1,}}", "key must be a string at line 1 column 13"},
      {"[{\"a\" 1}]", "expected `:` at line 1 column 7"},
      {"[1 2]", "expected `,` or `]` at line 1 column 4"},
      {"{\"a\":1 2}", "expected `,` or `}` at line 1 column 8"},
      {"[[[", "EOF while parsing a value at line 1 column 3"},
      {"[1", "EOF while parsing a list at line 1 column 2"},
      {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
  };
  for (const auto& c : cases) {
    TextReader r(c.text);
    EXPECT_FALSE(r.skip()) << c.text;
    EXPECT_EQ(r.error().to_string(), c.error) << c.text;
  }
}

TEST(TextReaderTest, NumbersAreClassed) {
  struct Case {
    std::string text;
    Value::Kind kind;
  } cases[] = {
      {"0", Value::Kind::unsigned_int},
      {"18446744073709551615", Value::Kind::unsigned_int},
      {"18446744073709551616", Value::Kind::floating},
      {"-1", Value::Kind::signed_int},
      {"-9223372036854775808", Value::Kind::signed_int},
      {"-9223372036854775809", Value::Kind::floating},
      {"-0", Value::Kind::floating},
      {"1.0", Value::Kind::floating},
      {"1e3", Value::Kind::floating},
  };
  for (const auto& c : cases) {
    auto v = parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(v->kind(), c.kind) << c.text;
  }
  EXPECT_EQ(parse("-9223372036854775808")->as_signed(), INT64_MIN);
  EXPECT_EQ(parse("18446744073709551615")->as_unsigned(), UINT64_MAX);
}

TEST(TextReaderTest, StringsDecodeEscapes) {
  auto v = parse(R"(["a\"\\\/\b\f\n\r\t", "\u0069d", "\ud83d\ude00", "Grüße", "a long text \"with\" quotes"])");
  ASSERT_TRUE(v.has_value());
  const Array& a = v->as_array();
  EXPECT_EQ(a[0].as_string(), "a\"\\/\b\f\n\r\t");
  EXPECT_EQ(a[1].as_string(), "id");
  EXPECT_EQ(a[2].as_string(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(a[3].as_string(), "Grüße");
  EXPECT_EQ(a[4].as_string(), "a long text \"with\" quotes");
}

}  // namespace
}  // namespace pelora::json
