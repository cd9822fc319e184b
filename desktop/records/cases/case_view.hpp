#pragma once
// The reply of `get_case`: everything the interface shows on the page of one death
// case, gathered by the case service and written once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/records/calendar/staffing_views.hpp"
#include "desktop/records/cases/file_views.hpp"
#include "desktop/records/cases/input_value.hpp"
#include "desktop/records/cases/process_views.hpp"
#include "domain/rights/rights.hpp"
#include "support/json/fwd.hpp"
#include "support/json/value.hpp"

namespace pelora::desktop {

// One mail of the case's mail queue.
struct CaseMailRow {
  std::string rule;
  std::string title;
  std::string recipient;
  std::string state;
  std::string status;
  bool operator==(const CaseMailRow&) const = default;
};

struct OfferedDocument {
  std::string id;
  std::string name;
  bool operator==(const OfferedDocument&) const = default;
};

struct CaseView {
  std::string id;
  std::uint64_t revision = 0;
  std::optional<std::string> number;
  std::optional<std::string> branch;
  std::optional<std::string> full_name;
  std::optional<std::string> birth_date;
  std::optional<std::string> death_at;
  std::vector<CaseFactView> head;
  std::vector<std::string> badges;
  std::vector<CaseMailRow> mail_queue;
  std::optional<PickupView> pickup;
  std::optional<CremationChainView> cremation_chain;
  // The requests to offices and parties, prepared whole by the request service.
  std::optional<json::Value> requests;
  std::vector<SectionView> sections;
  InputValueMap values;  // by field key
  std::vector<ChoiceView> choices;
  std::vector<StepView> steps;
  std::vector<CaseTaskView> tasks;
  std::vector<TaskRowView> case_tasks;
  std::vector<StaffCard> staff;
  std::vector<DocumentView> documents;
  std::vector<CaseAttachmentView> attachments;
  std::vector<TrashedAttachmentView> trashed_attachments;
  std::vector<AttachmentHintView> attachment_hints;
  std::vector<std::string> attachment_arts;  // on offer
  std::vector<AttachmentFieldView> attachment_fields;
  std::vector<ConflictView> conflicts;
  bool local_only = false;
  std::vector<OfferedDocument> offered_documents;
  std::string me;
  std::optional<LockView> lock;
  std::optional<std::string> savepoint;
  std::optional<std::string> firm_inactive;
  std::optional<std::string> note;
  bool file_away = false;
  std::vector<FlowStaffingView> flow_staffing;
  std::optional<domain::Rights> rights_here;
  std::optional<std::string> delete_block;
  std::optional<TrashMark> trash;
  bool archived = false;
  std::optional<ProvisionRef> from_provision;
  std::optional<std::string> process;
};

const json::Record& json_record(json::Type<CaseMailRow>);
const json::Record& json_record(json::Type<OfferedDocument>);
const json::Record& json_record(json::Type<CaseView>);

}  // namespace pelora::desktop
