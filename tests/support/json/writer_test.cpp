#include "support/json/writer.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pelora::json {
namespace {

TEST(WriterTest, EscapesTexts) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "\"plain\""},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
      {"\x7f", "\"\x7f\""},
      {"Grüße €", "\"Grüße €\""},
  };
  for (const auto& c : cases) {
    std::string out;
    append_escaped(out, c.in);
    EXPECT_EQ(out, c.out);
  }
}

void sample(Writer& w) {
  w.begin_object();
  w.key("a");
  w.number(1);
  w.key("list");
  w.begin_array();
  w.string("x");
  w.number(-2);
  w.number(2.5);
  w.number(std::nan(""));
  w.begin_array();
  w.end_array();
  w.end_array();
  w.key("empty");
  w.begin_object();
  w.end_object();
  w.key("b");
  w.boolean(false);
  w.end_object();
}

TEST(WriterTest, CompactAndPrettyForms) {
  Writer compact;
  sample(compact);
  EXPECT_EQ(compact.buffer(), R"({"a":1,"list":["x",-2,2.5,null,[]],"empty":{},"b":false})");

  Writer pretty(Writer::Style::pretty);
  sample(pretty);
  EXPECT_EQ(pretty.buffer(),
            "{\n"
            "  \"a\": 1,\n"
            "  \"list\": [\n"
            "    \"x\",\n"
            "    -2,\n"
            "    2.5,\n"
            "    null,\n"
            "    []\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"b\": false\n"
            "}");
}

}  // namespace
}  // namespace pelora::json
