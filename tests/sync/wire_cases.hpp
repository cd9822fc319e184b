#pragma once
// Runs the case files of the wire records. A line "@ Record" names the record
// that the following cases read; a case is one line of input (a line ending
// in a backslash continues on the next, joined by a line feed), then a line
// "=> " with the compact text the record is written back as, or "!! " with
// the exact error and its position. '#' lines are comments.
#include <gtest/gtest.h>

#include <expected>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "support/json/json.hpp"

namespace pelora::sync::test {

using ReadBack = std::function<std::expected<std::string, json::Error>(std::string_view)>;

// Reads a T from a whole text and writes it back compactly.
template <class T>
std::pair<const std::string, ReadBack> reader(std::string name) {
  return {std::move(name), [](std::string_view text) -> std::expected<std::string, json::Error> {
            auto v = json::from_text<T>(text);
            if (!v) return std::unexpected(v.error());
            return json::to_text(*v);
          }};
}

inline std::string data_path(const std::string& file) {
  return std::string(SYNC_TEST_DATA) + "/" + file;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void run_wire_cases(const std::string& file, const std::map<std::string, ReadBack>& readers) {
  std::ifstream in(data_path(file));
  ASSERT_TRUE(in) << file;
  std::string line, input, record;
  int cases = 0, first_line = 0;
  bool pending = false, continued = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!pending && (line.empty() || line[0] == '#')) continue;
    if (!pending && line.starts_with("@ ")) {
      record = line.substr(2);
      ASSERT_TRUE(readers.contains(record)) << file << ":" << n << ": no reader " << record;
      continue;
    }
    if (pending && !continued && (line.starts_with("=> ") || line.starts_with("!! "))) {
      SCOPED_TRACE(testing::Message() << file << ":" << first_line << " (" << record << "): " << input);
      const auto got = readers.at(record)(input);
      const std::string expected = line.substr(3);
      if (line[0] == '=') {
        if (got)
          EXPECT_EQ(*got, expected);
        else
          ADD_FAILURE() << "refused: " << got.error().to_string();
      } else if (got) {
        ADD_FAILURE() << "accepted: " << *got;
      } else {
        EXPECT_EQ(got.error().to_string(), expected);
      }
      ++cases;
      pending = false;
      input.clear();
      continue;
    }
    if (!pending) first_line = n;
    pending = true;
    continued = line.ends_with('\\');
    if (continued) {
      input += line.substr(0, line.size() - 1);
      input += '\n';
    } else {
      input += line;
    }
  }
  EXPECT_FALSE(pending) << file << ": the last case has no expectation";
  EXPECT_GT(cases, 0) << file;
}

}  // namespace pelora::sync::test
