// The queued action: its one written form per variant, and what the reader
// accepts from the queue and from the server.
#include <gtest/gtest.h>

#include "store/codec/action_json.hpp"
#include "text_cases.hpp"

namespace pelora::store {
namespace {

using A = Action;

TaskRef step_ref() {
  return {TaskRef::Step{"c1", "s1"}};
}
TaskRef id_ref() {
  return {TaskRef::Id{"t1"}};
}

struct Row {
  Action action;
  std::string text;
};

// One row per variant (several where the written form has choices): the
// written text, which the reader must turn back into the same action.
std::vector<Row> rows() {
  return {
      {{A::CreateCase{"c1", "2024-17", "bestattung", 7, {}, 2024, true}},
       R"({"type":"create_case","case_id":"c1","number":"2024-17","definition_id":"bestattung","definition_version":7,"patch":{},"number_year":2024,"allow_duplicate":true})"},
      {{A::CreateCase{"c1", std::nullopt, "d", 0, {}, -1, false}},
       R"({"type":"create_case","case_id":"c1","number":null,"definition_id":"d","definition_version":0,"patch":{},"number_year":-1,"allow_duplicate":false})"},
      {{A::UpdateCaseData{"c1", {}, {}, {}, {}}}, R"({"type":"update_case_data","case_id":"c1","patch":{}})"},
      {{A::UpdateCaseData{"c1", {}, {"a"}, {"k1", "k2"}, {"x"}}},
       R"({"type":"update_case_data","case_id":"c1","patch":{},"reask":["a"],"korrektur":["k1","k2"],"keep":["x"]})"},
      {{A::StartTask{"c1", "s1"}}, R"({"type":"start_task","case_id":"c1","step":"s1"})"},
      {{A::CompleteTask{"c1", "s1", std::nullopt}}, R"({"type":"complete_task","case_id":"c1","step":"s1"})"},
      {{A::CompleteTask{"c1", "s1", "Arzt kommt später"}},
       R"({"type":"complete_task","case_id":"c1","step":"s1","anyway":"Arzt kommt später"})"},
      {{A::SkipTask{"c1", "s1", "nicht nötig"}},
       R"({"type":"skip_task","case_id":"c1","step":"s1","reason":"nicht nötig"})"},
      {{A::ReopenTask{"c1", "s1", "r"}}, R"({"type":"reopen_task","case_id":"c1","step":"s1","reason":"r"})"},
      {{A::ResolveConflict{"c1", "k1", Resolution::acknowledged}},
       R"({"type":"resolve_conflict","case_id":"c1","conflict_id":"k1","resolution":"acknowledged"})"},
      {{A::CreateDocument{"c1", "vollmacht"}}, R"({"type":"create_document","case_id":"c1","document":"vollmacht"})"},
      {{A::AssignTask{step_ref(), {"p1", "p2"}}},
       R"({"type":"assign_task","target":{"kind":"step","case_id":"c1","step":"s1"},"staff_ids":["p1","p2"]})"},
      {{A::AssignStep{"c1", "s1", std::nullopt}},
       R"({"type":"assign_step","case_id":"c1","step":"s1","staff_ids":null})"},
      {{A::AssignStep{"c1", "s1", Texts{}}}, R"({"type":"assign_step","case_id":"c1","step":"s1","staff_ids":[]})"},
      {{A::AddTask{"t1", std::nullopt, std::nullopt, "x", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                   std::nullopt, std::nullopt}},
       R"({"type":"add_task","id":"t1","case_id":null,"vehicle_id":null,"title":"x","due_at":null,"type_key":null,"assignee_id":null,"location_id":null,"note":null,"remind_at":null})"},
      {{A::AddTask{"t1", "c1", "v1", "x", "2024-05-01T08:00:00Z", "anruf", "p1", "l1", "n", "2024-04-30T08:00:00Z"}},
       R"({"type":"add_task","id":"t1","case_id":"c1","vehicle_id":"v1","title":"x","due_at":"2024-05-01T08:00:00Z","type_key":"anruf","assignee_id":"p1","location_id":"l1","note":"n","remind_at":"2024-04-30T08:00:00Z"})"},
      {{A::FinishTask{id_ref(), std::nullopt, "ok", std::nullopt}},
       R"({"type":"finish_task","target":{"kind":"id","task_id":"t1"},"note":null,"result":"ok"})"},
      {{A::FinishTask{{TaskRef::Rule{"c1", "r1"}}, "n", std::nullopt, "eilt"}},
       R"({"type":"finish_task","target":{"kind":"rule","case_id":"c1","rule":"r1"},"note":"n","result":null,"anyway":"eilt"})"},
      {{A::ResumeTask{id_ref()}}, R"({"type":"resume_task","target":{"kind":"id","task_id":"t1"}})"},
      {{A::DropTask{id_ref()}}, R"({"type":"drop_task","target":{"kind":"id","task_id":"t1"}})"},
      {{A::SendPrepared{id_ref(), "a@b.de", "Betreff", "Text\nmit \"Zeilen\"", std::nullopt}},
       R"({"type":"send_prepared","target":{"kind":"id","task_id":"t1"},"to":"a@b.de","subject":"Betreff","body":"Text\nmit \"Zeilen\""})"},
      {{A::SendPrepared{id_ref(), std::nullopt, "s", "b", "trotzdem"}},
       R"({"type":"send_prepared","target":{"kind":"id","task_id":"t1"},"to":null,"subject":"s","body":"b","anyway":"trotzdem"})"},
      {{A::SetTaskAppointment{id_ref(), "2024-05-01T08:00:00+02:00", 45}},
       R"({"type":"set_task_appointment","target":{"kind":"id","task_id":"t1"},"at":"2024-05-01T08:00:00+02:00","minutes":45})"},
      {{A::SetTaskAppointment{id_ref(), std::nullopt, std::nullopt}},
       R"({"type":"set_task_appointment","target":{"kind":"id","task_id":"t1"},"at":null,"minutes":null})"},
      {{A::AddAttachment{"c1", "a1", "urkunde", "pdf", "u.pdf", "application/pdf", "ab12", std::nullopt, 1024,
                         std::nullopt}},
       R"({"type":"add_attachment","case_id":"c1","attachment_id":"a1","field":"urkunde","art":"pdf","name":"u.pdf","mime":"application/pdf","sha256":"ab12","thumb_sha256":null,"size":1024,"title":null})"},
      {{A::SignDocument{"c1", "sg1", "d1", "auftraggeber", "Erika M", "p1", "p2", -1, 9223372036854775807}},
       R"({"type":"sign_document","case_id":"c1","signature_id":"sg1","document_row_id":"d1","role":"auftraggeber","signer":"Erika M","png_sha256":"p1","pdf_sha256":"p2","png_size":-1,"pdf_size":9223372036854775807})"},
      {{A::RemoveAttachment{"c1", "a1"}}, R"({"type":"remove_attachment","case_id":"c1","attachment_id":"a1"})"},
      {{A::SetAttachmentTitle{"c1", "a1", "Titel"}},
       R"({"type":"set_attachment_title","case_id":"c1","attachment_id":"a1","title":"Titel"})"},
      {{A::RestoreAttachment{"c1", "a1"}}, R"({"type":"restore_attachment","case_id":"c1","attachment_id":"a1"})"},
      {{A::PurgeAttachment{"c1", "a1", "falsch"}},
       R"({"type":"purge_attachment","case_id":"c1","attachment_id":"a1","reason":"falsch"})"},
      {{A::RescheduleTask{id_ref(), std::nullopt}},
       R"({"type":"reschedule_task","target":{"kind":"id","task_id":"t1"},"due_at":null})"},
      {{A::SetTaskNote{id_ref(), "n"}}, R"({"type":"set_task_note","target":{"kind":"id","task_id":"t1"},"note":"n"})"},
      {{A::EditTask{id_ref(), "x", std::nullopt, TextChange::keep(), TextChange::clear(), TextChange::keep()}},
       R"({"type":"edit_task","target":{"kind":"id","task_id":"t1"},"title":"x","type_key":null,"note":null})"},
      {{A::EditTask{id_ref(), "x", "k", TextChange::set("l1"), TextChange::set(""), TextChange::set("r")}},
       R"({"type":"edit_task","target":{"kind":"id","task_id":"t1"},"title":"x","type_key":"k","location_id":"l1","note":"","remind_at":"r"})"},
      {{A::SetCaseNote{"c1", std::nullopt}}, R"({"type":"set_case_note","case_id":"c1","note":null})"},
      {{A::SetFileAway{"c1", true}}, R"({"type":"set_file_away","case_id":"c1","away":true})"},
      {{A::RecordIdCardConsent{"c1", "ausweis", "v2"}},
       R"({"type":"record_id_card_consent","case_id":"c1","field":"ausweis","text_version":"v2"})"},
      {{A::ConfirmAttachmentHint{"c1", "f", "o"}},
       R"({"type":"confirm_attachment_hint","case_id":"c1","field":"f","option":"o"})"},
      {{A::TrashCase{"c1", "doppelt"}}, R"({"type":"trash_case","case_id":"c1","reason":"doppelt"})"},
      {{A::RestoreCase{"c1"}}, R"({"type":"restore_case","case_id":"c1"})"},
      {{A::AddDeregistration{"c1", "d1", "p1", std::nullopt, {}, std::nullopt}},
       R"({"type":"add_deregistration","case_id":"c1","id":"d1","place_id":"p1","number":null,"attachment_ids":[],"note":null})"},
      {{A::EditDeregistration{"c1", "d1", "p1", "R-7", {"a1", "a2"}, "n"}},
       R"({"type":"edit_deregistration","case_id":"c1","id":"d1","place_id":"p1","number":"R-7","attachment_ids":["a1","a2"],"note":"n"})"},
      {{A::RemoveDeregistration{"c1", "d1"}}, R"({"type":"remove_deregistration","case_id":"c1","id":"d1"})"},
      {{A::MarkDeregistration{"c1", "d1", DeregistrationWay::letter, std::nullopt}},
       R"({"type":"mark_deregistration","case_id":"c1","id":"d1","way":"letter","note":null})"},
      {{A::UndoDeregistration{"c1", "d1"}}, R"({"type":"undo_deregistration","case_id":"c1","id":"d1"})"},
      {{A::ConfirmDeregistration{"c1", "d1", "2024-05-02"}},
       R"({"type":"confirm_deregistration","case_id":"c1","id":"d1","on":"2024-05-02"})"},
      {{A::NothingToDeregister{"c1"}}, R"({"type":"nothing_to_deregister","case_id":"c1"})"},
      {{A::BookAppointment{"ap1",
                           std::nullopt,
                           std::nullopt,
                           "Trauerfeier",
                           "2024-05-03T10:00:00+02:00",
                           60,
                           {},
                           {},
                           std::nullopt,
                           ""}},
       R"({"type":"book_appointment","id":"ap1","case_id":null,"type_key":null,"title":"Trauerfeier","at":"2024-05-03T10:00:00+02:00","minutes":60,"staff":[],"location_id":null,"note":""})"},
      {{A::BookAppointment{"ap1", "c1", "feier", "t", "x", 0, {"p1"}, {"r1", "r2"}, "l1", "n"}},
       R"({"type":"book_appointment","id":"ap1","case_id":"c1","type_key":"feier","title":"t","at":"x","minutes":0,"staff":["p1"],"rooms":["r1","r2"],"location_id":"l1","note":"n"})"},
      {{A::EditAppointment{"ap1", TextChange::keep(), "Neu", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           TextChange::keep(), std::nullopt}},
       R"({"type":"edit_appointment","id":"ap1","title":"Neu"})"},
      {{A::EditAppointment{"ap1", TextChange::clear(), "t", "x", 90, Texts{}, Texts{"r1"}, TextChange::set("l1"), "n"}},
       R"({"type":"edit_appointment","id":"ap1","type_key":null,"title":"t","at":"x","minutes":90,"staff":[],"rooms":["r1"],"location_id":"l1","note":"n"})"},
      {{A::SetAppointmentSeat{"ap1", 2, "p1"}},
       R"({"type":"set_appointment_seat","id":"ap1","seat":2,"staff_id":"p1"})"},
      {{A::SetAppointmentSeat{"ap1", 4294967295, std::nullopt}},
       R"({"type":"set_appointment_seat","id":"ap1","seat":4294967295,"staff_id":null})"},
      {{A::SetAppointmentExtras{"ap1", 3, true}},
       R"({"type":"set_appointment_extras","id":"ap1","helpers":3,"video":true})"},
      {{A::CancelAppointment{"ap1"}}, R"({"type":"cancel_appointment","id":"ap1"})"},
      {{A::SetFlowSeat{"c1", "feier.termin", 1, std::nullopt}},
       R"({"type":"set_flow_seat","case_id":"c1","field":"feier.termin","seat":1,"staff_id":null})"},
      {{A::SetFlowExtras{"c1", "feier.termin", 0, false}},
       R"({"type":"set_flow_extras","case_id":"c1","field":"feier.termin","helpers":0,"video":false})"},
      {{A::RecordRequestAnswer{"c1",
                               {"pfarrer",
                                std::nullopt,
                                {RequestAnswer::Unclear{}},
                                AnswerSource::hand,
                                std::nullopt,
                                "2024-05-01T08:00:00Z"}}},
       R"({"type":"record_request_answer","case_id":"c1","change":{"party":"pfarrer","answer":{"kind":"unclear"},"source":"hand","at":"2024-05-01T08:00:00Z"}})"},
      {{A::RecordRequestAnswer{
           "c1",
           {"p",
            "first",
            {RequestAnswer::Sent{
                "first", {"a@b.de"}, {{"ort", "Kirche", std::nullopt}, {"zeit", std::nullopt, "10:00"}}, true}},
            AnswerSource::sent,
            "weil",
            "t"}}},
       R"({"type":"record_request_answer","case_id":"c1","change":{"party":"p","round":"first","answer":{"kind":"sent","round":"first","to":["a@b.de"],"parts":[{"part":"ort","first":"Kirche"},{"part":"zeit","second":"10:00"}],"unsure":true},"source":"sent","reason":"weil","at":"t"}})"},
  };
}

// The answers that have no row above, each inside a record_request_answer.
std::vector<RequestAnswer> answers() {
  return {
      {RequestAnswer::Asked{"", std::nullopt}},
      {RequestAnswer::Asked{"second", "ort"}},
      {RequestAnswer::Sent{"first", {}, {}, false}},
      {RequestAnswer::Accepted{{"2024-05-03", "2024-05-04"}, "zeit", "Pfr. M", "p7"}},
      {RequestAnswer::Accepted{{}, std::nullopt, std::nullopt, std::nullopt}},
      {RequestAnswer::Declined{std::nullopt}},
      {RequestAnswer::Declined{"ort"}},
      {RequestAnswer::Counter{"2024-05-03T11:00", "zeit", std::nullopt, "p7"}},
      {RequestAnswer::CounterRejected{"zeit"}},
      {RequestAnswer::Reopened{std::nullopt}},
      {RequestAnswer::RestWithout{}},
      {RequestAnswer::StaleChecked{}},
      {RequestAnswer::Phoned{{"2024-05-03"}, "b", "o", "a", "h"}},
  };
}

TEST(ActionJson, EveryVariantIsWrittenInItsOneFormAndReadBack) {
  std::vector<bool> seen(std::variant_size_v<Action::variant>);
  for (const auto& row : rows()) {
    SCOPED_TRACE(row.text);
    seen[row.action.index()] = true;
    EXPECT_EQ(write_action(row.action), row.text);
    auto back = read_action(row.text);
    ASSERT_TRUE(back.has_value()) << back.error().to_string();
    EXPECT_EQ(*back, row.action);
  }
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << "variant " << i << " has no row";
}

TEST(ActionJson, EveryRequestAnswerRoundTrips) {
  for (const auto& answer : answers()) {
    const Action a{A::RecordRequestAnswer{"c1", {"p", std::nullopt, answer, AnswerSource::mail, std::nullopt, "t"}}};
    const std::string text = write_action(a);
    SCOPED_TRACE(text);
    auto back = read_action(text);
    ASSERT_TRUE(back.has_value()) << back.error().to_string();
    EXPECT_EQ(*back, a);
  }
}

TEST(ActionJson, ReaderAcceptsWhatTheQueueAndTheServerSend) {
  test::run_text_cases("action_read.txt", read_action, write_action);
}

TEST(ActionJson, WhitespaceAroundTheActionIsTaken) {
  auto a = read_action(" \t\r\n{\"type\" : \"restore_case\" ,\n \"case_id\" : \"c\" }\n\n  ");
  ASSERT_TRUE(a.has_value()) << a.error().to_string();
  EXPECT_EQ(*a, (Action{A::RestoreCase{"c"}}));
}

TEST(ActionJson, NestingBeyondTheLimitIsRefused) {
  auto nested = [](int depth) {
    std::string s = R"({"type":"restore_case","case_id":"c","x":)";
    s += std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    return s;
  };
  EXPECT_TRUE(read_action(nested(127)).has_value());
  auto deep = read_action(nested(128));
  ASSERT_FALSE(deep.has_value());
  EXPECT_TRUE(deep.error().message == "recursion limit exceeded") << deep.error().to_string();
}

}  // namespace
}  // namespace pelora::store
