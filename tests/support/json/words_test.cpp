#include "support/json/words.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::json::test {

enum class FeedbackKind { problem, idee };
const Words& json_words(Type<FeedbackKind>) {
  static constexpr auto words =
      word_table<FeedbackKind>({{FeedbackKind::idee, "idee"}, {FeedbackKind::problem, "problem"}});
  static constexpr Words w{"FeedbackKind", words};
  return w;
}
enum class Channel { email };
const Words& json_words(Type<Channel>) {
  static constexpr auto words = word_table<Channel>({{Channel::email, "email"}});
  static constexpr Words w{"Channel", words};
  return w;
}
enum class Nothing {};
const Words& json_words(Type<Nothing>) {
  static constexpr Words w{"Nothing", {}};
  return w;
}

namespace {

// The table is in value order whatever the order of the pairs; a value
// outside the enumeration's names is told apart from a named one, which is
// how a value without a word fails to compile.
static_assert(word_table<FeedbackKind>({{FeedbackKind::idee, "idee"}, {FeedbackKind::problem, "problem"}})[0] ==
              "problem");
static_assert(detail::names_an_enumerator<FeedbackKind::idee>());
static_assert(!detail::names_an_enumerator<static_cast<FeedbackKind>(2)>());

TEST(WordsTest, ReadsBothFormsFromText) {
  for (const char* text : {R"("idee")", R"({"idee": null})", R"({ "idee" : null })", R"("\u0069dee")"}) {
    auto k = from_text<FeedbackKind>(text);
    ASSERT_TRUE(k.has_value()) << text << ": " << k.error().to_string();
    EXPECT_EQ(*k, FeedbackKind::idee);
  }
  EXPECT_EQ(to_text(FeedbackKind::problem), R"("problem")");
}

TEST(WordsTest, TextErrors) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {R"("Idee")", "unknown variant `Idee`, expected `problem` or `idee` at line 1 column 6"},
      {R"("")", "unknown variant ``, expected `problem` or `idee` at line 1 column 2"},
      {R"({"idee": 0})", "invalid type: integer `0`, expected unit at line 1 column 10"},
      {R"({"idee": {}})", "invalid type: map, expected unit at line 1 column 9"},
      {R"({"idee": nul})", "expected ident at line 1 column 13"},
      {"{}", "expected value at line 1 column 2"},
      {R"({"idee"})", "expected `:` at line 1 column 8"},
      {R"({"idee": null, "problem": null})", "expected value at line 1 column 14"},
      {R"({1: null})", "key must be a string at line 1 column 2"},
      {R"({"idee": null)", "EOF while parsing an object at line 1 column 13"},
      {"null", "expected value at line 1 column 1"},
      {"3", "expected value at line 1 column 1"},
      {R"(["idee"])", "expected value at line 1 column 1"},
  };
  for (const auto& c : cases) {
    auto k = from_text<FeedbackKind>(c.text);
    ASSERT_FALSE(k.has_value()) << c.text;
    EXPECT_EQ(k.error().to_string(), c.error) << c.text;
  }
  EXPECT_EQ(from_text<Channel>(R"("sms")").error().message, "unknown variant `sms`, expected `email`");
  EXPECT_EQ(from_text<Nothing>(R"("x")").error().message, "unknown variant `x`, there are no variants");
  auto three = from_text<std::vector<FeedbackKind>>(R"(["x"])");
  EXPECT_EQ(three.error().message, "unknown variant `x`, expected `problem` or `idee`");
}

TEST(WordsTest, OptionalWordTakesNull) {
  auto k = from_text<std::optional<FeedbackKind>>("null");
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(*k, std::nullopt);
}

}  // namespace
}  // namespace pelora::json::test
