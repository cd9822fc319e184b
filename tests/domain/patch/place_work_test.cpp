#include "domain/patch/place_work.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

TEST(PlaceWorkTest, WhoDoesTheWork) {
  std::vector<PlaceWorkAssignment> a = {{"graben", WhoFriedhof{}}, {"schmuck", PlaceWorkWho::place("p1")}};
  EXPECT_EQ(who_does_work(a, "graben"), "friedhof");
  EXPECT_EQ(who_does_work(a, "schmuck"), "ort");
  EXPECT_EQ(who_does_work(a, "tragen"), "bestatter");
  EXPECT_EQ(who_does_work(a, "blumen-ans-grab"), std::nullopt);
  auto selected = select_works(a, {{"schmuck", "Grabschmuck"}});
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0].second.label, "Grabschmuck");
}

TEST(PlaceWorkTest, GraveKinds) {
  EXPECT_TRUE(grave_allows_cross(std::nullopt, "urnengrab"));
  EXPECT_FALSE(grave_allows_cross(std::vector<GraveKind>{}, "anonym"));
  std::vector<GraveKind> kinds = {{"wahlgrab", "Wahlgrab", {}, {}, true, true, {}},
                                  {"reihe", "Reihengrab", {}, {}, true, false, {}}};
  EXPECT_FALSE(grave_allows_cross(kinds, "wahlgrab"));
  EXPECT_TRUE(grave_allows_cross(kinds, "reihe"));
  EXPECT_FALSE(grave_allows_cross(kinds, "urnengrab"));
  EXPECT_TRUE(grave_is_anonymous(kinds, "wahlgrab"));
  EXPECT_FALSE(grave_is_anonymous(std::nullopt, "wahlgrab"));
}

TEST(PlaceWorkTest, AttachmentRows) {
  EXPECT_EQ(attachment_rows({}), std::nullopt);
  auto v = attachment_rows({{"a1", "foto"}});
  ASSERT_TRUE(v && v->as_list());
  EXPECT_EQ(v->as_list()->at(0).values.at("art"), FieldValue::text("foto"));
}

TEST(PlaceWorkTest, MailAddresses) {
  using Result = std::variant<std::vector<std::string>, std::string>;
  std::string eleven;
  for (int i = 0; i < 11; ++i) eleven += "a" + std::to_string(i) + "@b.de;";
  struct Case {
    std::string text;
    Result expected;
  };
  const Case cases[] = {
      {" ; , ", std::string()},
      {"a@b.de, c@d.de", std::vector<std::string>{"a@b.de", "c@d.de"}},
      {eleven, std::string("a10@b.de")},
      {"a@b.de; kein", std::string("kein")},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_addresses(c.text), c.expected) << c.text;
  EXPECT_FALSE(looks_like_email("a.b@c"));
  EXPECT_FALSE(looks_like_email("@b.de"));
  EXPECT_FALSE(looks_like_email("a @b.de"));
  EXPECT_TRUE(looks_like_email("a@b.de"));
}

}  // namespace
}  // namespace pelora::domain
