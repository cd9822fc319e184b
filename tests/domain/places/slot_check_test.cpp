#include "domain/places/slot_check.hpp"

#include <gtest/gtest.h>

namespace pelora::domain {
namespace {

// 2025-03-05 is a Wednesday, 2025-03-08 a Saturday, 2025-03-09 a Sunday, 2025-03-10 a Monday.
LocalTime wed(int h, int m) { return at(make_date(2025, 3, 5), h, m); }
LocalTime sat(int h, int m) { return at(make_date(2025, 3, 8), h, m); }
LocalTime sun(int h, int m) { return at(make_date(2025, 3, 9), h, m); }
LocalTime mon(int h, int m) { return at(make_date(2025, 3, 10), h, m); }

using L = SlotLevel;
using O = SlotOn;
const std::string kOther = " Bitte einen anderen Tag oder eine andere Uhrzeit wählen.";

struct SlotCheckTest : ::testing::Test {
  CemeteryRules rules;
  SlotContext place;
  SlotRequest request;

  void SetUp() override {
    rules.holidays = true;  // makes the rules worth checking
    place.cemetery = CemeteryRef{"Waldfriedhof", &rules, std::nullopt};
  }
  SlotCheck run() { return check_ceremony_slot(request, place); }
};

TEST_F(SlotCheckTest, CeremonyHours) {
  place.cemetery.reset();
  request.ceremony_at = wed(17, 0);
  EXPECT_TRUE(run().findings.empty());
  request.ceremony_at = wed(17, 1);
  EXPECT_EQ(run().findings,
            (std::vector<SlotFinding>{{"Feiern sind nur zwischen 09:00 und 17:00 Uhr buchbar.", O::Ceremony, L::Blocked}}));
  place.hall_name = "Kapelle";
  place.hall_rules.window = "17:00-09:00";  // no window: the house hours apply
  EXPECT_EQ(run().findings[0].text, "Feiern sind nur zwischen 09:00 und 17:00 Uhr buchbar.");
  place.hall_rules.window = "10:00-16:00";
  request.ceremony_at = wed(9, 30);
  EXPECT_EQ(run().findings[0].text, "Feiern in Kapelle sind nur zwischen 10:00 und 16:00 Uhr buchbar.");
}

TEST_F(SlotCheckTest, StandardTimesAndSaturday) {
  rules.ceremony_times[2] = {"10:00", "14:00"};
  request.ceremony_at = wed(12, 0);
  auto check = run();
  EXPECT_EQ(check.findings, (std::vector<SlotFinding>{{"Deutlich abweichend von den Standardzeiten (10:00, 14:00) – "
                                                       "bitte prüfen.",
                                                       O::Ceremony, L::Warning}}));
  EXPECT_EQ(check.ceremony_times, (std::vector<std::string>{"10:00", "14:00"}));

  rules.ceremony_times[2] = {"10:00"};
  request.ceremony_at = wed(10, 30);
  EXPECT_EQ(run().findings, (std::vector<SlotFinding>{{"Abweichend von der Standardzeit 10:00 – bitte beachten.",
                                                       O::Ceremony, L::Hint}}));
  request.ceremony_at = wed(11, 31);
  EXPECT_EQ(run().findings[0].text, "Deutlich abweichend von der Standardzeit 10:00 – bitte prüfen.");
  request.ceremony_at = wed(10, 0);
  EXPECT_TRUE(run().findings.empty());

  rules.ceremony_times[5] = {"10:00"};
  request.ceremony_at = sat(10, 0);
  EXPECT_EQ(run().findings, (std::vector<SlotFinding>{{"Samstag – bitte prüfen.", O::Ceremony, L::Warning}}));
}

TEST_F(SlotCheckTest, LatestBurial) {
  rules.urn_latest[5] = "13:00";
  rules.urn_late_until = "14:00";
  request.kind = BurialKind::Urn;
  request.mode = BurialMode::Later;
  request.burial_at = sat(13, 30);
  auto check = run();
  EXPECT_EQ(check.findings,
            (std::vector<SlotFinding>{{"Waldfriedhof: späte Urnenbeisetzung am 08.03. um 13:30 Uhr – nur nach "
                                       "Abklärung mit der Friedhofsverwaltung (regulär bis 13:00 Uhr).",
                                       O::Burial, L::Clearance}}));
  EXPECT_EQ(check.clearance, "Mit Friedhofsverwaltung abgeklärt");

  request.burial_at = sat(14, 30);
  EXPECT_EQ(run().findings, (std::vector<SlotFinding>{{"Waldfriedhof: letzte Urnenbeisetzung samstags um 14:00 Uhr." +
                                                           kOther,
                                                       O::Burial, L::Blocked}}));

  // Following the ceremony: the last ceremony start is named instead.
  request.mode = BurialMode::Following;
  request.burial_at.reset();
  request.ceremony_at = sat(14, 0);
  rules.urn_ceremony_minutes = 45;
  place.way_minutes = 15;
  check = run();
  EXPECT_EQ(check.burial_at, sat(15, 0));
  EXPECT_EQ(check.findings,
            (std::vector<SlotFinding>{
                {"Waldfriedhof: letzte Urnenfeier mit anschließender Beisetzung samstags um 13:00 Uhr. Alternativ: "
                 "Feier um 14:00 ohne anschließende Beisetzung (Beisetzung an anderem Tag).",
                 O::Burial, L::Blocked},
                {"Samstag – bitte prüfen.", O::Ceremony, L::Warning}}));

  // No latest time that weekday.
  request = {};
  request.kind = BurialKind::Urn;
  request.burial_at = sun(11, 0);
  rules.urn_latest = {};
  rules.urn_latest[0] = "15:00";
  EXPECT_EQ(run().findings,
            (std::vector<SlotFinding>{{"Waldfriedhof: sonntags keine Urnenbeisetzung." + kOther, O::Burial, L::Blocked}}));

  // A Saturday by arrangement replaces that finding.
  rules.saturday_by_arrangement = " Friedhofsamt ";
  request.burial_at = sat(11, 0);
  check = run();
  EXPECT_EQ(check.findings, (std::vector<SlotFinding>{{"Waldfriedhof: am 08.03. – samstags nur nach Absprache mit "
                                                       "Friedhofsamt.",
                                                       O::Burial, L::Clearance}}));
  EXPECT_EQ(check.clearance, "Abgesprochen mit Friedhofsamt");

  // Arrangement and late clearance: both labels joined.
  rules.urn_latest[5] = "10:00";
  rules.urn_late_until = "12:00";
  check = run();
  EXPECT_EQ(check.clearance, "Abgesprochen mit Friedhofsamt und mit Friedhofsverwaltung abgeklärt");
}

TEST_F(SlotCheckTest, UnspecifiedKindStillChecksClosedDaysAndEarliest) {
  rules.urn_latest[0] = "10:00";
  rules.capacity.urns = 0;
  rules.earliest_burial = "09:00";
  place.closed = "Betriebsferien";
  request.kind = BurialKind::Unspecified;
  request.burial_at = mon(8, 0);
  EXPECT_EQ(run().findings,
            (std::vector<SlotFinding>{
                {"Waldfriedhof: am 10.03. geschlossen (Betriebsferien)." + kOther, O::Burial, L::Blocked},
                {"Waldfriedhof: Beisetzung frühestens um 09:00 Uhr.", O::Burial, L::Blocked}}));
  // Without cemetery rules no burial finding at all.
  place.cemetery.reset();
  EXPECT_TRUE(run().findings.empty());
}

TEST_F(SlotCheckTest, Capacity) {
  request.kind = BurialKind::Urn;
  request.burial_at = mon(10, 0);
  auto urn = [](int h) { return BookedBurial{static_cast<std::uint8_t>(h), 0, BurialKind::Urn}; };
  auto coffin = [](int h) { return BookedBurial{static_cast<std::uint8_t>(h), 0, BurialKind::Coffin}; };
  auto open = [](int h) { return BookedBurial{static_cast<std::uint8_t>(h), 0, BurialKind::Unspecified}; };
  const std::string tail = ". Mit Friedhofsverwaltung abklären, ob doch möglich; sonst ";
  struct Case {
    BurialCapacity capacity;
    std::vector<BookedBurial> booked;
    std::optional<std::string> text;
  } cases[] = {
      {{2, std::nullopt, false}, {urn(8), urn(11)},
       "Waldfriedhof: am 10.03. vormittags schon 2 Urnenbeisetzungen" + tail + "nachmittags oder an einem anderen Tag."},
      {{2, std::nullopt, false}, {coffin(9)},
       "Waldfriedhof: am 10.03. vormittags schon 1 Erdbestattung" + tail + "nachmittags oder an einem anderen Tag."},
      {{2, std::nullopt, false}, {open(9), open(9)},
       "Waldfriedhof: am 10.03. vormittags schon 2 Beisetzungen" + tail + "nachmittags oder an einem anderen Tag."},
      {{2, std::nullopt, false}, {coffin(14)}, std::nullopt},
      {{0, std::nullopt, false}, {},
       "Waldfriedhof: am 10.03. vormittags schon 0 Urnenbeisetzungen" + tail + "nachmittags oder an einem anderen Tag."},
      {{2, std::nullopt, true}, {urn(9), open(10)},
       "Waldfriedhof: am 10.03. vormittags schon 2 Urnenbeisetzungen" + tail + "nachmittags oder an einem anderen Tag."},
      {{2, std::nullopt, true}, {coffin(9), urn(10)}, std::nullopt},
      {{}, {coffin(9)}, std::nullopt},
  };
  for (const auto& c : cases) {
    rules.capacity = c.capacity;
    place.burials = c.booked;
    auto check = run();
    if (c.text) {
      ASSERT_EQ(check.findings.size(), 1u) << *c.text;
      EXPECT_EQ(check.findings[0], (SlotFinding{*c.text, O::Burial, L::Clearance}));
      EXPECT_EQ(check.clearance, "Mit Friedhofsverwaltung abgeklärt");
    } else {
      EXPECT_TRUE(check.findings.empty());
    }
  }

  // Noon moved to 13:00: the afternoon starts later.
  rules.capacity = {std::nullopt, std::nullopt, false, "13:00"};
  request.burial_at = mon(15, 0);
  place.burials = {coffin(14)};
  place.cemetery->group = "Nord";
  EXPECT_EQ(run().findings[0].text, "Waldfriedhof: am 10.03. nachmittags schon 1 Erdbestattung in der Gruppe Nord" +
                                        tail + "vormittags oder an einem anderen Tag.");
  EXPECT_EQ(half_day_counts(rules, 15 * 60, {coffin(14), urn(13), open(16), urn(12)}),
            (std::pair<std::uint32_t, std::uint32_t>{2, 1}));
}

TEST_F(SlotCheckTest, LateAndCapacityClearanceLabelOnce) {
  rules.urn_latest[0] = "10:00";
  rules.urn_late_until = "12:00";
  rules.capacity.urns = 1;
  place.burials = {{9, 0, BurialKind::Urn}};
  request.kind = BurialKind::Urn;
  request.burial_at = mon(11, 0);
  auto check = run();
  EXPECT_EQ(check.findings.size(), 2u);
  EXPECT_EQ(check.clearance, "Mit Friedhofsverwaltung abgeklärt");
}

TEST_F(SlotCheckTest, HallAtBurialTimes) {
  place.hall_name = "Trauerhalle";
  place.hall_rules.cemetery_hours = true;
  rules.coffin_latest[2] = "15:00";
  rules.earliest_burial = "09:00";
  request.kind = BurialKind::Coffin;
  request.ceremony_at = wed(15, 30);
  EXPECT_EQ(run().findings, (std::vector<SlotFinding>{{"Trauerhalle: Feiern nur zu den Beisetzungszeiten (09:00 bis "
                                                       "15:00 Uhr).",
                                                       O::Ceremony, L::Blocked}}));
  request.ceremony_at = sat(10, 0);
  auto findings = run().findings;
  EXPECT_EQ(findings[0].text, "Trauerhalle: samstags keine Feier, nur zu den Beisetzungszeiten.");
  request.kind = BurialKind::Unspecified;
  EXPECT_EQ(run().findings.size(), 1u);  // only the Saturday warning
}

TEST_F(SlotCheckTest, FindingsSortedBySeverity) {
  rules.ceremony_times[5] = {"10:00"};
  rules.earliest_burial = "12:00";
  request.ceremony_at = sat(10, 30);
  request.burial_at = sat(11, 0);
  request.mode = BurialMode::Later;
  auto f = run().findings;
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].level, L::Blocked);
  EXPECT_EQ(f[1].level, L::Warning);
  EXPECT_EQ(f[2].level, L::Hint);
  EXPECT_EQ(slot_level_word(f[0].level), "blocked");
  EXPECT_EQ(slot_on_word(f[0].on), "burial");

  request.mode = BurialMode::Elsewhere;
  EXPECT_EQ(burial_time(request, place), std::nullopt);
  EXPECT_EQ(run().findings.size(), 2u);
}

TEST(SlotWords, FromCaseValues) {
  EXPECT_EQ(burial_kind_of("feuer"), BurialKind::Urn);
  EXPECT_EQ(burial_kind_of("erd"), BurialKind::Coffin);
  EXPECT_EQ(burial_kind_of("see"), BurialKind::Unspecified);
  EXPECT_EQ(burial_mode_of("anschluss"), BurialMode::Following);
  EXPECT_EQ(burial_mode_of("spaeter"), BurialMode::Later);
  EXPECT_EQ(burial_mode_of("offen"), BurialMode::Elsewhere);
  EXPECT_EQ(burial_mode_of(""), BurialMode::Unstated);
}

}  // namespace
}  // namespace pelora::domain
