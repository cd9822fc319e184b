#pragma once
// Runs case files of records. A line "@ Record" names the reader that the following
// cases go through; a case is one line of input (a line ending in a backslash continues
// on the next, joined by a line feed), then a line "=> " with the compact text the
// record is written back as, or "!! " with the exact error (and its position, where
// the reader reads text). '#' lines are comments.
#include <gtest/gtest.h>

#include <expected>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "support/json/json.hpp"

namespace pelora::json::test {

using ReadBack = std::function<std::expected<std::string, Error>(std::string_view)>;

// Reads a T from a whole JSON text and writes it back compactly.
template <class T>
std::pair<const std::string, ReadBack> reader(std::string name) {
  return {std::move(name), [](std::string_view text) -> std::expected<std::string, Error> {
            auto v = from_text<T>(text);
            if (!v) return std::unexpected(v.error());
            return to_text(*v);
          }};
}

// Reads a T from the value the text parses to, as a command's argument is read, and
// writes it back compactly.
template <class T>
std::pair<const std::string, ReadBack> value_reader(std::string name) {
  return {std::move(name), [](std::string_view text) -> std::expected<std::string, Error> {
            auto parsed = parse(text);
            if (!parsed) return std::unexpected(parsed.error());
            auto v = from_value<T>(*parsed);
            if (!v) return std::unexpected(v.error());
            return to_text(*v);
          }};
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void run_case_file(const std::string& path, const std::map<std::string, ReadBack>& readers) {
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::string line, input, record;
  int cases = 0, first_line = 0;
  bool pending = false, continued = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!pending && (line.empty() || line[0] == '#')) continue;
    if (!pending && line.starts_with("@ ")) {
      record = line.substr(2);
      ASSERT_TRUE(readers.contains(record)) << path << ":" << n << ": no reader " << record;
      continue;
    }
    if (pending && !continued && (line.starts_with("=> ") || line.starts_with("!! "))) {
      SCOPED_TRACE(testing::Message() << path << ":" << first_line << " (" << record << "): " << input);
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
  EXPECT_FALSE(pending) << path << ": the last case has no expectation";
  EXPECT_GT(cases, 0) << path;
}

}  // namespace pelora::json::test
