#include "workflow/requests/record_answer.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/time_text.hpp"
#include "workflow/requests/party_state.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;
using store::AnswerSource;
using test::at;
namespace a = store::answers;

constexpr std::string_view kBlock = R"({
  "first_label": "Erster Termin", "second_label": "Zweiter Termin", "replan_label": "neu", "fixed": "fix",
  "no_common_date": "kein", "dates_step": "termine",
  "parts": [{"id": "b", "label": "Beisetzung", "first": ["b1"], "second": ["b2"]}],
  "parties": [
    {"id": "friedhof", "label": "Friedhof", "state": "fh", "confirmed": "fh.ok", "name": "fh.name", "places": [],
     "joint": "j", "covers": [{"part": "b"}], "phone_label": "Telefon",
     "next_choice": {"when": [], "from": "fh.next", "into": "fh.place", "label": "Waldfriedhof", "then": "weiter"}},
    {"id": "pfarrei", "label": "Pfarrei", "state": "pf", "confirmed": "pf.ok", "name": "pf.name", "places": [],
     "joint": "j", "covers": [{"part": "b"}]}]
})";

const std::string kB1 = "2026-03-11T10:00:00+01:00";

struct Recording : ::testing::Test {
  RequestBlock block = *json::from_text<RequestBlock>(kBlock);
  domain::Schema schema = [this] {
    std::vector<domain::FieldDecl> fields;
    for (const std::string& key : party_state_keys(block.parties[0]))
      if (key != "fh.unclear") fields.push_back({.key = key});
    for (const char* key : {"fh.place", "fh.next", "fh.name"}) fields.push_back({.key = key});
    return domain::Schema(fields);  // the unclear mark is left undeclared
  }();
  domain::FieldValues values{{"b1", FieldValue::date_time(at(kB1))},
                             {"fh.b.round", FieldValue::text("R-1")},
                             {"fh.b.asked_first", FieldValue::date_time(at(kB1))},
                             {"fh.b.asked_at", FieldValue::date_time(at("2026-03-01T09:00:00Z"))}};
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&block, &schema, get, nullptr, std::nullopt};

  std::expected<AnswerOutcome, std::string> record(store::RequestAnswer answer, AnswerSource source,
                                                   std::optional<std::string> round = "R-1",
                                                   std::optional<std::string> reason = "Anruf",
                                                   std::string party = "friedhof") {
    return apply_answer(ctx, {std::move(party), std::move(round), std::move(answer), source, std::move(reason),
                              "2026-03-02T09:00:00Z"});
  }
};

TEST_F(Recording, TheKindMustFitHowTheAnswerArrived) {
  struct Case {
    store::RequestAnswer answer;
    AnswerSource source;
    std::optional<std::string> reason;
    std::string party;
    std::string message;
  };
  const Case cases[] = {
      {a::Declined{}, AnswerSource::hand, "  ", "friedhof", "Bitte eine Begründung angeben."},
      {a::Sent{"R-1", {}, {}, false}, AnswerSource::hand, std::nullopt, "friedhof", "Bitte eine Begründung angeben."},
      {a::Sent{"R-1", {}, {}, false}, AnswerSource::hand, "x", "friedhof", "Das sagt nur der Versand der Anfrage."},
      {a::Sent{"R-1", {}, {}, false}, AnswerSource::mail, {}, "friedhof", "Das sagt nur der Versand der Anfrage."},
      {a::Declined{}, AnswerSource::sent, {}, "friedhof", "Das sagt nur der Versand der Anfrage."},
      {a::Unclear{}, AnswerSource::hand, "x", "friedhof", "Das sagt nur eine erkannte E-Mail."},
      {a::Unclear{}, AnswerSource::sent, {}, "friedhof", "Das sagt nur eine erkannte E-Mail."},
      {a::Phoned{{kB1}, "a", "2026-03-05", "b", "c"},
       AnswerSource::hand,
       {},
       "pfarrei",
       "Hier gibt es keinen telefonischen Vermerk."},
      {a::Declined{}, AnswerSource::mail, {}, "krematorium", "Diese Anfrage gibt es in diesem Ablauf nicht."},
      {a::Accepted{{}, {}, {}, {}}, AnswerSource::mail, {}, "friedhof", "Für welchen Termin gilt die Zusage?"},
  };
  for (const Case& c : cases) {
    auto r = record(c.answer, c.source, "R-1", c.reason, c.party);
    ASSERT_FALSE(r.has_value()) << c.message;
    EXPECT_EQ(r.error(), c.message);
  }
  EXPECT_EQ(apply_answer(ctx, {"friedhof", "R-1", a::Declined{}, AnswerSource::mail, {}, "gestern"}).error(),
            "Dieser Zeitpunkt lässt sich nicht lesen.");
  values.erase("b1");
  EXPECT_EQ(record(a::Declined{}, AnswerSource::mail).error(), "Für diese Anfrage steht noch kein Termin fest.");
}

TEST_F(Recording, ACurrentAnswerIsAppliedWithItsMarks) {
  values.emplace("fh.next", FieldValue::ref("wald"));
  values.emplace("fh.stale", FieldValue::text("alt"));
  auto r = record(a::Declined{}, AnswerSource::mail);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(r->line, "Friedhof: Absage, Waldfriedhof rückt nach (aus E-Mail)");
  EXPECT_FALSE(r->stale);
  EXPECT_EQ(r->moved, (std::pair<std::string, std::string>("fh.place", "fh.name")));
  EXPECT_EQ(r->changes.at("fh.b.answer"), FieldValue::text("absage"));
  EXPECT_EQ(r->changes.at("fh.stale"), std::nullopt);
  EXPECT_FALSE(r->changes.contains("fh.unclear"));  // not declared

  auto accepted = record(a::Accepted{{kB1}, {}, {}, {}}, AnswerSource::hand);
  ASSERT_TRUE(accepted.has_value()) << accepted.error();
  EXPECT_EQ(accepted->line, "Friedhof: Zusage");
  EXPECT_EQ(accepted->changes.at("fh.b.accepted_first"), FieldValue::date_time(at(kB1)));
}

TEST_F(Recording, AnAnswerToAnOldRoundOrDateIsOnlyMarked) {
  auto old_round = record(a::Declined{}, AnswerSource::mail, "R-0");
  ASSERT_TRUE(old_round.has_value()) << old_round.error();
  EXPECT_TRUE(old_round->stale);
  EXPECT_EQ(old_round->line, "Antwort zu einem alten Termin: Friedhof: Absage (aus E-Mail)");
  EXPECT_EQ(old_round->changes, (ChangeMap{{"fh.stale", FieldValue::text(old_round->line)}}));
  EXPECT_FALSE(old_round->moved.has_value());

  EXPECT_TRUE(record(a::Unclear{}, AnswerSource::mail, "R-0")->stale);
  EXPECT_EQ(record(a::Unclear{}, AnswerSource::mail).error(), "Diese Antwort muss eine Person lesen.");

  // A date that matches no round, or one the party was never asked for.
  EXPECT_TRUE(record(a::Accepted{{"2026-03-20T10:00:00+01:00"}, {}, {}, {}}, AnswerSource::mail)->stale);
  values.erase("fh.b.asked_first");
  EXPECT_TRUE(record(a::Accepted{{kB1}, {}, {}, {}}, AnswerSource::mail)->stale);
  // Without a quoted round an answer is stale once every part has a round.
  EXPECT_TRUE(record(a::Declined{}, AnswerSource::mail, std::nullopt)->stale);
  EXPECT_FALSE(record(a::Asked{"R-2", {}}, AnswerSource::hand, std::nullopt)->stale);
}

}  // namespace
}  // namespace pelora::workflow::requests
