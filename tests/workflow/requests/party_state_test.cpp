#include "workflow/requests/party_state.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/time_text.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;

using test::at;

// One part (the burial) in two rounds, and a cemetery asked for it whose
// keys live under "anfrage.fh" (its id is "friedhof").
constexpr std::string_view kBlock = R"({
  "first_label": "1.", "second_label": "2.", "replan_label": "neu", "fixed": "fix",
  "no_common_date": "kein", "dates_step": "termine",
  "parts": [{"id": "b", "label": "Beisetzung", "first": ["b1"], "second": ["b2"]},
            {"id": "f", "label": "Feier", "first": ["f1"]}],
  "parties": [{"id": "friedhof", "label": "Friedhof", "state": "anfrage.fh", "confirmed": "fh.ok",
               "name": "fh.name", "places": ["fh.place"], "voids_on": ["v1", "v2", "v3"], "joint": "j",
               "covers": [{"part": "b"}, {"part": "f"}]}]
})";

struct PartyState : ::testing::Test {
  RequestBlock block = *json::from_text<RequestBlock>(kBlock);
  domain::Schema schema;
  domain::FieldValues values{{"b1", FieldValue::date_time(at("2026-03-11T10:00:00+01:00"))},
                             {"b2", FieldValue::date_time(at("2026-03-12T10:00:00+01:00"))},
                             {"f1", FieldValue::date_time(at("2026-03-10T10:00:00+01:00"))}};
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&block, &schema, get, nullptr, std::nullopt};
  const RequestParty& party = block.parties[0];

  PartyRequestState burial() { return party_state(ctx, party, covered_parts_of(ctx, party).at(0)); }
  void set(std::string key, FieldValue v) { values.insert_or_assign(std::move(key), std::move(v)); }
};

TEST_F(PartyState, AcceptedDatesCountForTheRoundOfTheSameInstant) {
  set("friedhof.b.accepted_first", FieldValue::date_time(at("2026-03-11T09:00:00Z")));  // under the id: ignored
  set("anfrage.fh.b.accepted_first", FieldValue::date({2026, 3, 11}));                  // a date is no date-time
  EXPECT_TRUE(burial().accepted.empty());
  set("anfrage.fh.b.accepted_second", FieldValue::date_time(at("2026-03-12T09:00:00Z")));
  PartyRequestState s = burial();
  EXPECT_EQ(s.accepted, std::vector<time::OffsetDateTime>{at("2026-03-12T10:00:00+01:00")});
  EXPECT_EQ(s.accepted_in_round, (std::array<bool, 2>{false, true}));
  set("anfrage.fh.b.answer", FieldValue::text("Zusage"));
  EXPECT_EQ(burial().answer, "Zusage");
  EXPECT_NE(burial().answer, kZusage);
  set("anfrage.fh.b.answer", FieldValue::text(""));
  EXPECT_FALSE(burial().answer.has_value());
}

TEST_F(PartyState, ConfirmedElsewhereOnlyWithoutAnyRequestActivity) {
  set("fh.ok", FieldValue::boolean(false));  // any value counts
  PartyRequestState s = burial();
  EXPECT_TRUE(s.confirmed_elsewhere);
  EXPECT_EQ(s.accepted_in_round, (std::array<bool, 2>{true, false}));
  EXPECT_FALSE(party_state(ctx.with_focus("b"), party, covered_parts_of(ctx, party).at(0)).confirmed_elsewhere);
  set("anfrage.fh.f.asked_ref", FieldValue::text("Nordfriedhof"));  // activity on another cover
  EXPECT_FALSE(burial().confirmed_elsewhere);
}

TEST_F(PartyState, AskedAtAnotherReferenceOrBasisIsStale) {
  set("anfrage.fh.b.asked_ref", FieldValue::text("Nordfriedhof"));
  EXPECT_TRUE(burial().stale);  // no current reference
  set("fh.name", FieldValue::text("Nordfriedhof"));
  set("anfrage.fh.b.asked_basis", FieldValue::text("||"));
  EXPECT_FALSE(burial().stale);
  set("v2", FieldValue::text("x"));
  EXPECT_EQ(voids_basis(ctx, party), "|x|");
  EXPECT_TRUE(burial().stale);
  set("anfrage.fh.b.asked_basis", FieldValue::text("|x|"));
  set("fh.place", FieldValue::ref("Südfriedhof"));  // the place wins over the name
  EXPECT_EQ(party_reference(ctx, party), "Südfriedhof");
  set("anfrage.fh.b.accepted_first", FieldValue::date_time(at("2026-03-11T09:00:00Z")));
  EXPECT_TRUE(burial().stale);
  EXPECT_EQ(burial().accepted_in_round, (std::array<bool, 2>{false, false}));
}

TEST_F(PartyState, ReadersOfMarksAndAnswers) {
  EXPECT_TRUE(round_missing(party, ctx));
  set("anfrage.fh.b.round", FieldValue::text("R-1"));
  set("anfrage.fh.f.round", FieldValue::boolean(true));
  EXPECT_FALSE(round_missing(party, ctx));
  set("anfrage.fh.f.by", FieldValue::text("Frau Roth"));
  EXPECT_EQ(party_by(ctx, party), "Frau Roth");
  EXPECT_FALSE(party_by_ref(ctx, party).has_value());
  EXPECT_EQ(party_by_taken_key(block, "anfrage.fh.taken"), &party);
  EXPECT_EQ(party_by_taken_key(block, "friedhof.taken"), nullptr);
  set("anfrage.fh.stale", FieldValue::text("neu"));
  EXPECT_EQ(party_stale_mark(ctx, party), "neu");
  EXPECT_FALSE(party_was_asked(ctx, party));
  set("anfrage.fh.b.asked_at", FieldValue::date_time(at("2026-03-01T09:00:00Z")));
  EXPECT_TRUE(party_was_asked(ctx, party));

  set("anfrage.fh.b.answer", FieldValue::text("absage"));
  EXPECT_FALSE(declined_here_agreed_elsewhere(ctx, party, "b"));
  set("anfrage.fh.f.answer", FieldValue::text("zusage"));
  EXPECT_TRUE(declined_here_agreed_elsewhere(ctx, party, "b"));
  EXPECT_FALSE(declined_here_agreed_elsewhere(ctx, party, "f"));
}

}  // namespace
}  // namespace pelora::workflow::requests
