#include "domain/cremation/chain_rules.hpp"

#include <gtest/gtest.h>

#include "domain/json/json_fields.hpp"

namespace pelora::domain {
namespace {

TripWeek week_with(std::initializer_list<int> days) {
  TripWeek w;
  for (int d : days) w[static_cast<std::size_t>(d)] = {"09:00"};
  return w;
}

TEST(ChainRules, Build) {
  CremationChainSettings s{1, "14:00", 3};
  CrematoriumRules c;
  c.cremation_offset_workdays = 2;
  auto r = chain_rules(s, week_with({0, 2, 5}), c, true);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->delivery_weekdays, (std::vector<std::uint8_t>{0, 2}));
  EXPECT_EQ(r->urn_weekdays, r->delivery_weekdays);
  EXPECT_EQ(r->coroner_time, time::TimeOfDay(14, 0));
  EXPECT_EQ(r->registry_workdays, 3u);
  EXPECT_EQ(r->cremation_offset_workdays, 2u);

  struct Case {
    std::optional<std::uint8_t> weekday;
    std::optional<std::string> time;
    bool with_coroner;
    bool ok;
  } cases[] = {
      {4, "14:00", true, true},    {5, "14:00", true, false},      {1, "9:00", true, false},
      {1, "14:00:00", true, false}, {1, "24:00", true, false},     {std::nullopt, std::nullopt, false, true},
      {std::nullopt, "14:00", true, false},
  };
  for (const auto& k : cases) {
    CremationChainSettings ks{k.weekday, k.time, 3};
    EXPECT_EQ(chain_rules(ks, week_with({0}), c, k.with_coroner).has_value(), k.ok);
  }
  CrematoriumRules without_offset;
  EXPECT_FALSE(chain_rules(s, week_with({0}), without_offset, false));
  EXPECT_FALSE(chain_rules(CremationChainSettings{}, week_with({0}), c, false));

  // No trip times from Monday to Friday.
  EXPECT_FALSE(chain_rules(s, week_with({5, 6}), c, false));
  c.delivery_any_workday = true;
  EXPECT_EQ(chain_rules(s, week_with({5, 6}), c, false)->delivery_weekdays,
            (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
}

TEST(ChainRules, TextsAndErrors) {
  time::DateTime a{time::Date(2025, 3, 7), time::TimeOfDay(9, 30)};
  time::DateTime b{time::Date(2025, 3, 7), time::TimeOfDay(10, 0)};
  EXPECT_EQ(format_time_range(a, b), "2025-03-07T09:30|2025-03-07T10:00");
  EXPECT_EQ(format_time_range(a, time::DateTime{time::Date(10000, 1, 1), {}}), "2025-03-07T09:30|");
  EXPECT_EQ(parse_local_minute("2025-03-07T09:30"), a);
  for (const char* bad : {"2025-03-07T9:30", "2025-03-07 09:30", "2025-02-30T09:30", "2025-03-07T24:00",
                          "2025-03-07T09:30:00", ""})
    EXPECT_FALSE(parse_local_minute(bad)) << bad;

  using K = CremationChainError::Kind;
  EXPECT_EQ((CremationChainError{K::WrongTime, "coroner_time", "9:00"}.message()), "coroner_time: `9:00` is no time");
  EXPECT_EQ((CremationChainError{K::TooLarge, "registry_workdays", {}, 60}.message()), "registry_workdays: at most 60");
  EXPECT_EQ((CremationChainError{K::TooManyDocuments}.message()), "at most 20 documents");

  struct Case {
    CremationChainSettings s;
    std::optional<std::string> message;
  } settings[] = {
      {{4, "10:00", 5, "08:00", 90, "v1"}, std::nullopt},
      {{5}, "no weekday `5`"},
      {{1, "10 Uhr"}, "coroner_time: `10 Uhr` is no time"},
      {{std::nullopt, std::nullopt, 61}, "registry_workdays: at most 60"},
      {{std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0}, "the round trip takes at least a minute"},
  };
  for (const auto& c : settings) {
    auto e = check_chain_settings(c.s);
    EXPECT_EQ(e ? std::optional(e->message()) : std::nullopt, c.message);
  }
  using W = CremationDocumentWay;
  struct DocCase {
    std::vector<CremationDocument> docs;
    std::optional<std::string> message;
  } docs[] = {
      {{{"Sterbeurkunde", W::Mail, CremationDeadline{3}}, {"Totenschein", W::Paper}}, std::nullopt},
      {{{" ", W::Mail}}, "a document without a name"},
      {{{"Sterbeurkunde", W::Mail}, {"sterbeurkunde", W::Paper}}, "the document `sterbeurkunde` twice"},
      {{{"Totenschein", W::Paper, CremationDeadline{1}}}, "the document `Totenschein` is on paper and has a deadline"},
      {std::vector<CremationDocument>(21, CremationDocument{"x"}), "at most 20 documents"},
  };
  for (const auto& c : docs) {
    CrematoriumRules r;
    r.documents = c.docs;
    auto e = check_crematorium_rules(r);
    EXPECT_EQ(e ? std::optional(e->message()) : std::nullopt, c.message);
  }
}

TEST(ChainRules, Json) {
  EXPECT_EQ(json::to_text(CrematoriumRules{}), "{}");
  EXPECT_TRUE(CrematoriumRules{}.is_empty());
  CrematoriumRules r;
  r.last_stop = true;
  EXPECT_FALSE(r.is_empty());
  EXPECT_EQ(json::to_text(r), R"({"last_stop":true})");
  r.documents = {{"Sterbeurkunde", CremationDocumentWay::Mail, CremationDeadline{3, true}},
                 {"Totenschein", CremationDocumentWay::Paper, std::nullopt}};
  r.cremation_offset_workdays = 2;
  EXPECT_EQ(json::to_text(r),
            R"({"documents":[{"name":"Sterbeurkunde","way":"mail","deadline":{"days":3,"workdays":true}},)"
            R"({"name":"Totenschein","way":"paper"}],"cremation_offset_workdays":2,"last_stop":true})");
  EXPECT_EQ(*json::from_text<CrematoriumRules>(json::to_text(r)), r);

  EXPECT_EQ(*json::from_text<CremationDeadline>(R"({"days":3})"), (CremationDeadline{3, false}));
  EXPECT_EQ(*json::from_text<CremationDeadline>(R"([3])"), (CremationDeadline{3, false}));
  EXPECT_EQ(*json::from_text<CremationDeadline>(R"([3, true])"), (CremationDeadline{3, true}));
  EXPECT_FALSE(json::from_text<CremationDeadline>(R"([3, 1])"));
  auto doc = json::from_text<CremationDocument>(R"({"name":"Urkunde","deadline":null})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->way, CremationDocumentWay::Mail);
  EXPECT_FALSE(doc->deadline);

  CremationChainSettings s{2, "10:00", 3, std::nullopt, 90};
  EXPECT_EQ(json::to_text(s), R"({"coroner_weekday":2,"coroner_time":"10:00","registry_workdays":3,"round_trip_minutes":90})");
  EXPECT_EQ(*json::from_text<CremationChainSettings>(json::to_text(s)), s);
  EXPECT_EQ(json::to_text(CremationChainSettings{}), "{}");
}

}  // namespace
}  // namespace pelora::domain
