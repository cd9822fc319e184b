#pragma once
// Reads the case files of the codec tests: one line of input, then a line
// "=> " with the text the value is written back as, "!! " with the exact
// error, or "!~ " with the start of the error. '#' lines are comments.
#include <fstream>
#include <string>
#include <vector>

namespace pelora::store::test {

struct TextCase {
  int line = 0;
  std::string input;
  char expect = 0;  // '=' written back, '!' exact error, '~' error prefix
  std::string expected;
};

inline std::vector<TextCase> load_text_cases(const std::string& path) {
  std::vector<TextCase> out;
  std::ifstream in(path);
  std::string line;
  TextCase pending;
  bool have_input = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    if (have_input && line.size() >= 3 &&
        (line.starts_with("=> ") || line.starts_with("!! ") || line.starts_with("!~ "))) {
      pending.expect = line[1] == '>' ? '=' : line[1];
      pending.expected = line.substr(3);
      out.push_back(pending);
      have_input = false;
      continue;
    }
    pending = TextCase{n, line, 0, {}};
    have_input = true;
  }
  return out;
}

}  // namespace pelora::store::test

#include <gtest/gtest.h>

namespace pelora::store::test {

// Runs every case of a case file through a reader and, for the accepted
// ones, the writer.
template <class Read, class Write>
void run_text_cases(const std::string& file, Read read, Write write) {
  const auto cases = load_text_cases(std::string(CODEC_TEST_DATA) + "/" + file);
  ASSERT_FALSE(cases.empty()) << file;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << file << ":" << c.line << ": " << c.input);
    auto got = read(c.input);
    if (c.expect == '=') {
      if (got.has_value())
        EXPECT_EQ(write(*got), c.expected);
      else
        ADD_FAILURE() << "refused: " << got.error().to_string();
      continue;
    }
    if (got.has_value()) {
      ADD_FAILURE() << "accepted: " << write(*got);
      continue;
    }
    const std::string message = got.error().to_string();
    if (c.expect == '!')
      EXPECT_EQ(message, c.expected);
    else
      EXPECT_TRUE(message.starts_with(c.expected)) << message;
  }
}

}  // namespace pelora::store::test
