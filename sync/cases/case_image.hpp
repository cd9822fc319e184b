#pragma once

// A case as the server holds it, whole: the case record with its values, its
// counters and times, the states of its steps, its tasks, events, choices,
// documents, conflicts, attachments, deregistrations and signatures, the
// seats of the appointments its process plans, its note, where its paper
// file is, the firm its invoices fixed, and whether it lies in the trash.
// The store replaces its copy of the case with the image.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "domain/cases/case.hpp"
#include "domain/staffing/appointment_seat.hpp"
#include "store/codec/action.hpp"
#include "store/codec/step_state.hpp"
#include "support/json/fwd.hpp"
#include "support/json/value.hpp"
#include "sync/cases/task_row.hpp"

namespace pelora::sync {

struct StepImage {
  std::string step;
  store::StepState state = store::StepState::inactive;
  std::uint32_t reopen_count = 0;
  std::string updated_at;
  // Chosen by hand; none: the step follows the field it is bound to.
  std::optional<std::vector<std::string>> assignee_ids;
  bool operator==(const StepImage&) const = default;
};

struct EventImage {
  std::uint64_t logical_time = 0;  // unique within the case
  std::string kind;
  json::Value payload;
  std::string actor;
  std::string recorded_at;
  std::optional<std::string> device_name;  // of a device's action run on the server
  std::optional<std::string> device_time;
  bool operator==(const EventImage&) const = default;
};

struct ChoiceImage {
  std::string choice_id;
  std::string step;
  std::string made_at;
  bool operator==(const ChoiceImage&) const = default;
};

// One version of a document of the case.
struct DocumentImage {
  std::string id;
  std::string document;
  std::string template_id;  // key "template"
  domain::FieldValues values;
  std::string idempotency_key;
  std::string created_at;
  std::optional<std::string> pdf_sha256;
  std::optional<std::string> rendered_with;
  bool operator==(const DocumentImage&) const = default;
};

enum class ConflictKind : unsigned char { field, action, duplicate, document };

// A change from a device that clashed with the server's state; open while it
// has no resolution.
struct ConflictRow {
  std::string id;
  std::string case_id;
  ConflictKind kind = ConflictKind::field;
  std::optional<std::string> field_path;
  std::optional<domain::FieldValue> server_value;
  std::optional<domain::FieldValue> device_value;
  std::optional<std::string> detail;
  std::string actor;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
  std::string created_at;
  std::optional<store::Resolution> resolution;
  std::optional<std::string> resolved_by;
  std::optional<std::string> resolved_at;
  bool operator==(const ConflictRow&) const = default;
};

struct AttachmentImage {
  std::string id;
  std::optional<std::string> field;  // path of the attachments field that holds it
  std::string art;                   // the label given when it was attached
  std::string name;
  std::string mime;
  std::string sha256;
  std::optional<std::string> thumb_sha256;
  std::int64_t size = 0;
  std::string created_at;
  std::string created_by;
  std::string created_by_name;
  std::optional<std::string> title;
  std::optional<std::string> removed_at;  // put into the trash
  std::optional<std::string> removed_by;
  std::optional<std::string> removed_by_name;
  bool operator==(const AttachmentImage&) const = default;
};

struct DeregistrationRow {
  std::string id;
  std::string case_id;
  std::string place_id;  // the office to be told
  std::optional<std::string> number;
  std::vector<std::string> attachment_ids;
  std::optional<std::string> note;
  std::optional<store::DeregistrationWay> way;  // none while open
  std::optional<std::string> done_at;
  std::optional<std::string> done_by;
  std::optional<std::string> done_by_name;
  std::optional<std::string> sent_to;
  std::optional<std::string> letter_sha256;
  std::optional<std::string> done_note;
  std::optional<std::string> confirmed_on;
  std::optional<std::string> last_error;
  std::string created_at;
  std::string created_by;
  bool mail_unsure = false;  // never mailed again by itself
  bool operator==(const DeregistrationRow&) const = default;
};

struct SignatureImage {
  std::string id;
  std::string document_row_id;
  std::string role;
  std::string signer;
  std::string png_sha256;
  std::string pdf_sha256;
  std::string signed_at;
  std::string actor;
  std::string actor_name;
  std::optional<std::string> device_name;
  std::optional<std::string> device_time;
  bool operator==(const SignatureImage&) const = default;
};

struct CaseTrash {
  std::string at;
  std::string by;
  std::string reason;
  bool operator==(const CaseTrash&) const = default;
};

struct CaseImage {
  domain::Case case_record;  // key "case"
  std::uint64_t revision = 0;
  std::uint64_t clock = 0;
  std::string created_at;
  std::string updated_at;
  std::int64_t change_seq = 0;
  std::vector<StepImage> steps;
  std::vector<TaskRow> tasks;
  std::vector<EventImage> events;
  std::vector<ChoiceImage> choices;
  std::vector<DocumentImage> documents;
  std::vector<ConflictRow> conflicts;
  std::vector<AttachmentImage> attachments;
  std::vector<DeregistrationRow> deregistrations;
  std::optional<std::string> fixed_company_id;
  std::optional<std::string> note;
  bool file_away = false;  // the paper file is away
  // By the key of the appointment's field: a date field's key, or a list's
  // key, "#" and the row's id.
  std::map<std::string, domain::FlowSeats> flow_seats;
  std::vector<SignatureImage> signatures;
  std::optional<CaseTrash> trash;
  bool operator==(const CaseImage&) const = default;
};

const json::Words& json_words(json::Type<ConflictKind>);
const json::Record& json_record(json::Type<StepImage>);
const json::Record& json_record(json::Type<EventImage>);
const json::Record& json_record(json::Type<ChoiceImage>);
const json::Record& json_record(json::Type<DocumentImage>);
const json::Record& json_record(json::Type<ConflictRow>);
const json::Record& json_record(json::Type<AttachmentImage>);
const json::Record& json_record(json::Type<DeregistrationRow>);
const json::Record& json_record(json::Type<SignatureImage>);
const json::Record& json_record(json::Type<CaseTrash>);
const json::Record& json_record(json::Type<CaseImage>);

}  // namespace pelora::sync
