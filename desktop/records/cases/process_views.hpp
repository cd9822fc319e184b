#pragma once
// The case view's records about the process: steps, the tasks of the case, the people
// who can be assigned, the staff, the sections with their pages and values, the choices
// and the lock. The task row is also the row of the open-task list. Texts (dates,
// labels, state words) come prepared by the case services; these are only written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/records/cases/form_field_view.hpp"
#include "desktop/records/cases/input_value.hpp"
#include "support/json/fwd.hpp"

namespace pelora::desktop {

// A map position.
struct PositionView {
  double lat = 0;
  double lon = 0;
  bool operator==(const PositionView&) const = default;
};

struct PersonCard {
  std::string id;
  std::string name;
  bool active = false;
  std::optional<std::string> absent_until;
  std::optional<std::string> deputy;
  std::optional<std::string> deputy_id;
  std::string phone;  // left out when empty
  std::string email;  // likewise
  bool operator==(const PersonCard&) const = default;
};

struct StaffCard {
  std::string id;
  std::string name;
  std::optional<std::string> absent_until;
  std::optional<std::string> deputy;
  std::optional<std::string> deputy_id;
  std::optional<std::string> company_name;
  bool operator==(const StaffCard&) const = default;
};

struct TaskTypeRef {
  std::string key;
  std::string name;
  std::string kind;
  bool operator==(const TaskTypeRef&) const = default;
};

struct ActivityRef {
  std::string id;
  std::string key;
  std::string name;
  bool operator==(const ActivityRef&) const = default;
};

struct DoneWhenRow {
  std::string list;
  std::string id;
  InputValue rows;
  bool operator==(const DoneWhenRow&) const = default;
};

// The field whose value closes a task.
struct DoneWhenView {
  std::string path;
  std::string label;
  bool in_time = false;
  std::string kind;
  InputValue value;
  bool read_only = false;
  std::vector<std::string> waiting;
  std::optional<InputValue> default_value;
  std::optional<DoneWhenRow> row;
  bool operator==(const DoneWhenView&) const = default;
};

struct TaskRequestRef {
  std::string person;
  std::string name;
  std::string need;
  bool operator==(const TaskRequestRef&) const = default;
};

struct LabelText {
  std::string label;
  std::string text;
  bool operator==(const LabelText&) const = default;
};

struct CallView {
  std::string label;
  std::string phone;
  bool operator==(const CallView&) const = default;
};

struct PhoneView {
  std::string value;
  std::optional<std::string> label;
  bool operator==(const PhoneView&) const = default;
};

// A place shown on a task, a pickup or a calendar entry.
struct PlaceCard {
  std::string label;
  std::string name;
  std::optional<std::string> address;
  std::optional<PositionView> position;
  std::vector<PhoneView> phones;
  std::optional<std::string> phone_note;
  std::string note_label;
  std::optional<std::string> note;
  bool is_private = false;
  bool operator==(const PlaceCard&) const = default;
};

struct StepView {
  std::string id;
  std::string name;
  std::string state;
  std::optional<std::string> notice;
  std::optional<std::string> waiting_on;
  std::optional<std::string> missed;
  std::optional<FormFieldView> decide;
  bool operator==(const StepView&) const = default;
};

// A task of a step of the case.
struct CaseTaskView {
  std::string id;
  std::string step;
  std::string name;
  std::string automation;
  std::string status;
  std::string state;
  std::string created_at;
  std::optional<std::string> closed_at;
  std::vector<std::string> missing;
  std::optional<std::string> finish_label;
  bool filled_on_issue = false;
  bool cooling = false;
  std::vector<PersonCard> assignees;
  bool assignee_auto = false;
  std::optional<std::string> assignee_from_label;
  std::vector<PersonCard> assignee_field_people;
  bool taken_over_by_me = false;
  std::optional<ActivityRef> activity;
  std::optional<std::string> note;
  std::optional<std::string> done_by;
  std::vector<std::string> waiting_soft;
  bool operator==(const CaseTaskView&) const = default;
};

// A row of the case's task list and of the open-task list.
struct TaskRowView {
  std::string kind;
  std::optional<std::string> task_id;
  std::optional<std::string> rule;
  std::optional<std::string> case_id;
  std::optional<std::string> company_id;
  std::optional<std::string> branch_id;
  std::optional<std::string> vehicle_id;
  std::optional<std::string> series_id;
  std::optional<std::string> series_label;
  std::optional<std::string> case_number;
  std::optional<std::string> deceased_name;
  std::string subject;
  std::optional<std::string> step;
  std::string name;
  std::string title;
  std::string automation;
  std::string state;
  std::string status;
  std::vector<std::string> missing;
  std::vector<std::string> waiting;
  std::vector<std::string> waiting_soft;
  std::vector<std::string> missed;
  std::optional<std::string> finish_label;
  bool filled_on_issue = false;
  bool cooling = false;
  std::vector<PersonCard> assignees;
  bool assignee_auto = false;
  std::optional<std::string> assignee_from_label;
  std::vector<PersonCard> assignee_field_people;
  bool taken_over_by_me = false;
  std::string created_at;
  std::optional<std::string> due_at;
  bool overdue = false;
  std::optional<std::string> appointment_at;
  std::optional<std::uint32_t> appointment_minutes;
  std::optional<TaskTypeRef> type;
  std::optional<ActivityRef> activity;
  std::optional<std::string> note;
  std::optional<std::string> result;
  std::optional<DoneWhenView> done_when;
  bool closed_by_rule = false;
  std::optional<std::string> created_by;
  std::optional<TaskRequestRef> request;
  std::optional<std::string> done_by;
  std::optional<std::string> closed_at;
  std::optional<std::string> delivery;
  std::optional<std::string> delivery_note;
  std::optional<std::string> channel;
  std::optional<CallView> call;
  bool prepared = false;
  bool reopenable = false;
  std::vector<PlaceCard> places;
  std::optional<std::string> location_id;
  std::optional<std::string> remind_at;
  std::optional<LabelText> case_note;
  std::optional<std::string> form_step;
  bool operator==(const TaskRowView&) const = default;
};

struct LockView {
  std::string label;
  std::string step_id;
  std::string step;
  bool ready = false;
  std::vector<std::string> waits_for;
  std::string button;
  bool operator==(const LockView&) const = default;
};

struct PageValue {
  std::string label;
  std::string value;
  std::string kind;
  std::optional<PositionView> position;
  bool operator==(const PageValue&) const = default;
};

struct SectionPage {
  std::optional<std::string> title;
  std::optional<std::string> short_title;
  std::vector<PageValue> values;
  std::vector<FormFieldView> fields;
  bool operator==(const SectionPage&) const = default;
};

struct SectionView {
  std::string step;
  std::string name;
  std::string state;
  std::uint64_t filled = 0;
  bool can_release = false;
  bool cooling = false;
  std::optional<std::string> notice;
  std::optional<std::string> pickup_note;
  std::optional<std::string> destination_note;
  std::vector<SectionPage> pages;
  std::optional<std::string> request_send_page;
  bool operator==(const SectionView&) const = default;
};

struct ChoiceOptionView {
  std::string step;
  std::string name;
  std::string automation;
  bool ready = false;
  bool operator==(const ChoiceOptionView&) const = default;
};

struct ChoiceView {
  std::string id;
  std::string label;
  std::string summary;
  std::optional<std::string> made;
  std::vector<ChoiceOptionView> options;
  bool operator==(const ChoiceView&) const = default;
};

const json::Record& json_record(json::Type<PositionView>);
const json::Record& json_record(json::Type<PersonCard>);
const json::Record& json_record(json::Type<StaffCard>);
const json::Record& json_record(json::Type<TaskTypeRef>);
const json::Record& json_record(json::Type<ActivityRef>);
const json::Record& json_record(json::Type<DoneWhenRow>);
const json::Record& json_record(json::Type<DoneWhenView>);
const json::Record& json_record(json::Type<TaskRequestRef>);
const json::Record& json_record(json::Type<LabelText>);
const json::Record& json_record(json::Type<CallView>);
const json::Record& json_record(json::Type<PhoneView>);
const json::Record& json_record(json::Type<PlaceCard>);
const json::Record& json_record(json::Type<StepView>);
const json::Record& json_record(json::Type<CaseTaskView>);
const json::Record& json_record(json::Type<TaskRowView>);
const json::Record& json_record(json::Type<LockView>);
const json::Record& json_record(json::Type<PageValue>);
const json::Record& json_record(json::Type<SectionPage>);
const json::Record& json_record(json::Type<SectionView>);
const json::Record& json_record(json::Type<ChoiceOptionView>);
const json::Record& json_record(json::Type<ChoiceView>);

}  // namespace pelora::desktop
