#pragma once
// One table row per stored text: the record it is read as, the text, and
// the text written back (or "error: " and the start of the reader's message).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "support/json/json.hpp"

namespace pelora::store::testing_support {

using RoundTrip = std::function<std::string(std::string_view)>;

template <class T>
std::string round_trip(std::string_view text) {
  auto read = json::from_text<T>(text);
  if (!read) return "error: " + read.error().message;
  return json::to_text(*read);
}

struct Case {
  const char* record;
  RoundTrip run;
  const char* text;
  const char* expected;
};

inline void expect_case(const Case& c) {
  const std::string got = c.run(c.text);
  const std::string expected = c.expected;
  if (expected.starts_with("error: "))
    EXPECT_TRUE(got.starts_with(expected)) << c.record << " " << c.text << " gave " << got;
  else
    EXPECT_EQ(got, expected) << c.record << " " << c.text;
}

inline std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.record) + "_" + std::to_string(info.index);
}

}  // namespace pelora::store::testing_support
