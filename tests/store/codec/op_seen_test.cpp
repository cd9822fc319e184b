// The record of what the acting person saw.
#include <gtest/gtest.h>

#include "store/codec/op_seen_json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

TEST(OpSeenJson, ReaderAndWriter) {
  test::run_text_cases("op_seen_read.txt", read_op_seen, write_op_seen);
}

TEST(OpSeenJson, RoundTrip) {
  OpSeen seen;
  seen.fields["verstorbener.name"] = domain::FieldValue::text("Erika");
  seen.fields["Bestattungsart"] = std::nullopt;
  seen.step = StepSeen{StepState::failed, 3};
  seen.note = NoteSeen{std::nullopt};
  const std::string text = write_op_seen(seen);
  EXPECT_EQ(
      text,
      R"({"fields":{"Bestattungsart":null,"verstorbener.name":{"type":"text","value":"Erika"}},"step":{"state":"failed","reopen_count":3},"note":{"text":null}})");
  auto back = read_op_seen(text);
  ASSERT_TRUE(back.has_value()) << back.error().to_string();
  EXPECT_EQ(*back, seen);
}

}  // namespace
}  // namespace pelora::store
