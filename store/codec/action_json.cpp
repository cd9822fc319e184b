#include "store/codec/action_json.hpp"

#include <iterator>

#include "domain/cases/field_value_json.hpp"
#include "domain/patch/patch_json.hpp"
#include "store/codec/request_change_json.hpp"
#include "store/codec/task_ref_json.hpp"
#include "store/codec/text_change_json.hpp"
#include "support/json/unit_words.hpp"

namespace pelora::store {

namespace {

using A = Action;

constexpr auto kResolutionWords = json::word_table<Resolution>({{Resolution::took_device, "took_device"},
                                                                {Resolution::kept_current, "kept_current"},
                                                                {Resolution::acknowledged, "acknowledged"}});
constexpr json::Words kResolutions{"Resolution", kResolutionWords};
constexpr auto kWayWords = json::word_table<DeregistrationWay>(
    {{DeregistrationWay::email, "email"}, {DeregistrationWay::letter, "letter"}, {DeregistrationWay::other, "other"}});
constexpr json::Words kWays{"DeregistrationWay", kWayWords};

}  // namespace

const json::Words& unit_words(json::Type<Resolution>) {
  return kResolutions;
}
const json::Words& unit_words(json::Type<DeregistrationWay>) {
  return kWays;
}

const json::Record& json_record(json::Type<AssignTaskFields>) {
  // Every key may be missing, also at the end of the array form.
  static constexpr json::Field fields[] = {
      json::field<&AssignTaskFields::target>("target").defaulted(),
      json::field<&AssignTaskFields::case_id>("case_id").defaulted(),
      json::field<&AssignTaskFields::step>("step").defaulted(),
      json::field<&AssignTaskFields::staff_id>("staff_id").defaulted(),
      json::field<&AssignTaskFields::staff_ids>("staff_ids").defaulted(),
  };
  static constexpr json::Record record{"AssignTaskFields", fields};
  return record;
}

namespace {

// assign_task is written with target and staff_ids; read, it may also name
// the task by case and step and give a single staff member.
bool read_assign_task(const json::Value& rest, void* u, json::TreeReader& t) {
  AssignTaskFields f;
  if (!json::read_record(rest, json_record(json::Type<AssignTaskFields>{}), &f, t)) return false;
  auto& a = static_cast<Action*>(u)->emplace<A::AssignTask>();
  if (f.target)
    a.target = std::move(*f.target);
  else if (f.case_id && f.step)
    a.target = {TaskRef::Step{std::move(*f.case_id), std::move(*f.step)}};
  else
    return t.fail(json::msg::missing_field("target"));
  if (f.staff_ids)
    a.staff_ids = std::move(*f.staff_ids);
  else if (f.staff_id)
    a.staff_ids = {std::move(*f.staff_id)};
  else
    a.staff_ids.clear();
  return true;
}

// Keys are the members' names. Optional values are written as null unless
// the table says they are left out; "defaulted" keys may also be missing at
// the end of the array form.
#define F(V, m) json::field<&A::V::m>(#m)
using PatchCodec = json::KeyedCodec<domain::FieldInputCodec>;

constexpr json::Field kCreateCase[] = {
    F(CreateCase, case_id),
    F(CreateCase, number),
    F(CreateCase, definition_id),
    F(CreateCase, definition_version),
    json::codec_field<&A::CreateCase::patch, PatchCodec>("patch"),
    F(CreateCase, number_year),
    F(CreateCase, allow_duplicate),
};
constexpr json::Record rCreateCase{"Action::CreateCase", kCreateCase, true};
constexpr json::Field kUpdateCaseData[] = {
    F(UpdateCaseData, case_id),
    json::codec_field<&A::UpdateCaseData::patch, PatchCodec>("patch"),
    F(UpdateCaseData, reask).defaulted().skip_if_empty(),
    F(UpdateCaseData, korrektur).defaulted().skip_if_empty(),
    F(UpdateCaseData, keep).defaulted().skip_if_empty(),
};
constexpr json::Record rUpdateCaseData{"Action::UpdateCaseData", kUpdateCaseData, true};
constexpr json::Field kStartTask[] = {
    F(StartTask, case_id),
    F(StartTask, step),
};
constexpr json::Record rStartTask{"Action::StartTask", kStartTask, true};
constexpr json::Field kCompleteTask[] = {
    F(CompleteTask, case_id),
    F(CompleteTask, step),
    F(CompleteTask, anyway).defaulted().skip_if_none(),
};
constexpr json::Record rCompleteTask{"Action::CompleteTask", kCompleteTask, true};
constexpr json::Field kSkipTask[] = {
    F(SkipTask, case_id),
    F(SkipTask, step),
    F(SkipTask, reason),
};
constexpr json::Record rSkipTask{"Action::SkipTask", kSkipTask, true};
constexpr json::Field kReopenTask[] = {
    F(ReopenTask, case_id),
    F(ReopenTask, step),
    F(ReopenTask, reason),
};
constexpr json::Record rReopenTask{"Action::ReopenTask", kReopenTask, true};
constexpr json::Field kResolveConflict[] = {
    F(ResolveConflict, case_id),
    F(ResolveConflict, conflict_id),
    F(ResolveConflict, resolution),
};
constexpr json::Record rResolveConflict{"Action::ResolveConflict", kResolveConflict, true};
constexpr json::Field kCreateDocument[] = {
    F(CreateDocument, case_id),
    F(CreateDocument, document),
};
constexpr json::Record rCreateDocument{"Action::CreateDocument", kCreateDocument, true};
constexpr json::Field kAssignTask[] = {
    F(AssignTask, target),
    F(AssignTask, staff_ids),
};
constexpr json::Record rAssignTask{"Action::AssignTask", kAssignTask, true};
constexpr json::Field kAssignStep[] = {
    F(AssignStep, case_id),
    F(AssignStep, step),
    F(AssignStep, staff_ids).nullable(),
};
constexpr json::Record rAssignStep{"Action::AssignStep", kAssignStep, true};
constexpr json::Field kAddTask[] = {
    F(AddTask, id),
    F(AddTask, case_id),
    F(AddTask, vehicle_id).defaulted(),
    F(AddTask, title),
    F(AddTask, due_at),
    F(AddTask, type_key),
    F(AddTask, assignee_id),
    F(AddTask, location_id).defaulted(),
    F(AddTask, note).defaulted(),
    F(AddTask, remind_at).defaulted(),
};
constexpr json::Record rAddTask{"Action::AddTask", kAddTask, true};
constexpr json::Field kFinishTask[] = {
    F(FinishTask, target),
    F(FinishTask, note),
    F(FinishTask, result),
    F(FinishTask, anyway).defaulted().skip_if_none(),
};
constexpr json::Record rFinishTask{"Action::FinishTask", kFinishTask, true};
constexpr json::Field kResumeTask[] = {
    F(ResumeTask, target),
};
constexpr json::Record rResumeTask{"Action::ResumeTask", kResumeTask, true};
constexpr json::Field kDropTask[] = {
    F(DropTask, target),
};
constexpr json::Record rDropTask{"Action::DropTask", kDropTask, true};
constexpr json::Field kSendPrepared[] = {
    F(SendPrepared, target),
    F(SendPrepared, to),
    F(SendPrepared, subject),
    F(SendPrepared, body),
    F(SendPrepared, anyway).defaulted().skip_if_none(),
};
constexpr json::Record rSendPrepared{"Action::SendPrepared", kSendPrepared, true};
constexpr json::Field kSetTaskAppointment[] = {
    F(SetTaskAppointment, target),
    F(SetTaskAppointment, at),
    F(SetTaskAppointment, minutes),
};
constexpr json::Record rSetTaskAppointment{"Action::SetTaskAppointment", kSetTaskAppointment, true};
constexpr json::Field kAddAttachment[] = {
    F(AddAttachment, case_id), F(AddAttachment, attachment_id),
    F(AddAttachment, field),   F(AddAttachment, art),
    F(AddAttachment, name),    F(AddAttachment, mime),
    F(AddAttachment, sha256),  F(AddAttachment, thumb_sha256),
    F(AddAttachment, size),    F(AddAttachment, title).defaulted(),
};
constexpr json::Record rAddAttachment{"Action::AddAttachment", kAddAttachment, true};
constexpr json::Field kSignDocument[] = {
    F(SignDocument, case_id),    F(SignDocument, signature_id), F(SignDocument, document_row_id),
    F(SignDocument, role),       F(SignDocument, signer),       F(SignDocument, png_sha256),
    F(SignDocument, pdf_sha256), F(SignDocument, png_size),     F(SignDocument, pdf_size),
};
constexpr json::Record rSignDocument{"Action::SignDocument", kSignDocument, true};
constexpr json::Field kRemoveAttachment[] = {
    F(RemoveAttachment, case_id),
    F(RemoveAttachment, attachment_id),
};
constexpr json::Record rRemoveAttachment{"Action::RemoveAttachment", kRemoveAttachment, true};
constexpr json::Field kSetAttachmentTitle[] = {
    F(SetAttachmentTitle, case_id),
    F(SetAttachmentTitle, attachment_id),
    F(SetAttachmentTitle, title),
};
constexpr json::Record rSetAttachmentTitle{"Action::SetAttachmentTitle", kSetAttachmentTitle, true};
constexpr json::Field kRestoreAttachment[] = {
    F(RestoreAttachment, case_id),
    F(RestoreAttachment, attachment_id),
};
constexpr json::Record rRestoreAttachment{"Action::RestoreAttachment", kRestoreAttachment, true};
constexpr json::Field kPurgeAttachment[] = {
    F(PurgeAttachment, case_id),
    F(PurgeAttachment, attachment_id),
    F(PurgeAttachment, reason),
};
constexpr json::Record rPurgeAttachment{"Action::PurgeAttachment", kPurgeAttachment, true};
constexpr json::Field kRescheduleTask[] = {
    F(RescheduleTask, target),
    F(RescheduleTask, due_at),
};
constexpr json::Record rRescheduleTask{"Action::RescheduleTask", kRescheduleTask, true};
constexpr json::Field kSetTaskNote[] = {
    F(SetTaskNote, target),
    F(SetTaskNote, note),
};
constexpr json::Record rSetTaskNote{"Action::SetTaskNote", kSetTaskNote, true};
constexpr json::Field kEditTask[] = {
    F(EditTask, target),
    F(EditTask, title),
    F(EditTask, type_key),
    F(EditTask, location_id).defaulted().skip_if_empty(),
    F(EditTask, note).defaulted().skip_if_empty(),
    F(EditTask, remind_at).defaulted().skip_if_empty(),
};
constexpr json::Record rEditTask{"Action::EditTask", kEditTask, true};
constexpr json::Field kSetCaseNote[] = {
    F(SetCaseNote, case_id),
    F(SetCaseNote, note),
};
constexpr json::Record rSetCaseNote{"Action::SetCaseNote", kSetCaseNote, true};
constexpr json::Field kSetFileAway[] = {
    F(SetFileAway, case_id),
    F(SetFileAway, away),
};
constexpr json::Record rSetFileAway{"Action::SetFileAway", kSetFileAway, true};
constexpr json::Field kRecordIdCardConsent[] = {
    F(RecordIdCardConsent, case_id),
    F(RecordIdCardConsent, field),
    F(RecordIdCardConsent, text_version),
};
constexpr json::Record rRecordIdCardConsent{"Action::RecordIdCardConsent", kRecordIdCardConsent, true};
constexpr json::Field kConfirmAttachmentHint[] = {
    F(ConfirmAttachmentHint, case_id),
    F(ConfirmAttachmentHint, field),
    F(ConfirmAttachmentHint, option),
};
constexpr json::Record rConfirmAttachmentHint{"Action::ConfirmAttachmentHint", kConfirmAttachmentHint, true};
constexpr json::Field kTrashCase[] = {
    F(TrashCase, case_id),
    F(TrashCase, reason),
};
constexpr json::Record rTrashCase{"Action::TrashCase", kTrashCase, true};
constexpr json::Field kRestoreCase[] = {
    F(RestoreCase, case_id),
};
constexpr json::Record rRestoreCase{"Action::RestoreCase", kRestoreCase, true};
constexpr json::Field kAddDeregistration[] = {
    F(AddDeregistration, case_id),        F(AddDeregistration, id),
    F(AddDeregistration, place_id),       F(AddDeregistration, number),
    F(AddDeregistration, attachment_ids), F(AddDeregistration, note),
};
constexpr json::Record rAddDeregistration{"Action::AddDeregistration", kAddDeregistration, true};
constexpr json::Field kEditDeregistration[] = {
    F(EditDeregistration, case_id),        F(EditDeregistration, id),
    F(EditDeregistration, place_id),       F(EditDeregistration, number),
    F(EditDeregistration, attachment_ids), F(EditDeregistration, note),
};
constexpr json::Record rEditDeregistration{"Action::EditDeregistration", kEditDeregistration, true};
constexpr json::Field kRemoveDeregistration[] = {
    F(RemoveDeregistration, case_id),
    F(RemoveDeregistration, id),
};
constexpr json::Record rRemoveDeregistration{"Action::RemoveDeregistration", kRemoveDeregistration, true};
constexpr json::Field kMarkDeregistration[] = {
    F(MarkDeregistration, case_id),
    F(MarkDeregistration, id),
    F(MarkDeregistration, way),
    F(MarkDeregistration, note),
};
constexpr json::Record rMarkDeregistration{"Action::MarkDeregistration", kMarkDeregistration, true};
constexpr json::Field kUndoDeregistration[] = {
    F(UndoDeregistration, case_id),
    F(UndoDeregistration, id),
};
constexpr json::Record rUndoDeregistration{"Action::UndoDeregistration", kUndoDeregistration, true};
constexpr json::Field kConfirmDeregistration[] = {
    F(ConfirmDeregistration, case_id),
    F(ConfirmDeregistration, id),
    F(ConfirmDeregistration, on),
};
constexpr json::Record rConfirmDeregistration{"Action::ConfirmDeregistration", kConfirmDeregistration, true};
constexpr json::Field kNothingToDeregister[] = {
    F(NothingToDeregister, case_id),
};
constexpr json::Record rNothingToDeregister{"Action::NothingToDeregister", kNothingToDeregister, true};
constexpr json::Field kBookAppointment[] = {
    F(BookAppointment, id),          F(BookAppointment, case_id),
    F(BookAppointment, type_key),    F(BookAppointment, title),
    F(BookAppointment, at),          F(BookAppointment, minutes),
    F(BookAppointment, staff),       F(BookAppointment, rooms).defaulted().skip_if_empty(),
    F(BookAppointment, location_id), F(BookAppointment, note),
};
constexpr json::Record rBookAppointment{"Action::BookAppointment", kBookAppointment, true};
constexpr json::Field kEditAppointment[] = {
    F(EditAppointment, id),
    F(EditAppointment, type_key).defaulted().skip_if_empty(),
    F(EditAppointment, title).defaulted().skip_if_none(),
    F(EditAppointment, at).defaulted().skip_if_none(),
    F(EditAppointment, minutes).defaulted().skip_if_none(),
    F(EditAppointment, staff).defaulted().skip_if_none(),
    F(EditAppointment, rooms).defaulted().skip_if_none(),
    F(EditAppointment, location_id).defaulted().skip_if_empty(),
    F(EditAppointment, note).defaulted().skip_if_none(),
};
constexpr json::Record rEditAppointment{"Action::EditAppointment", kEditAppointment, true};
constexpr json::Field kSetAppointmentSeat[] = {
    F(SetAppointmentSeat, id),
    F(SetAppointmentSeat, seat),
    F(SetAppointmentSeat, staff_id).defaulted(),
};
constexpr json::Record rSetAppointmentSeat{"Action::SetAppointmentSeat", kSetAppointmentSeat, true};
constexpr json::Field kSetAppointmentExtras[] = {
    F(SetAppointmentExtras, id),
    F(SetAppointmentExtras, helpers),
    F(SetAppointmentExtras, video),
};
constexpr json::Record rSetAppointmentExtras{"Action::SetAppointmentExtras", kSetAppointmentExtras, true};
constexpr json::Field kCancelAppointment[] = {
    F(CancelAppointment, id),
};
constexpr json::Record rCancelAppointment{"Action::CancelAppointment", kCancelAppointment, true};
constexpr json::Field kSetFlowSeat[] = {
    F(SetFlowSeat, case_id),
    F(SetFlowSeat, field),
    F(SetFlowSeat, seat),
    F(SetFlowSeat, staff_id).defaulted(),
};
constexpr json::Record rSetFlowSeat{"Action::SetFlowSeat", kSetFlowSeat, true};
constexpr json::Field kSetFlowExtras[] = {
    F(SetFlowExtras, case_id),
    F(SetFlowExtras, field),
    F(SetFlowExtras, helpers),
    F(SetFlowExtras, video),
};
constexpr json::Record rSetFlowExtras{"Action::SetFlowExtras", kSetFlowExtras, true};
constexpr json::Field kRecordRequestAnswer[] = {
    F(RecordRequestAnswer, case_id),
    F(RecordRequestAnswer, change),
};
constexpr json::Record rRecordRequestAnswer{"Action::RecordRequestAnswer", kRecordRequestAnswer, true};
#undef F
}  // namespace

namespace actions {
const json::Record& json_record(json::Type<CreateCase>) {
  return rCreateCase;
}
const json::Record& json_record(json::Type<UpdateCaseData>) {
  return rUpdateCaseData;
}
const json::Record& json_record(json::Type<StartTask>) {
  return rStartTask;
}
const json::Record& json_record(json::Type<CompleteTask>) {
  return rCompleteTask;
}
const json::Record& json_record(json::Type<SkipTask>) {
  return rSkipTask;
}
const json::Record& json_record(json::Type<ReopenTask>) {
  return rReopenTask;
}
const json::Record& json_record(json::Type<ResolveConflict>) {
  return rResolveConflict;
}
const json::Record& json_record(json::Type<CreateDocument>) {
  return rCreateDocument;
}
const json::Record& json_record(json::Type<AssignTask>) {
  return rAssignTask;
}
const json::Record& json_record(json::Type<AssignStep>) {
  return rAssignStep;
}
const json::Record& json_record(json::Type<AddTask>) {
  return rAddTask;
}
const json::Record& json_record(json::Type<FinishTask>) {
  return rFinishTask;
}
const json::Record& json_record(json::Type<ResumeTask>) {
  return rResumeTask;
}
const json::Record& json_record(json::Type<DropTask>) {
  return rDropTask;
}
const json::Record& json_record(json::Type<SendPrepared>) {
  return rSendPrepared;
}
const json::Record& json_record(json::Type<SetTaskAppointment>) {
  return rSetTaskAppointment;
}
const json::Record& json_record(json::Type<AddAttachment>) {
  return rAddAttachment;
}
const json::Record& json_record(json::Type<SignDocument>) {
  return rSignDocument;
}
const json::Record& json_record(json::Type<RemoveAttachment>) {
  return rRemoveAttachment;
}
const json::Record& json_record(json::Type<SetAttachmentTitle>) {
  return rSetAttachmentTitle;
}
const json::Record& json_record(json::Type<RestoreAttachment>) {
  return rRestoreAttachment;
}
const json::Record& json_record(json::Type<PurgeAttachment>) {
  return rPurgeAttachment;
}
const json::Record& json_record(json::Type<RescheduleTask>) {
  return rRescheduleTask;
}
const json::Record& json_record(json::Type<SetTaskNote>) {
  return rSetTaskNote;
}
const json::Record& json_record(json::Type<EditTask>) {
  return rEditTask;
}
const json::Record& json_record(json::Type<SetCaseNote>) {
  return rSetCaseNote;
}
const json::Record& json_record(json::Type<SetFileAway>) {
  return rSetFileAway;
}
const json::Record& json_record(json::Type<RecordIdCardConsent>) {
  return rRecordIdCardConsent;
}
const json::Record& json_record(json::Type<ConfirmAttachmentHint>) {
  return rConfirmAttachmentHint;
}
const json::Record& json_record(json::Type<TrashCase>) {
  return rTrashCase;
}
const json::Record& json_record(json::Type<RestoreCase>) {
  return rRestoreCase;
}
const json::Record& json_record(json::Type<AddDeregistration>) {
  return rAddDeregistration;
}
const json::Record& json_record(json::Type<EditDeregistration>) {
  return rEditDeregistration;
}
const json::Record& json_record(json::Type<RemoveDeregistration>) {
  return rRemoveDeregistration;
}
const json::Record& json_record(json::Type<MarkDeregistration>) {
  return rMarkDeregistration;
}
const json::Record& json_record(json::Type<UndoDeregistration>) {
  return rUndoDeregistration;
}
const json::Record& json_record(json::Type<ConfirmDeregistration>) {
  return rConfirmDeregistration;
}
const json::Record& json_record(json::Type<NothingToDeregister>) {
  return rNothingToDeregister;
}
const json::Record& json_record(json::Type<BookAppointment>) {
  return rBookAppointment;
}
const json::Record& json_record(json::Type<EditAppointment>) {
  return rEditAppointment;
}
const json::Record& json_record(json::Type<SetAppointmentSeat>) {
  return rSetAppointmentSeat;
}
const json::Record& json_record(json::Type<SetAppointmentExtras>) {
  return rSetAppointmentExtras;
}
const json::Record& json_record(json::Type<CancelAppointment>) {
  return rCancelAppointment;
}
const json::Record& json_record(json::Type<SetFlowSeat>) {
  return rSetFlowSeat;
}
const json::Record& json_record(json::Type<SetFlowExtras>) {
  return rSetFlowExtras;
}
const json::Record& json_record(json::Type<RecordRequestAnswer>) {
  return rRecordRequestAnswer;
}
}  // namespace actions

namespace {

constexpr std::string_view kWords[] = {"create_case",
                                       "update_case_data",
                                       "start_task",
                                       "complete_task",
                                       "skip_task",
                                       "reopen_task",
                                       "resolve_conflict",
                                       "create_document",
                                       "assign_task",
                                       "assign_step",
                                       "add_task",
                                       "finish_task",
                                       "resume_task",
                                       "drop_task",
                                       "send_prepared",
                                       "set_task_appointment",
                                       "add_attachment",
                                       "sign_document",
                                       "remove_attachment",
                                       "set_attachment_title",
                                       "restore_attachment",
                                       "purge_attachment",
                                       "reschedule_task",
                                       "set_task_note",
                                       "edit_task",
                                       "set_case_note",
                                       "set_file_away",
                                       "record_id_card_consent",
                                       "confirm_attachment_hint",
                                       "trash_case",
                                       "restore_case",
                                       "add_deregistration",
                                       "edit_deregistration",
                                       "remove_deregistration",
                                       "mark_deregistration",
                                       "undo_deregistration",
                                       "confirm_deregistration",
                                       "nothing_to_deregister",
                                       "book_appointment",
                                       "edit_appointment",
                                       "set_appointment_seat",
                                       "set_appointment_extras",
                                       "cancel_appointment",
                                       "set_flow_seat",
                                       "set_flow_extras",
                                       "record_request_answer"};

constexpr auto kVariants = [] {
  auto v = json::variants<Action>(kWords);
  v[8].read_tree = &read_assign_task;  // assign_task
  return v;
}();

constexpr json::Tagged kAction{"Action", json::Tagging::internal, "type", {}, kWords, kVariants};

}  // namespace

const json::Tagged& json_tagged(json::Type<Action>) {
  return kAction;
}

std::string write_action(const Action& action) {
  return json::to_text(action);
}

std::expected<Action, json::Error> read_action(std::string_view text) {
  return json::from_text<Action>(text);
}

}  // namespace pelora::store
