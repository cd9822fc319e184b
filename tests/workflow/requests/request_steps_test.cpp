#include "workflow/requests/request_steps.hpp"

#include <gtest/gtest.h>

#include "domain/cases/field_value.hpp"
#include "support/json/json.hpp"
#include "tests/workflow/time_text.hpp"
#include "workflow/requests/party_changes.hpp"

namespace pelora::workflow::requests {
namespace {

using domain::FieldValue;

using test::at;

// Ceremony and burial; the burial may go apart. The cemetery covers the
// burial (and the ceremony while a hall is wanted), the parish the ceremony.
constexpr std::string_view kBlock = R"({
  "first_label": "Erster Termin", "second_label": "Zweiter Termin", "replan_label": "neu", "fixed": "fix",
  "no_common_date": "kein", "dates_step": "termine",
  "parts": [
    {"id": "f", "label": "Feier", "first": ["f1"], "second": ["f2"],
     "first_lines": [{"when": [], "text": "Feier am {termin}"}], "second_lines": [{"when": [], "text": "oder Feier am {termin2}"}]},
    {"id": "b", "label": "Beisetzung", "first": ["b1"], "second": ["b2"],
     "first_lines": [{"when": [{"field": "art", "one_of": ["urne"]}], "text": "Urne am {termin}"},
                     {"when": [], "text": "Sarg am {termin}"}],
     "apart": {"when": [], "flag": "b.apart", "fixed": "b.fix"}}],
  "parties": [
    {"id": "friedhof", "label": "Friedhof", "state": "fh", "confirmed": "fh.ok", "name": "fh.name", "places": [],
     "joint": "j", "covers": [{"part": "b"}, {"part": "f", "when": [{"field": "halle", "one_of": [true]}]}],
     "mails": [{"when": [{"field": "art", "one_of": ["urne"]}], "template": "urne", "label": "Urne"},
               {"when": [], "template": "sarg", "label": "Sarg"}],
     "reselect": {"when": [{"field": "neu", "filled": true}], "text": "Neu wählen"},
     "next_choice": {"when": [], "from": "a", "into": "b", "label": "Weiter", "then": "Dann weiter"},
     "on_fix": {"to": "accepting", "parts": [{"part": "b", "taken": [{"when": [], "text": "Beisetzung steht"}], "left": [{"when": [], "text": "Beisetzung offen"}],
                           "elsewhere": [{"when": [], "text": "Beisetzung woanders"}]}]}},
    {"id": "pfarrei", "label": "Pfarrei", "state": "pf", "confirmed": "pf.ok", "name": "pf.name", "places": [],
     "joint": "j", "when": [{"field": "konfession", "filled": true}], "covers": [{"part": "f"}]}]
})";

RequestBlock read_block() {
  auto block = json::from_text<RequestBlock>(kBlock);
  EXPECT_TRUE(block.has_value()) << block.error().to_string();
  return block ? *block : RequestBlock{{}, {}, {}, {}, {}, {}, {}, {}, {}, {RequestParty{}, RequestParty{}}};
}

struct Steps : ::testing::Test {
  RequestBlock block = read_block();
  domain::Schema schema;
  domain::FieldValues values{{"f1", FieldValue::date_time(at("2026-03-10T10:00:00+01:00"))},
                             {"b1", FieldValue::date_time(at("2026-03-11T10:00:00+01:00"))},
                             {"b2", FieldValue::date_time(at("2026-03-12T10:00:00+01:00"))}};
  std::set<std::string, std::less<>> calendars;
  std::function<std::optional<FieldValue>(std::string_view)> get = [this](std::string_view key) {
    return domain::field_values::get(values, key);
  };
  RequestContext ctx{&block, &schema, get, &calendars, std::nullopt};
  const RequestParty& friedhof = block.parties[0];
  const RequestParty& pfarrei = block.parties[1];
  void set(std::string key, FieldValue v) { values.insert_or_assign(std::move(key), std::move(v)); }
};

TEST_F(Steps, MarksMailsAndNextSteps) {
  EXPECT_EQ(moved_key(friedhof), "fh.moved");
  EXPECT_EQ(counter_cleared_key(friedhof), "fh.counter_cleared");
  EXPECT_TRUE(is_mark_key(friedhof, "fh.dropped"));
  EXPECT_TRUE(is_mark_key(friedhof, corrected_key(friedhof)));
  EXPECT_FALSE(is_mark_key(friedhof, taken_key(friedhof)));
  EXPECT_FALSE(is_mark_key(friedhof, std::nullopt));
  EXPECT_EQ(first_mail(friedhof, ctx.view)->template_, "sarg");  // undecided does not hold
  set("art", FieldValue::text("urne"));
  EXPECT_EQ(first_mail(friedhof, ctx.view)->template_, "urne");
  EXPECT_EQ(next_step_text(friedhof, ctx.view), "Dann weiter");
  set("neu", FieldValue::text("ja"));
  EXPECT_EQ(next_step_text(friedhof, ctx.view), "Neu wählen");
  EXPECT_FALSE(party_applies(pfarrei, ctx.view));
  EXPECT_EQ(holding_texts(block.parts[1].first_lines, ctx.view),
            (std::vector<std::string>{"Urne am {termin}", "Sarg am {termin}"}));
}

TEST_F(Steps, PartiesAndPartsOfAContext) {
  EXPECT_EQ(active_parties(block.parties, ctx), std::vector<const RequestParty*>{&friedhof});
  set("konfession", FieldValue::text("rk"));
  EXPECT_EQ(active_parties(block.parties, ctx).size(), 2u);
  set("pf.ok", FieldValue::text(""));  // any value confirms
  EXPECT_EQ(unconfirmed_parties(block.parties, ctx, ctx.view), std::vector<const RequestParty*>{&friedhof});
  EXPECT_TRUE(confirm_keys(block.parties, ctx).empty());
  calendars.insert("friedhof");
  EXPECT_EQ(confirm_keys(block.parties, ctx), std::vector<std::string>{"fh.ok"});
  EXPECT_TRUE(confirm_keys(block.parties, ctx.with_focus("b")).empty());

  EXPECT_EQ(scope_part_ids(ctx), (std::vector<std::string_view>{"f", "b"}));
  EXPECT_EQ(part_dates(ctx, Round::Second), (std::vector<PartDate>{{"b", at("2026-03-12T09:00:00Z")}}));
  EXPECT_EQ(part_round_dates(ctx, "b"),
            (std::vector<time::OffsetDateTime>{at("2026-03-11T09:00:00Z"), at("2026-03-12T09:00:00Z")}));
  set("b.apart", FieldValue::boolean(true));
  EXPECT_EQ(apart_part_ids(ctx), std::vector<std::string_view>{"b"});
  EXPECT_EQ(scope_part_ids(ctx), std::vector<std::string_view>{"f"});
  EXPECT_TRUE(listed_part_dates(ctx, Round::Second).empty());
  EXPECT_EQ(scope_part_ids(ctx.with_focus("x")), std::vector<std::string_view>{});
  EXPECT_TRUE(active_parties({friedhof}, ctx).empty());  // its only covered part went apart
  EXPECT_EQ(party_part_ids(ctx, friedhof), std::vector<std::string>{"b"});
}

TEST_F(Steps, PendingAsksAnswersAndRounds) {
  const auto covered = covered_parts_of(ctx, friedhof);
  ASSERT_EQ(covered.size(), 1u);
  set("fh.b.asked_at", FieldValue::date_time(at("2026-03-01T09:00:00Z")));
  EXPECT_EQ(pending_asks(ctx, friedhof, covered),
            (std::vector<PendingAsk>{{at("2026-03-01T09:00:00Z"), std::nullopt}}));
  set("fh.b.answer", FieldValue::text("teil_offen"));
  EXPECT_TRUE(pending_asks(ctx, friedhof, covered).empty());
  EXPECT_EQ(partly_open_parts(ctx, friedhof, covered).size(), 1u);
  const PartyMailPart& mail = friedhof.on_fix->parts[0];
  EXPECT_EQ(mail_part_text(ctx, friedhof, covered, mail), "Beisetzung offen");
  EXPECT_EQ(mail_part_text(ctx, friedhof, {}, mail), "Beisetzung woanders");
  calendars.insert("friedhof");
  EXPECT_EQ(mail_part_texts(ctx, friedhof, covered, friedhof.on_fix->parts),
            std::vector<std::string>{"Beisetzung steht"});
  EXPECT_TRUE(mail_part_texts(ctx.with_focus("f"), friedhof, covered, friedhof.on_fix->parts).empty());

  store::RequestChange change{"friedhof", "R-2", store::answers::Declined{}, {}, {}, "2026-03-02T09:00:00Z"};
  EXPECT_FALSE(answer_round_filter(ctx, friedhof, change, covered[0]));  // recorded none, change R-2
  change.answer = store::answers::StaleChecked{};
  EXPECT_TRUE(answer_round_filter(ctx, friedhof, change, covered[0]));
  change.answer = store::answers::Declined{"f"};
  EXPECT_TRUE(round_filtered_parts(ctx, friedhof, change, covered).empty());
  change.answer = store::answers::Declined{};
  set("fh.b.round", FieldValue::text("R-2"));
  EXPECT_EQ(round_filtered_parts(ctx, friedhof, change, covered).size(), 1u);
  EXPECT_EQ(states_by_round(ctx, friedhof, "R-2").size(), 1u);
  EXPECT_TRUE(states_by_round(ctx, friedhof, std::nullopt).empty());

  const auto states = states_by_round(ctx, friedhof, "R-2");
  EXPECT_TRUE(agreeing_states({states[0].second}).empty());
  EXPECT_FALSE(asked_for_round_date(states[0].second));
  set("fh.b.asked_second", FieldValue::date_time(at("2026-03-12T09:00:00Z")));
  EXPECT_TRUE(asked_for_round_date(states_by_round(ctx, friedhof, "R-2")[0].second));
}

TEST_F(Steps, RequestedPartsAndRoundLines) {
  const auto covered = covered_parts_of(ctx, friedhof);
  const auto requested = requested_parts(covered, [](const CoveredPart&) { return true; });
  EXPECT_EQ(requested, (std::vector<RequestedPart>{{"b", "2026-03-11T10:00:00+01:00", "2026-03-12T10:00:00+01:00"}}));
  EXPECT_EQ(named_parts(covered, {"f"}).size(), 0u);
  // The burial is asked now; the ceremony, not covered by the cemetery, is mentioned too.
  EXPECT_EQ(round_line_texts(ctx, friedhof, requested),
            (std::vector<RoundLines>{{"Erster Termin", {"Feier am {termin}", "Sarg am {termin}"}},
                                     {"Zweiter Termin", {"oder Feier am {termin2}"}}}));
  EXPECT_EQ(round_line_texts(ctx, friedhof, {}),
            (std::vector<RoundLines>{{"Erster Termin", {"Feier am {termin}"}},
                                     {"Zweiter Termin", {"oder Feier am {termin2}"}}}));
  EXPECT_EQ(present_dates(std::nullopt, at("2026-03-12T09:00:00Z")).size(), 1u);
  EXPECT_EQ(remove_listed({"a", "b", "a"}, {"a"}), std::vector<std::string>{"b"});
  EXPECT_EQ(kept_taken({{"r1", {}}, {"r2", {}}}, {"r2", "r3"}), std::vector<std::string>{"r2"});
}

TEST_F(Steps, ChangesOfAPartyAndTheOverlay) {
  PartyChanges changes(ctx, friedhof);
  const auto covered = covered_parts_of(ctx, friedhof);
  changes.set_asked_dates({std::nullopt, covered[0].second, "b", "Beisetzung"});
  changes.clear_answer("b");
  changes.set_asked_ref("b");
  const ChangeMap& m = changes.changes();
  EXPECT_EQ(m.at("fh.b.asked_first"), std::nullopt);
  EXPECT_EQ(m.at("fh.b.asked_second"), FieldValue::date_time(at("2026-03-12T09:00:00Z")));
  EXPECT_EQ(m.at("fh.b.accepted_first"), std::nullopt);
  EXPECT_EQ(m.at("fh.b.asked_ref"), std::nullopt);  // no reference
  EXPECT_EQ(m.at("fh.b.asked_basis"), FieldValue::text(""));
  EXPECT_EQ(m.size(), 9u);
  changes.put("fh.b.asked_ref", FieldValue::text("Nord"));
  EXPECT_EQ(changes.changes().at("fh.b.asked_ref"), FieldValue::text("Nord"));

  OverlayView overlay(ctx.view);
  EXPECT_EQ(overlay("b1"), get("b1"));
  overlay.add("b1", FieldValue::text("x"));
  overlay.add("b1", std::nullopt);
  EXPECT_EQ(overlay("b1"), std::nullopt);
  overlay.add("b1", FieldValue::text("y"));
  EXPECT_EQ(overlay("b1"), FieldValue::text("y"));

  const domain::Schema declared(std::vector<domain::FieldDecl>{domain::FieldDecl{.key = "fh.b.asked_ref"}});
  EXPECT_EQ(keep_declared(declared, std::move(changes).take()).size(), 1u);

  const auto keys = party_state_keys(friedhof);
  ASSERT_EQ(keys.size(), 34u);
  EXPECT_EQ(keys.front(), "fh.b.asked_at");
  EXPECT_EQ(keys[12], "fh.f.asked_at");
  EXPECT_EQ(keys.back(), "fh.taken");
}

}  // namespace
}  // namespace pelora::workflow::requests
