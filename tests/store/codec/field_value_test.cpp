// Case field values in their one stored text form.
#include <gtest/gtest.h>

#include "domain/cases/field_value_json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

using domain::FieldValue;

TEST(FieldValueJson, ReaderAndCanonicalWriter) {
  test::run_text_cases("field_value_read.txt", domain::read_field_value, domain::write_field_value);
}

TEST(FieldValueJson, EveryKindRoundTrips) {
  const time::OffsetDateTime at{{{2024, 5, 1}, {8, 30, 0, 250000000}}, time::UtcOffset::hm(2)};
  domain::ListRow row{"r1", {{"b", FieldValue::boolean(false)}, {"a", FieldValue::date_time(at)}}};
  const std::vector<std::pair<FieldValue, std::string>> rows = {
      {FieldValue::text("Müller"), R"({"type":"text","value":"Müller"})"},
      {FieldValue::date({2024, 2, 29}), R"({"type":"date","value":"2024-02-29"})"},
      {FieldValue::date_time(at), R"({"type":"date_time","value":"2024-05-01T08:30:00.25+02:00"})"},
      {FieldValue::ref("kuehlplatz-3"), R"({"type":"ref","value":"kuehlplatz-3"})"},
      {FieldValue::boolean(true), R"({"type":"bool","value":true})"},
      {FieldValue::unknown(), R"({"type":"unknown"})"},
      {FieldValue::none(), R"({"type":"none"})"},
      {FieldValue::list({row}),
       R"({"type":"list","value":[{"id":"r1","values":{"a":{"type":"date_time","value":"2024-05-01T08:30:00.25+02:00"},"b":{"type":"bool","value":false}}}]})"},
  };
  for (const auto& [value, text] : rows) {
    EXPECT_EQ(domain::write_field_value(value), text);
    auto back = domain::read_field_value(text);
    ASSERT_TRUE(back.has_value()) << back.error().to_string();
    EXPECT_EQ(*back, value) << text;
  }
  // Equality of date-times is by instant; the offset read is kept as well.
  auto back = domain::read_field_value(rows[2].second);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(time::identical(*back->as_date_time(), at));
}

TEST(FieldValueJson, ValueMapsAndTheLenientReader) {
  const std::string text = R"({"b":{"type":"text","value":"x"},"a":{"type":"bool","value":true},"a":{"type":"none"}})";
  auto strict = domain::read_field_values(text);
  ASSERT_TRUE(strict.has_value()) << strict.error().to_string();
  EXPECT_EQ(domain::write_field_values(*strict), R"({"a":{"type":"none"},"b":{"type":"text","value":"x"}})");

  // A member that does not read is left out; the others stay.
  auto lenient =
      domain::read_field_values_lenient(R"({"a":{"type":"bool","value":1},"b":{"type":"text","value":"x"}})");
  ASSERT_TRUE(lenient.has_value());
  EXPECT_EQ(domain::write_field_values(*lenient), R"({"b":{"type":"text","value":"x"}})");
  EXPECT_FALSE(domain::read_field_values(R"({"a":{"type":"bool","value":1}})").has_value());
  EXPECT_FALSE(domain::read_field_values_lenient("[]").has_value());
}

TEST(FieldValueJson, DateTimesWithoutTextFormAreNotWritable) {
  const time::OffsetDateTime far{{{10000, 1, 1}, {}}, time::UtcOffset::utc()};
  const time::OffsetDateTime odd{{{2024, 1, 1}, {}}, *time::UtcOffset::from_seconds(3600 + 30)};
  EXPECT_TRUE(domain::writable(FieldValue::text("x")));
  EXPECT_FALSE(domain::writable(FieldValue::date_time(far)));
  EXPECT_FALSE(domain::writable(FieldValue::date_time(odd)));
  EXPECT_FALSE(domain::writable(FieldValue::list({{"r", {{"a", FieldValue::date_time(far)}}}})));
}

}  // namespace
}  // namespace pelora::store
