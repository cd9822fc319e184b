#pragma once

// What the case store reads of a tenant's process definition. The store keeps
// the documents as JSON text; reading them into the definition model is the
// process definition model's work, handed in by the caller as a
// `DefinitionReader`. Without a reader every load fails with a clear error
// instead of pretending to know the process.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/schema.hpp"
#include "store/cases/case_records.hpp"
#include "store/db/statement.hpp"

namespace pelora::store {

// A staff member as the choice of step assignees sees them.
struct StaffCandidate {
  std::string id;
  std::string name;
  bool active = true;
  std::vector<std::string> activities;
  std::string company_id;
  std::vector<std::string> branch_ids;
};

// A process definition read from its stored document.
class ProcessDefinition {
 public:
  virtual ~ProcessDefinition() = default;
  // The step ids in the definition's order.
  virtual std::vector<std::string> step_ids() const = 0;
  // The ids of the definition's documents.
  virtual std::vector<std::string> document_ids() const = 0;
  virtual bool has_request_block() const = 0;
  virtual bool coroner_on_site() const = 0;
  virtual const domain::Schema& field_schema() const = 0;
  // Per step the people who may be assigned, from the staff list.
  virtual std::map<std::string, std::vector<std::string>> step_candidates(
      const CaseRecord& record, const std::map<std::string, std::vector<std::string>>& step_assignees,
      const std::vector<StaffCandidate>& staff) const = 0;
};

// Reads a stored definition document; the error is shown after
// "invalid definition: ".
using DefinitionReader =
    std::function<std::expected<std::shared_ptr<const ProcessDefinition>, std::string>(std::string_view json)>;

// Reads one stored definition document with `reader`; the error is
// `DefinitionInvalid`, also when there is no reader.
Result<std::shared_ptr<const ProcessDefinition>> read_definition(const DefinitionReader& reader, std::string_view json);

// The definition a case runs on, with the active version of the same process.
struct CaseDefinition {
  std::string id;
  std::uint32_t version = 0;
  std::optional<std::uint32_t> active_version;
  std::shared_ptr<const ProcessDefinition> definition;
};

// Loads the version a case runs on; `UnknownDefinition` when it is not
// stored, `DefinitionInvalid` when it does not read.
Result<CaseDefinition> load_for_case(Connection& c, const DefinitionReader& reader, std::string_view tenant,
                                     std::string_view definition_id, std::uint32_t version);

// The staff list ordered by name, then id.
Result<std::vector<StaffCandidate>> staff_candidates(Connection& c, std::string_view tenant);

}  // namespace pelora::store
