#pragma once

// Everything the application needs to show and work on one case, loaded in
// one go: the case with its fields, its process definition, branch and firm,
// documents and their layouts, steps, tasks, choices, conflicts and whether
// the server refused it. Reads only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/case_records.hpp"
#include "store/cases/process_definition.hpp"
#include "store/db/store.hpp"
#include "support/time/date_time.hpp"

namespace pelora::store {

struct UsedLayout {
  std::string layout_id;
  std::string name;
  std::optional<std::string> bound_paths;  // JSON list; absent while nothing is published
};

struct CaseView {
  CaseRecord record;
  CaseDefinition definition;
  std::vector<std::string> steps;
  bool has_request_block = false;
  bool coroner_on_site = false;
  std::vector<std::string> definition_documents;
  std::optional<std::string> branch_id;
  std::optional<std::string> branch_name;
  std::vector<DocumentRecord> documents;
  std::map<std::string, std::vector<std::string>> step_assignees;
  std::map<std::string, std::vector<std::string>> step_candidates;
  std::map<std::string, std::string> step_states;
  std::vector<TaskRecord> tasks;
  std::vector<UsedLayout> layouts;
  std::string company_id;  // empty when the tenant has no firm at all
  std::vector<CaseChoice> choices;
  std::vector<ConflictRecord> conflicts;
  bool refused = false;
};

// Tenant guard, then the case must be visible through `faelle`; a case the
// person may not see is `UnknownCase`, as a missing one. The case's
// definition is read with `reader`.
Result<CaseView> case_view(Store& store, const DefinitionReader& reader, std::string_view tenant,
                           std::string_view case_id);
// As `case_view`, but a case seen only through `kuehlung` loads too.
Result<CaseView> case_view_with_cooling(Store& store, const DefinitionReader& reader, std::string_view tenant,
                                        std::string_view case_id);
// The loading steps alone, without the access check.
Result<CaseView> load_case_view(const Tenant& t, const DefinitionReader& reader, std::string_view case_id);

// The people the definition offers for each step, among the staff who may
// see the case at `place`: nobody is offered a case they may not see.
Result<std::map<std::string, std::vector<std::string>>> step_candidates_seeing(
    const Tenant& t, const ProcessDefinition& definition, const CaseRecord& record,
    const std::map<std::string, std::vector<std::string>>& step_assignees, std::vector<StaffCandidate> staff,
    const domain::Place& place);

// The firm of a case: its fixed firm, else the firm of its branch, else the
// first active firm; `UnknownCompany` with an empty id when there is none.
Result<std::string> company_of_case(const Tenant& t, std::string_view case_id,
                                    const std::optional<std::string>& branch_id);

}  // namespace pelora::store
