#pragma once
// The queued action: one local change of a case, task, attachment,
// deregistration or appointment. The store applies it at once, keeps it in the
// queue of waiting changes and pushes it unchanged to the server.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/patch/field_input.hpp"
#include "store/codec/request_change.hpp"
#include "store/codec/task_ref.hpp"

namespace pelora::store {

// The first values or the changes of a case's fields, by field key in byte order.
using Patch = std::map<std::string, domain::FieldInput>;

// How the user settled a conflict between this device and the server.
enum class Resolution : unsigned char { took_device, kept_current, acknowledged };

// How a deregistration was sent.
enum class DeregistrationWay : unsigned char { email, letter, other };

// A three-way change of an optional text: leave it, clear it, or set it.
struct TextChange {
  enum class Kind : unsigned char { keep, clear, set };
  Kind kind = Kind::keep;
  std::string text;

  static TextChange keep() { return {}; }
  static TextChange clear() { return {Kind::clear, {}}; }
  static TextChange set(std::string t) { return {Kind::set, std::move(t)}; }
  // Keep is the empty change: the writers leave its key out.
  bool empty() const { return kind == Kind::keep; }
  bool operator==(const TextChange&) const = default;
};

using Text = std::string;
using OptText = std::optional<std::string>;
using Texts = std::vector<std::string>;

// The variants of Action, each with its fields in written order.
namespace actions {

struct CreateCase {
  Text case_id;
  OptText number;
  Text definition_id;
  std::uint32_t definition_version = 0;
  Patch patch;
  std::int32_t number_year = 0;
  bool allow_duplicate = false;
  bool operator==(const CreateCase&) const = default;
};
struct UpdateCaseData {
  Text case_id;
  Patch patch;
  Texts reask;
  Texts korrektur;
  Texts keep;
  bool operator==(const UpdateCaseData&) const = default;
};
struct StartTask {
  Text case_id;
  Text step;
  bool operator==(const StartTask&) const = default;
};
struct CompleteTask {
  Text case_id;
  Text step;
  OptText anyway;
  bool operator==(const CompleteTask&) const = default;
};
struct SkipTask {
  Text case_id;
  Text step;
  Text reason;
  bool operator==(const SkipTask&) const = default;
};
struct ReopenTask {
  Text case_id;
  Text step;
  Text reason;
  bool operator==(const ReopenTask&) const = default;
};
struct ResolveConflict {
  Text case_id;
  Text conflict_id;
  Resolution resolution = Resolution::took_device;
  bool operator==(const ResolveConflict&) const = default;
};
struct CreateDocument {
  Text case_id;
  Text document;
  bool operator==(const CreateDocument&) const = default;
};
struct AssignTask {
  TaskRef target;
  Texts staff_ids;
  bool operator==(const AssignTask&) const = default;
};
struct AssignStep {
  Text case_id;
  Text step;
  std::optional<Texts> staff_ids;
  bool operator==(const AssignStep&) const = default;
};
struct AddTask {
  Text id;
  OptText case_id;
  OptText vehicle_id;
  Text title;
  OptText due_at;
  OptText type_key;
  OptText assignee_id;
  OptText location_id;
  OptText note;
  OptText remind_at;
  bool operator==(const AddTask&) const = default;
};
struct FinishTask {
  TaskRef target;
  OptText note;
  OptText result;
  OptText anyway;
  bool operator==(const FinishTask&) const = default;
};
struct ResumeTask {
  TaskRef target;
  bool operator==(const ResumeTask&) const = default;
};
struct DropTask {
  TaskRef target;
  bool operator==(const DropTask&) const = default;
};
struct SendPrepared {
  TaskRef target;
  OptText to;
  Text subject;
  Text body;
  OptText anyway;
  bool operator==(const SendPrepared&) const = default;
};
struct SetTaskAppointment {
  TaskRef target;
  OptText at;
  std::optional<std::uint32_t> minutes;
  bool operator==(const SetTaskAppointment&) const = default;
};
struct AddAttachment {
  Text case_id;
  Text attachment_id;
  OptText field;
  Text art;
  Text name;
  Text mime;
  Text sha256;
  OptText thumb_sha256;
  std::int64_t size = 0;
  OptText title;
  bool operator==(const AddAttachment&) const = default;
};
struct SignDocument {
  Text case_id;
  Text signature_id;
  Text document_row_id;
  Text role;
  Text signer;
  Text png_sha256;
  Text pdf_sha256;
  std::int64_t png_size = 0;
  std::int64_t pdf_size = 0;
  bool operator==(const SignDocument&) const = default;
};
struct RemoveAttachment {
  Text case_id;
  Text attachment_id;
  bool operator==(const RemoveAttachment&) const = default;
};
struct SetAttachmentTitle {
  Text case_id;
  Text attachment_id;
  OptText title;
  bool operator==(const SetAttachmentTitle&) const = default;
};
struct RestoreAttachment {
  Text case_id;
  Text attachment_id;
  bool operator==(const RestoreAttachment&) const = default;
};
struct PurgeAttachment {
  Text case_id;
  Text attachment_id;
  Text reason;
  bool operator==(const PurgeAttachment&) const = default;
};
struct RescheduleTask {
  TaskRef target;
  OptText due_at;
  bool operator==(const RescheduleTask&) const = default;
};
struct SetTaskNote {
  TaskRef target;
  OptText note;
  bool operator==(const SetTaskNote&) const = default;
};
struct EditTask {
  TaskRef target;
  Text title;
  OptText type_key;
  TextChange location_id;
  TextChange note;
  TextChange remind_at;
  bool operator==(const EditTask&) const = default;
};
struct SetCaseNote {
  Text case_id;
  OptText note;
  bool operator==(const SetCaseNote&) const = default;
};
struct SetFileAway {
  Text case_id;
  bool away = false;
  bool operator==(const SetFileAway&) const = default;
};
struct RecordIdCardConsent {
  Text case_id;
  Text field;
  Text text_version;
  bool operator==(const RecordIdCardConsent&) const = default;
};
struct ConfirmAttachmentHint {
  Text case_id;
  Text field;
  Text option;
  bool operator==(const ConfirmAttachmentHint&) const = default;
};
struct TrashCase {
  Text case_id;
  Text reason;
  bool operator==(const TrashCase&) const = default;
};
struct RestoreCase {
  Text case_id;
  bool operator==(const RestoreCase&) const = default;
};
struct AddDeregistration {
  Text case_id;
  Text id;
  Text place_id;
  OptText number;
  Texts attachment_ids;
  OptText note;
  bool operator==(const AddDeregistration&) const = default;
};
struct EditDeregistration {
  Text case_id;
  Text id;
  Text place_id;
  OptText number;
  Texts attachment_ids;
  OptText note;
  bool operator==(const EditDeregistration&) const = default;
};
struct RemoveDeregistration {
  Text case_id;
  Text id;
  bool operator==(const RemoveDeregistration&) const = default;
};
struct MarkDeregistration {
  Text case_id;
  Text id;
  DeregistrationWay way = DeregistrationWay::email;
  OptText note;
  bool operator==(const MarkDeregistration&) const = default;
};
struct UndoDeregistration {
  Text case_id;
  Text id;
  bool operator==(const UndoDeregistration&) const = default;
};
struct ConfirmDeregistration {
  Text case_id;
  Text id;
  Text on;
  bool operator==(const ConfirmDeregistration&) const = default;
};
struct NothingToDeregister {
  Text case_id;
  bool operator==(const NothingToDeregister&) const = default;
};
struct BookAppointment {
  Text id;
  OptText case_id;
  OptText type_key;
  Text title;
  Text at;
  std::uint32_t minutes = 0;
  Texts staff;
  Texts rooms;
  OptText location_id;
  Text note;
  bool operator==(const BookAppointment&) const = default;
};
struct EditAppointment {
  Text id;
  TextChange type_key;
  OptText title;
  OptText at;
  std::optional<std::uint32_t> minutes;
  std::optional<Texts> staff;
  std::optional<Texts> rooms;
  TextChange location_id;
  OptText note;
  bool operator==(const EditAppointment&) const = default;
};
struct SetAppointmentSeat {
  Text id;
  std::uint32_t seat = 0;
  OptText staff_id;
  bool operator==(const SetAppointmentSeat&) const = default;
};
struct SetAppointmentExtras {
  Text id;
  std::uint32_t helpers = 0;
  bool video = false;
  bool operator==(const SetAppointmentExtras&) const = default;
};
struct CancelAppointment {
  Text id;
  bool operator==(const CancelAppointment&) const = default;
};
struct SetFlowSeat {
  Text case_id;
  Text field;
  std::uint32_t seat = 0;
  OptText staff_id;
  bool operator==(const SetFlowSeat&) const = default;
};
struct SetFlowExtras {
  Text case_id;
  Text field;
  std::uint32_t helpers = 0;
  bool video = false;
  bool operator==(const SetFlowExtras&) const = default;
};
struct RecordRequestAnswer {
  Text case_id;
  RequestChange change;
  bool operator==(const RecordRequestAnswer&) const = default;
};

}  // namespace actions

struct Action
    : std::variant<actions::CreateCase, actions::UpdateCaseData, actions::StartTask, actions::CompleteTask,
                   actions::SkipTask, actions::ReopenTask, actions::ResolveConflict, actions::CreateDocument,
                   actions::AssignTask, actions::AssignStep, actions::AddTask, actions::FinishTask, actions::ResumeTask,
                   actions::DropTask, actions::SendPrepared, actions::SetTaskAppointment, actions::AddAttachment,
                   actions::SignDocument, actions::RemoveAttachment, actions::SetAttachmentTitle,
                   actions::RestoreAttachment, actions::PurgeAttachment, actions::RescheduleTask, actions::SetTaskNote,
                   actions::EditTask, actions::SetCaseNote, actions::SetFileAway, actions::RecordIdCardConsent,
                   actions::ConfirmAttachmentHint, actions::TrashCase, actions::RestoreCase, actions::AddDeregistration,
                   actions::EditDeregistration, actions::RemoveDeregistration, actions::MarkDeregistration,
                   actions::UndoDeregistration, actions::ConfirmDeregistration, actions::NothingToDeregister,
                   actions::BookAppointment, actions::EditAppointment, actions::SetAppointmentSeat,
                   actions::SetAppointmentExtras, actions::CancelAppointment, actions::SetFlowSeat,
                   actions::SetFlowExtras, actions::RecordRequestAnswer> {
  using variant::variant;
  using CreateCase = actions::CreateCase;
  using UpdateCaseData = actions::UpdateCaseData;
  using StartTask = actions::StartTask;
  using CompleteTask = actions::CompleteTask;
  using SkipTask = actions::SkipTask;
  using ReopenTask = actions::ReopenTask;
  using ResolveConflict = actions::ResolveConflict;
  using CreateDocument = actions::CreateDocument;
  using AssignTask = actions::AssignTask;
  using AssignStep = actions::AssignStep;
  using AddTask = actions::AddTask;
  using FinishTask = actions::FinishTask;
  using ResumeTask = actions::ResumeTask;
  using DropTask = actions::DropTask;
  using SendPrepared = actions::SendPrepared;
  using SetTaskAppointment = actions::SetTaskAppointment;
  using AddAttachment = actions::AddAttachment;
  using SignDocument = actions::SignDocument;
  using RemoveAttachment = actions::RemoveAttachment;
  using SetAttachmentTitle = actions::SetAttachmentTitle;
  using RestoreAttachment = actions::RestoreAttachment;
  using PurgeAttachment = actions::PurgeAttachment;
  using RescheduleTask = actions::RescheduleTask;
  using SetTaskNote = actions::SetTaskNote;
  using EditTask = actions::EditTask;
  using SetCaseNote = actions::SetCaseNote;
  using SetFileAway = actions::SetFileAway;
  using RecordIdCardConsent = actions::RecordIdCardConsent;
  using ConfirmAttachmentHint = actions::ConfirmAttachmentHint;
  using TrashCase = actions::TrashCase;
  using RestoreCase = actions::RestoreCase;
  using AddDeregistration = actions::AddDeregistration;
  using EditDeregistration = actions::EditDeregistration;
  using RemoveDeregistration = actions::RemoveDeregistration;
  using MarkDeregistration = actions::MarkDeregistration;
  using UndoDeregistration = actions::UndoDeregistration;
  using ConfirmDeregistration = actions::ConfirmDeregistration;
  using NothingToDeregister = actions::NothingToDeregister;
  using BookAppointment = actions::BookAppointment;
  using EditAppointment = actions::EditAppointment;
  using SetAppointmentSeat = actions::SetAppointmentSeat;
  using SetAppointmentExtras = actions::SetAppointmentExtras;
  using CancelAppointment = actions::CancelAppointment;
  using SetFlowSeat = actions::SetFlowSeat;
  using SetFlowExtras = actions::SetFlowExtras;
  using RecordRequestAnswer = actions::RecordRequestAnswer;
};

// The raw fields from which an assign_task action is formed; a server may
// name the task by case and step and give one staff member instead of a list.
struct AssignTaskFields {
  std::optional<TaskRef> target;
  OptText case_id;
  OptText step;
  OptText staff_id;
  std::optional<Texts> staff_ids;
  bool operator==(const AssignTaskFields&) const = default;
};

}  // namespace pelora::store
