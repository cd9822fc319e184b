#pragma once

// The process definitions the store reads from their stored texts, through the
// process definition model: a device reads tolerantly (unknown keys are
// skipped), a server-role store strictly (the first unknown key fails the
// document). Parsed definitions are kept in one process-wide cache keyed by
// the SHA-256 of the text and the reading, so a definition is parsed once per
// distinct text while it stays among the 64 used last.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/cases/process_definition.hpp"
#include "workflow/definition/definition.hpp"

namespace pelora::store::definitions {

// A definition read from its stored text, with its field schema; immutable
// and shared between threads.
class StoredDefinition final : public ProcessDefinition {
 public:
  explicit StoredDefinition(workflow::Definition definition);

  const workflow::Definition& definition() const { return definition_; }

  std::vector<std::string> step_ids() const override;
  std::vector<std::string> document_ids() const override;
  bool has_request_block() const override;
  bool coroner_on_site() const override;
  const domain::Schema& field_schema() const override { return schema_; }
  // Per step, in the staff list's order: the active staff and whoever is
  // assigned to the step already, so that a current assignee who has left
  // stays visible in the choice.
  std::map<std::string, std::vector<std::string>> step_candidates(
      const CaseRecord& record, const std::map<std::string, std::vector<std::string>>& step_assignees,
      const std::vector<StaffCandidate>& staff) const override;

 private:
  workflow::Definition definition_;
  domain::Schema schema_;
};

// The definition of a stored text, parsed at most once while cached; a text
// that does not read gives `DefinitionInvalid` ("invalid definition: invalid
// JSON: ...") on every call and is never cached.
Result<std::shared_ptr<const StoredDefinition>> parse_cached(std::string_view text, bool strict);

// The store's reader of stored definition texts: strict for a server-role
// store, tolerant on a device.
DefinitionReader definition_reader(bool strict);

}  // namespace pelora::store::definitions
