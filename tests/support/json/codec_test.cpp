#include "support/json/codec.hpp"

#include <gtest/gtest.h>

#include "support/json/json.hpp"

namespace pelora::json::test {

// A record with an embedded internally tagged part, as replies that carry
// their own id beside the keys of a result.
struct Accepted {
  std::string version;
};
const Record& json_record(Type<Accepted>) {
  static constexpr Field fields[] = {field<&Accepted::version>("version")};
  static constexpr Record r{"OpResult::Accepted", fields, true};
  return r;
}
struct Refused {};
struct OpResult : std::variant<Accepted, Refused> {
  using variant::variant;
};
const Tagged& json_tagged(Type<OpResult>) {
  static constexpr std::string_view words[] = {"accepted", "refused"};
  static constexpr std::string_view names[] = {"Accepted", "Refused"};
  static constexpr auto vs = variants<OpResult>(words);
  static constexpr Tagged t{"OpResult", Tagging::internal, "status", {}, words, vs, nullptr, names};
  return t;
}
struct OpReply {
  std::string op_id;
  OpResult result;
};
const Record& json_record(Type<OpReply>) {
  static constexpr Field fields[] = {field<&OpReply::op_id>("op_id"), flatten<&OpReply::result>()};
  static constexpr Record r{"OpReply", fields};
  return r;
}

namespace {

TEST(CodecTest, FixedLengthArraysPairsAndSets) {
  using Size = std::array<double, 2>;
  EXPECT_EQ((*from_text<Size>("[210, 297.5]")), (Size{210, 297.5}));
  struct Case {
    std::string text, error;
  } cases[] = {
      {"[1]", "invalid length 1, expected an array of length 2 at line 1 column 3"},
      {"[1,2,3]", "trailing characters at line 1 column 6"},
      {"{}", "invalid type: map, expected an array of length 2 at line 1 column 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(from_text<Size>(c.text).error().to_string(), c.error) << c.text;
  EXPECT_EQ(from_value<Size>(*parse("[1,2,3]")).error().message, "invalid length 3, expected fewer elements in array");

  using Pair = std::pair<std::string, std::int64_t>;
  EXPECT_EQ(*from_text<Pair>(R"(["a",-1])"), (Pair{"a", -1}));
  EXPECT_EQ(from_text<Pair>(R"(["a"])").error().message, "invalid length 1, expected a tuple of size 2");
  EXPECT_EQ(to_text(Pair{"a", 2}), R"(["a",2])");

  auto set = from_text<std::set<std::string>>(R"(["b","a","b"])");
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(to_text(*set), R"(["a","b"])");
}

TEST(CodecTest, EmbeddedPartTakesTheOtherKeys) {
  auto r = from_text<OpReply>(R"({"status":"accepted","op_id":"o-1","version":"v2","x":1})");
  ASSERT_TRUE(r.has_value()) << r.error().to_string();
  EXPECT_EQ(r->op_id, "o-1");
  EXPECT_EQ(std::get<Accepted>(r->result).version, "v2");
  EXPECT_EQ(to_text(*r), R"({"op_id":"o-1","status":"accepted","version":"v2"})");
  EXPECT_EQ(to_text(OpReply{"o-2", Refused{}}), R"({"op_id":"o-2","status":"refused"})");

  struct Case {
    std::string text, error;
  } cases[] = {
      {R"({"op_id":"o","status":"accepted"})", "missing field `version` at line 1 column 33"},
      {R"({"status":"refused"})", "missing field `op_id` at line 1 column 20"},
      {R"({"op_id":"o","op_id":"p","status":"refused"})", "duplicate field `op_id` at line 1 column 20"},
      {R"(["o","refused"])", "invalid type: sequence, expected struct OpReply at line 1 column 0"},
      {R"({"op_id":"o","status":"refused"} )", ""},
  };
  for (const auto& c : cases) {
    auto v = from_text<OpReply>(c.text);
    if (c.error.empty())
      EXPECT_TRUE(v.has_value()) << c.text;
    else
      EXPECT_EQ(v.error().to_string(), c.error) << c.text;
  }
  auto from_tree = from_value<OpReply>(*parse(R"({"op_id":"o","status":"accepted","version":"v"})"));
  ASSERT_TRUE(from_tree.has_value()) << from_tree.error().to_string();
  EXPECT_EQ(from_value<OpReply>(*parse(R"(["o"])")).error().message, "invalid type: sequence, expected struct OpReply");
}

TEST(CodecTest, UnitVariantMessagesUseTheVariantNames) {
  EXPECT_EQ(from_text<OpResult>(R"(["refused",1])").error().message,
            "invalid length 1, expected 0 elements in sequence");
  EXPECT_EQ(from_text<OpResult>(R"("refused")").error().message,
            "invalid type: string \"refused\", expected internally tagged enum OpResult");
}

TEST(CodecTest, RepeatedKeysMergeInInputOrder) {
  auto v = parse_buffered(R"({"b":1,"a":2,"b":3,"c":4,"a":5})");
  ASSERT_TRUE(v.has_value());
  Value::merge_repeated_keys(v->as_object());
  EXPECT_EQ(to_text(*v), R"({"b":3,"a":5,"c":4})");
}

TEST(CodecTest, MessageTemplates) {
  const std::string_view one[] = {"email"};
  const std::string_view three[] = {"hard", "soft", "trigger", "deadline"};
  struct Case {
    std::string got, want;
  } cases[] = {
      {msg::missing_field("id"), "missing field `id`"},
      {msg::duplicate_field("right"), "duplicate field `right`"},
      {msg::unknown_field("Label"), "unknown field `Label`"},
      {msg::invalid_type("floating point `1.0`", "i32"), "invalid type: floating point `1.0`, expected i32"},
      {msg::invalid_value(msg::found_signed(-1), "u32"), "invalid value: integer `-1`, expected u32"},
      {msg::invalid_length(8, msg::with_elements(msg::struct_expected("X"), 10)),
       "invalid length 8, expected struct X with 10 elements"},
      {msg::invalid_length(0, msg::with_elements(msg::struct_expected("BoundValue::Missing", true), 1)),
       "invalid length 0, expected struct variant BoundValue::Missing with 1 element"},
      {msg::invalid_length(3, msg::elements_in_sequence(2)), "invalid length 3, expected 2 elements in sequence"},
      {msg::invalid_length(2, msg::elements_in_sequence(1)), "invalid length 2, expected 1 element in sequence"},
      {msg::unknown_variant("sms", one, 1), "unknown variant `sms`, expected `email`"},
      {msg::unknown_variant("Idee", three, 2), "unknown variant `Idee`, expected `hard` or `soft`"},
      {msg::unknown_variant("Deadline", three, 4),
       "unknown variant `Deadline`, expected one of `hard`, `soft`, `trigger`, `deadline`"},
      {msg::unknown_variant("x", nullptr, 0), "unknown variant `x`, there are no variants"},
      {msg::untagged_no_match("Condition"), "data did not match any variant of untagged enum Condition"},
      {msg::found_float(1e300), "floating point `1e300`"},
      {msg::found_string("a\"b\\c\td\x01"), R"(string "a\"b\\c\td\u{1}")"},
      {Error{"expected `:`", 1, 12}.to_string(), "expected `:` at line 1 column 12"},
      {Error{"missing field `id`", 0, 0}.to_string(), "missing field `id`"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace pelora::json::test
