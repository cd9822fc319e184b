#include "workflow/requests/party_status.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/time_text.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;
using test::at;
namespace s = status;

constexpr std::string_view kBlock = R"({
  "first_label": "Erster Termin", "second_label": "Zweiter Termin", "replan_label": "neu", "fixed": "fix",
  "no_common_date": "kein", "dates_step": "termine",
  "parts": [{"id": "f", "label": "Trauerfeier", "first": ["f1"], "second": ["f2"]},
            {"id": "b", "label": "Beisetzung", "first": ["b1"], "second": ["b2"]},
            {"id": "u", "label": "Urne", "first": ["u1"]}],
  "parties": [
    {"id": "friedhof", "label": "Friedhof", "state": "fh", "confirmed": "fh.ok", "name": "fh.name", "places": [],
     "joint": "Alles", "covers": [{"part": "f"}, {"part": "b"}, {"part": "u", "idle": [{"when": [], "text": "Keine Urne"}]}],
     "next_choice": {"when": [{"field": "wahl", "one_of": [true]}], "from": "n", "into": "i", "label": "Waldfriedhof", "then": "w"}},
    {"id": "pfarrei", "label": "Pfarrei", "state": "pf", "confirmed": "pf.ok", "name": "pf.name", "places": [],
     "joint": "Feier", "covers": [{"part": "f"}]}]
})";

const std::string kF1 = "2026-03-10T10:00:00+01:00";
const std::string kF2 = "2026-03-13T10:00:00+01:00";

struct Status : ::testing::Test {
  RequestBlock block = *json::from_text<RequestBlock>(kBlock);
  domain::Schema schema;
  domain::FieldValues values{{"f1", FieldValue::date_time(at(kF1))}, {"f2", FieldValue::date_time(at(kF2))}};
  std::set<std::string, std::less<>> calendars;
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&block, &schema, get, &calendars, std::nullopt};
  const RequestParty& friedhof = block.parties[0];
  const RequestParty& pfarrei = block.parties[1];

  void set(const std::string& key, FieldValue v) { values.insert_or_assign(key, std::move(v)); }
  void set_date(const std::string& key, const std::string& text) { set(key, FieldValue::date_time(at(text))); }
  PartyStatus feier() {
    const auto covered = covered_parts_of(ctx, pfarrei).at(0);
    return party_status(ctx, pfarrei, covered, party_acceptance(ctx, pfarrei), no_common_date(ctx));
  }
};

TEST_F(Status, FromTheStateOfThePart) {
  EXPECT_EQ(feier(), PartyStatus(s::NotAsked{}));
  set_date("pf.f.asked_at", "2026-03-01T09:00:00Z");
  set_date("pf.f.asked_first", kF1);
  EXPECT_EQ(feier(), PartyStatus(s::NewRoundNeeded{}));  // the second date was not asked
  set_date("pf.f.asked_second", kF2);
  EXPECT_EQ(feier(), PartyStatus(s::Asked{at("2026-03-01T09:00:00Z")}));
  values.erase("f2");
  EXPECT_EQ(feier(), PartyStatus(s::CorrectionDue{}));  // an asked date that is gone
  set_date("f2", "2026-03-14T10:00:00+01:00");
  EXPECT_EQ(feier(), PartyStatus(s::NewRoundNeeded{}));
  set_date("f1", "2026-03-09T10:00:00+01:00");
  EXPECT_EQ(feier(), PartyStatus(s::DateChanged{}));  // asked for neither current date
  set("pf.f.answer", FieldValue::text("absage"));
  EXPECT_EQ(feier(), PartyStatus(s::DateChanged{}));  // a decline of old dates
  set_date("f1", kF1);
  EXPECT_EQ(feier(), PartyStatus(s::Declined{}));
  set("pf.f.answer", FieldValue::text("gegenvorschlag"));  // without a date: as if no answer
  EXPECT_EQ(feier(), PartyStatus(s::NewRoundNeeded{}));
  set_date("pf.f.counter_at", "2026-03-15T10:00:00+01:00");
  EXPECT_EQ(feier(), PartyStatus(s::CounterProposal{at("2026-03-15T09:00:00Z")}));
  set("pf.f.answer", FieldValue::text("zusage"));
  set_date("pf.f.accepted_first", kF1);
  EXPECT_EQ(feier(), PartyStatus(s::NewRoundNeeded{true, false}));  // the second date is new
  set_date("f2", kF2);
  EXPECT_EQ(feier(), PartyStatus(s::Accepted{true, false, false}));
  set_date("fix", kF1);
  EXPECT_EQ(feier(), PartyStatus(s::Accepted{true, false, true}));
}

TEST_F(Status, StaleOwnCalendarAndWithout) {
  set_date("pf.f.accepted_first", kF1);
  set("pf.f.answer", FieldValue::text("zusage"));
  EXPECT_EQ(feier(), PartyStatus(s::Accepted{true, false, false}));  // accepted, never asked
  set("pf.f.asked_ref", FieldValue::text("St. Paul"));               // asked elsewhere than now
  EXPECT_EQ(feier(), PartyStatus(s::Changed{}));
  set("pf.f.answer", FieldValue::text("ohne"));
  EXPECT_EQ(feier(), PartyStatus(s::Without{}));
  calendars.insert("pfarrei");
  EXPECT_EQ(feier(), PartyStatus(s::Reserved{false}));
  set_date("fix", kF2);
  EXPECT_EQ(feier(), PartyStatus(s::Reserved{true}));
  EXPECT_TRUE(parts_to_request(ctx, pfarrei, true).empty());

  const auto covered = covered_parts_of(ctx, friedhof).at(0);
  set("fh.f.answer", FieldValue::text("absage"));
  set("fh.f.asked_ref", FieldValue::text("Nord"));
  EXPECT_EQ(party_status(ctx, friedhof, covered, {}, false),
            PartyStatus(s::Changed{}));  // its next choice is undecided
  set("wahl", FieldValue::boolean(true));
  EXPECT_EQ(party_status(ctx, friedhof, covered, {}, false), PartyStatus(s::DeclinedNextOpen{}));
  EXPECT_EQ(status_text(s::DeclinedNextOpen{}, friedhof), "Abgesagt, Waldfriedhof noch nicht angefragt");
  EXPECT_EQ(status_text(s::DeclinedNextOpen{}, pfarrei), "Abgesagt, Neue Wahl noch nicht angefragt");
}

TEST_F(Status, AcceptanceAcrossPartiesAndNoCommonDate) {
  set("fh.ok", FieldValue::boolean(true));  // confirmed without being asked: the first round
  EXPECT_EQ(party_acceptance(ctx, friedhof), (Acceptance{true, false}));
  EXPECT_FALSE(no_common_date(ctx));
  set("pf.f.answer", FieldValue::text("zusage"));
  set_date("pf.f.accepted_first", kF2);
  EXPECT_EQ(party_acceptance(ctx, pfarrei), (Acceptance{false, true}));
  EXPECT_TRUE(no_common_date(ctx));
  EXPECT_EQ(feier(), PartyStatus(s::NoCommonDate{false, true}));
  set_date("pf.f.accepted_second", kF1);
  EXPECT_FALSE(no_common_date(ctx));
}

TEST_F(Status, RowsAndPartsToRequest) {
  set_date("b1", "2026-03-11T10:00:00+01:00");
  // Two parts not asked fold into one joint row; the urn has no date and shows its idle line.
  EXPECT_EQ(party_rows(ctx, friedhof), (std::vector<PartyRow>{{"joint", "Alles", std::nullopt, s::NotAsked{}},
                                                              {"u", "Urne", std::nullopt, s::Idle{"Keine Urne"}}}));
  set("fh.b.round", FieldValue::text("R-1"));
  EXPECT_EQ(party_rows(ctx, friedhof).size(), 3u);
  EXPECT_EQ(parts_to_request(ctx, friedhof, false),
            (std::vector<RequestedPart>{{"f", "2026-03-10T10:00:00+01:00", "2026-03-13T10:00:00+01:00"},
                                        {"b", "2026-03-11T10:00:00+01:00", std::nullopt}}));
  set_date("pf.f.asked_first", kF1);
  set_date("pf.f.asked_second", kF2);
  set("pf.f.answer", FieldValue::text("absage"));
  EXPECT_FALSE(has_parts_to_request(ctx, pfarrei, false));  // a decline is asked again only on purpose
  EXPECT_TRUE(has_parts_to_request(ctx, pfarrei, true));
  values.erase("f2");
  EXPECT_EQ(would_request_with(ctx, pfarrei, "f1", "kein Datum"), std::nullopt);  // no date left to ask for
  EXPECT_EQ(would_request_with(ctx, pfarrei, "x", "y"), true);

  values.clear();
  EXPECT_EQ(party_rows(ctx, pfarrei), (std::vector<PartyRow>{{"joint", "Feier", std::nullopt, s::NoRequestNeeded{}}}));
  EXPECT_EQ(status_texts_by_party(ctx).at("pfarrei"), std::vector<std::string>{"Feier: Keine Anfrage nötig"});
  EXPECT_EQ(status_text(s::Accepted{true, true, true}, pfarrei), "Zugesagt, Termin fix");
  EXPECT_EQ(status_text(s::Reserved{false}, pfarrei), "Reserviert, Termin offen");
  EXPECT_EQ(status_text(s::Without{}, pfarrei), "Ohne Pfarrei");
}

}  // namespace
}  // namespace pelora::workflow::requests
