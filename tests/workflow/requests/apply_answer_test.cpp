#include "workflow/requests/apply_answer.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/time_text.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;
using test::at;
namespace a = store::answers;

// Ceremony and burial in two rounds; the cemetery answers part by part and
// has a next candidate, the parish answers only jointly.
constexpr std::string_view kBlock = R"({
  "first_label": "Erster Termin", "second_label": "Zweiter Termin", "replan_label": "neu", "fixed": "fix",
  "no_common_date": "kein", "dates_step": "termine",
  "parts": [{"id": "f", "label": "Trauerfeier", "first": ["f1"], "second": ["f2"]},
            {"id": "b", "label": "Beisetzung", "first": ["b1"], "second": ["b2"]}],
  "parties": [
    {"id": "friedhof", "label": "Friedhof", "state": "fh", "confirmed": "fh.ok", "name": "fh.name", "places": [],
     "joint": "j", "partial": true, "covers": [{"part": "f"}, {"part": "b"}],
     "next_choice": {"when": [], "from": "fh.next", "into": "fh.place", "label": "Waldfriedhof", "then": "weiter"}},
    {"id": "pfarrei", "label": "Pfarrei", "state": "pf", "confirmed": "pf.ok", "name": "pf.name", "places": [],
     "joint": "j", "covers": [{"part": "f"}]}]
})";

const std::string kF1 = "2026-03-10T10:00:00+01:00";
const std::string kF2 = "2026-03-13T10:00:00+01:00";

struct Answers : ::testing::Test {
  RequestBlock block = *json::from_text<RequestBlock>(kBlock);
  domain::Schema schema;
  domain::FieldValues values{{"f1", FieldValue::date_time(at(kF1))},
                             {"f2", FieldValue::date_time(at(kF2))},
                             {"b1", FieldValue::date_time(at("2026-03-11T10:00:00+01:00"))},
                             {"b2", FieldValue::date_time(at("2026-03-12T10:00:00+01:00"))},
                             {"fh.name", FieldValue::text("Südfriedhof")},
                             {"fh.f.round", FieldValue::text("R-1")},
                             {"fh.b.round", FieldValue::text("R-1")}};
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&block, &schema, get, nullptr, std::nullopt};
  const RequestParty& friedhof = block.parties[0];
  ChangeMap changes;

  AnswerLine answer(store::RequestAnswer answer, const RequestParty* party = nullptr) {
    if (!party) party = &friedhof;
    const store::RequestChange change{party->id, "R-1", std::move(answer), {}, {}, "2026-03-01T09:00:00Z"};
    PartyChanges writer(ctx, *party);
    auto line = apply_to_party(ctx, *party, change, covered_parts_of(ctx, *party), at("2026-03-01T09:00:00Z"), writer);
    changes = std::move(writer).take();
    return line;
  }
  std::optional<FieldValue> changed(const std::string& key) const { return changes.at(key); }
};

TEST_F(Answers, AcceptingBothDatesOrOne) {
  EXPECT_EQ(answer(a::Accepted{{kF1, kF2}, {}, " Frau Roth ", ""}),
            "Friedhof, Südfriedhof: Zusage, beide Termine, Frau Roth");
  EXPECT_EQ(changed("fh.f.answer"), FieldValue::text("zusage"));
  EXPECT_EQ(changed("fh.b.accepted_second"), FieldValue::date_time(at("2026-03-12T10:00:00+01:00")));
  EXPECT_EQ(changed("fh.b.by"), FieldValue::text("Frau Roth"));
  EXPECT_EQ(changed("fh.b.by_ref"), std::nullopt);  // empty does not count
  EXPECT_EQ(changed("fh.b.asked_first"), FieldValue::date_time(at("2026-03-11T10:00:00+01:00")));

  // Only the second-round date: it goes into the first slot.
  EXPECT_EQ(answer(a::Accepted{{kF2}, {}, {}, {}}),
            "Friedhof, Südfriedhof: Zusage, nur Zweiter Termin (Fr 13.03.2026, 10:00)");
  EXPECT_EQ(changed("fh.f.accepted_first"), FieldValue::date_time(at(kF2)));
  EXPECT_EQ(changed("fh.f.accepted_second"), std::nullopt);

  // A date of neither round is accepted as an answer, without dates.
  EXPECT_EQ(answer(a::Accepted{{"2026-04-01T10:00:00+02:00"}, {}, {}, {}}),
            "Friedhof, Südfriedhof: Zusage, für Mi 01.04.2026, 10:00");
  EXPECT_EQ(changed("fh.f.answer"), FieldValue::text("zusage"));
  EXPECT_EQ(changed("fh.f.accepted_first"), std::nullopt);
  EXPECT_EQ(answer(a::Accepted{{"morgen"}, {}, {}, {}}).error(), "Dieser Termin lässt sich nicht lesen.");

  // Without a second round one matched date needs no words.
  values.erase("f2");
  values.erase("b2");
  EXPECT_EQ(answer(a::Accepted{{kF1}, {}, {}, {}}), "Friedhof, Südfriedhof: Zusage");
}

TEST_F(Answers, AcceptingOnePartLeavesTheOtherOpen) {
  values.emplace("fh.b.answer", FieldValue::text("absage"));
  EXPECT_EQ(answer(a::Accepted{{kF1}, "f", {}, {}}),
            "Friedhof, Südfriedhof: Teilzusage, nur Trauerfeier, nur Erster Termin (Di 10.03.2026, 10:00)");
  EXPECT_FALSE(changes.contains("fh.b.answer"));  // it has its answer
  values.erase("fh.b.answer");
  answer(a::Accepted{{kF1}, "f", {}, {}});
  EXPECT_EQ(changed("fh.b.answer"), FieldValue::text("teil_offen"));
  EXPECT_EQ(answer(a::Accepted{{kF1}, "x", {}, {}}).error(), "Dieser Teil steht in dieser Anfrage nicht an.");
  EXPECT_EQ(answer(a::Accepted{{kF1}, "f", {}, {}}, &block.parties[1]).error(),
            "Hier gibt es nur eine gemeinsame Zusage.");

  values.emplace("fh.b.answer", FieldValue::text("teil_offen"));
  EXPECT_EQ(answer(a::RestWithout{}), "Friedhof, Südfriedhof: Beisetzung ohne Friedhof");
  EXPECT_EQ(changed("fh.b.answer"), FieldValue::text("ohne"));
  EXPECT_FALSE(changes.contains("fh.f.answer"));
  values.erase("fh.b.answer");
  EXPECT_EQ(answer(a::RestWithout{}).error(), "Es liegt keine Teilzusage vor.");
}

TEST_F(Answers, AskingAgainKeepsWhatIsStillAccepted) {
  values.emplace("fh.f.accepted_first", FieldValue::date_time(at(kF1)));
  values.emplace("fh.f.answer", FieldValue::text("zusage"));
  values.emplace("fh.b.accepted_first", FieldValue::date_time(at("2026-03-20T10:00:00+01:00")));  // a date gone
  values.emplace("fh.b.answer", FieldValue::text("zusage"));
  EXPECT_EQ(answer(a::Sent{"R-1", {"a@fh.de", "b@fh.de"}, {{"b", "2026-03-11T10:00:00+01:00", {}}}, true}),
            "Friedhof, Südfriedhof: Anfrage an a@fh.de, b@fh.de, Kennung R-1: nicht sicher, ob sie angekommen ist, "
            "die bisherige Zusage entfällt");
  EXPECT_FALSE(changes.contains("fh.f.round"));  // the sent parts name only the burial
  EXPECT_EQ(changed("fh.b.answer"), std::nullopt);
  EXPECT_EQ(changed("fh.b.asked_second"), std::nullopt);
  EXPECT_EQ(changed("fh.b.asked_at"), FieldValue::date_time(at("2026-03-01T10:00:00+01:00")));

  EXPECT_EQ(answer(a::Asked{"R-2", {}}), "Friedhof, Südfriedhof: angefragt, die bisherige Zusage entfällt");
  EXPECT_EQ(changed("fh.f.accepted_first"), FieldValue::date_time(at(kF1)));
  EXPECT_FALSE(changes.contains("fh.f.answer"));  // kept as it is
  EXPECT_EQ(changed("fh.f.round"), FieldValue::text("R-2"));
  EXPECT_EQ(changed("fh.f.asked_ref"), FieldValue::text("Südfriedhof"));
  EXPECT_EQ(changed("fh.f.asked_basis"), FieldValue::text(""));
  EXPECT_EQ(answer(a::Asked{"", {}}).error(), "Die Anfrage hat keine Kennung.");
}

TEST_F(Answers, DeclinesCountersAndOtherAnswers) {
  values.emplace("fh.next", FieldValue::ref("wald"));
  values.emplace("fh.place", FieldValue::ref("sued"));
  EXPECT_EQ(answer(a::Declined{}), "Friedhof, Südfriedhof: Absage, Waldfriedhof rückt nach");
  EXPECT_EQ(changed("fh.place"), FieldValue::ref("wald"));
  EXPECT_EQ(changed("fh.next"), std::nullopt);
  EXPECT_EQ(changed("fh.name"), std::nullopt);
  EXPECT_EQ(changed("fh.b.answer"), FieldValue::text("absage"));
  EXPECT_EQ(answer(a::Declined{"b"}), "Friedhof, Südfriedhof: Absage, nur Beisetzung");  // one of two moves nothing
  EXPECT_FALSE(changes.contains("fh.place"));

  EXPECT_EQ(answer(a::Counter{"2026-03-14T09:00:00Z", "b", "Herr Ost", {}}),
            "Friedhof, Südfriedhof, nur Beisetzung: Gegenvorschlag Sa 14.03.2026, 10:00");
  EXPECT_EQ(changed("fh.b.counter_at"), FieldValue::date_time(at("2026-03-14T10:00:00+01:00")));
  EXPECT_EQ(answer(a::Counter{"bald", {}, {}, {}}).error(), "Dieser Termin lässt sich nicht lesen.");
  EXPECT_EQ(answer(a::CounterRejected{}), "Friedhof, Südfriedhof: Gegenvorschlag abgelehnt, der Termin bleibt");
  EXPECT_EQ(answer(a::Reopened{"f"}), "Friedhof, Südfriedhof: wieder offen, nur Trauerfeier");
  EXPECT_EQ(changed("fh.f.answer"), std::nullopt);
  EXPECT_EQ(answer(a::StaleChecked{}), "Friedhof, Südfriedhof: Antwort zum alten Termin geprüft");
  EXPECT_EQ(changes, (ChangeMap{{"fh.stale", std::nullopt}}));
  EXPECT_EQ(answer(a::Unclear{}), "Friedhof, Südfriedhof: Antwort, Inhalt nicht erkannt");
  values.erase("fh.name");
  EXPECT_EQ(answer(a::Unclear{}), "Friedhof: Antwort, Inhalt nicht erkannt");
}

TEST_F(Answers, APhonedConfirmationIsAnAcceptanceWithItsNote) {
  EXPECT_EQ(answer(a::Phoned{{kF1, kF2}, "Frau Roth", " 2026-03-05 ", "Herr Lind", "Halle B"}),
            "Friedhof, Südfriedhof: Zusage, beide Termine, Frau Roth, telefonisch bestätigt am 05.03.2026, "
            "Berater: Herr Lind. Hinweis: Halle B");
  EXPECT_EQ(changed("fh.f.by"), FieldValue::text("Frau Roth"));
  EXPECT_EQ(answer(a::Phoned{{kF1}, "Frau Roth", "5.3.2026", "Herr Lind", "Halle B"}).error(),
            "Bitte das Datum des Gesprächs eintragen.");
  EXPECT_EQ(answer(a::Phoned{{kF1}, "Frau Roth", "2026-03-05", "Herr Lind", " "}).error(),
            "Bitte Datum, Berater, Gesprächspartner, Termin und Hinweis eintragen.");
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace pelora::workflow::requests
