#include "typeset/utils/pico.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace morvel {
namespace {

TEST(PicoStr, InlineForms) {
  EXPECT_EQ(PicoStr::intern("abc").value(), (1ull << 63) | 3137);
  EXPECT_EQ(PicoStr::intern("").value(), 1ull << 63);
  EXPECT_EQ(PicoStr::intern("").resolve().as_str(), "");
  EXPECT_TRUE(PicoStr::intern("abcdefghijkl").is_inline());
  EXPECT_FALSE(PicoStr::intern("abcdefghijklm").is_inline());
  for (std::string_view text : {"a", "heading", "par-1234", "x4-y", "zzzzzzzzzzzz"}) {
    PicoStr p = PicoStr::intern(text);
    EXPECT_TRUE(p.is_inline()) << text;
    EXPECT_EQ(p.resolve().as_str(), text);
  }
}

TEST(PicoStr, TablesAndDynamicNames) {
  EXPECT_EQ(PicoStr::intern("accept-charset").value(), 1u);
  EXPECT_EQ(PicoStr::intern("h5").value(), 39u);
  EXPECT_EQ(PicoStr::intern("writingsuggestions").value(), 65u);
  EXPECT_EQ(PicoStr::from_raw(39).resolve().as_str(), "h5");
  EXPECT_EQ(PicoStr::constant("h6").value(), 40u);
  EXPECT_EQ(PicoStr::constant("abc"), PicoStr::intern("abc"));
  // Dynamic ids start at 66 and are shared between threads.
  std::vector<std::uint64_t> ids(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < ids.size(); ++i)
    threads.emplace_back([&, i] { ids[i] = PicoStr::intern(i % 2 ? "Abc" : "a_b").value(); });
  for (auto& t : threads) t.join();
  for (std::size_t i = 2; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i % 2]);
  EXPECT_GE(ids[0], 66u);
  EXPECT_GE(ids[1], 66u);
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_EQ(PicoStr::from_raw(ids[1]).resolve().as_str(), "Abc");
  EXPECT_EQ(PicoStr::intern("Abc").resolve(), PicoStr::intern("Abc").resolve());
  EXPECT_EQ(PicoStr::from_raw(0).resolve().as_str(), "");
}

TEST(PicoStrDeathTest, ConstantRejectsOtherNames) {
  EXPECT_DEATH(PicoStr::constant("Abc"), "can only auto-intern the chars 'a'-'z', '1'-'4', and '-'");
  EXPECT_DEATH(PicoStr::constant("abcdefghijklmn"), "the maximum auto-internible string length is 12");
}

}  // namespace
}  // namespace morvel
