#include "store/cases/request_answers.hpp"

#include <gtest/gtest.h>

namespace pelora::store {
namespace {

TEST(RequestAnswers, RequestLabelsAndEntries) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(all_not_requested({}));
  EXPECT_TRUE(all_not_requested({"Friedhof: Noch nicht angefragt", "Keine Anfrage nötig"}));
  EXPECT_FALSE(all_not_requested({"Offen"}));
  EXPECT_FALSE(all_not_requested({"Noch nicht angefragt", "angefragt"}));
  EXPECT_EQ(other_entries({"a", "b", "a"}, std::string("a")), V{"b"});
  EXPECT_EQ(other_entries({"a", "b"}, std::nullopt), (V{"a", "b"}));
  EXPECT_EQ(no_request_block_error().message(), "Dieser Ablauf kennt keine Anfrage mit Zusage.");
}

}  // namespace
}  // namespace pelora::store
