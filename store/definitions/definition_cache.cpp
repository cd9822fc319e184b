#include "store/definitions/definition_cache.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

#include "support/crypto/hash.hpp"

namespace pelora::store::definitions {

namespace {

constexpr std::size_t kCapacity = 64;

struct Key {
  crypto::Sha256Digest digest;
  bool strict;
  auto operator<=>(const Key&) const = default;
};

struct Entry {
  std::shared_ptr<const StoredDefinition> definition;
  std::uint64_t last_used = 0;
};

// Held only to look up or insert, never while a text is parsed.
struct Cache {
  std::mutex mutex;
  std::map<Key, Entry> entries;
  std::uint64_t tick = 0;
};

Cache& cache() {
  static Cache* c = new Cache();  // lives as long as the process, for every thread
  return *c;
}

std::expected<workflow::Definition, workflow::DefinitionError> read(std::string_view text, bool strict) {
  if (!strict) return workflow::Definition::from_json(text);
  auto d = workflow::Definition::deserialize(text);
  if (!d) return std::unexpected(workflow::DefinitionError::invalid_json(d.error().to_string()));
  return std::move(*d);
}

}  // namespace

StoredDefinition::StoredDefinition(workflow::Definition definition)
    : definition_(std::move(definition)), schema_(definition_.field_schema()) {}

std::vector<std::string> StoredDefinition::step_ids() const {
  std::vector<std::string> out;
  out.reserve(definition_.steps.size());
  for (const workflow::Step& s : definition_.steps) out.push_back(s.id);
  return out;
}

std::vector<std::string> StoredDefinition::document_ids() const {
  std::vector<std::string> out;
  out.reserve(definition_.documents.size());
  for (const workflow::Document& d : definition_.documents) out.push_back(d.id);
  return out;
}

bool StoredDefinition::has_request_block() const {
  return definition_.requests.has_value();
}

bool StoredDefinition::coroner_on_site() const {
  return definition_.coroner_pair().has_value();
}

std::map<std::string, std::vector<std::string>> StoredDefinition::step_candidates(
    const CaseRecord&, const std::map<std::string, std::vector<std::string>>& step_assignees,
    const std::vector<StaffCandidate>& staff) const {
  static const std::vector<std::string> kNone;
  std::map<std::string, std::vector<std::string>> out;
  for (const workflow::Step& step : definition_.steps) {
    const auto it = step_assignees.find(step.id);
    const std::vector<std::string>& assigned = it == step_assignees.end() ? kNone : it->second;
    std::vector<std::string>& ids = out[step.id];
    for (const StaffCandidate& person : staff) {
      if (person.active || std::find(assigned.begin(), assigned.end(), person.id) != assigned.end())
        ids.push_back(person.id);
    }
  }
  return out;
}

Result<std::shared_ptr<const StoredDefinition>> parse_cached(std::string_view text, bool strict) {
  const Key key{crypto::sha256(text), strict};
  Cache& c = cache();
  {
    std::lock_guard lock(c.mutex);
    ++c.tick;
    if (auto it = c.entries.find(key); it != c.entries.end()) {
      it->second.last_used = c.tick;
      return it->second.definition;
    }
  }
  auto parsed = read(text, strict);
  if (!parsed) return std::unexpected(Error::make<ErrorCode::DefinitionInvalid>(parsed.error().to_string()));
  auto definition = std::make_shared<const StoredDefinition>(std::move(*parsed));

  std::lock_guard lock(c.mutex);
  if (c.entries.size() >= kCapacity) {
    auto oldest = std::min_element(c.entries.begin(), c.entries.end(), [](const auto& a, const auto& b) {
      return a.second.last_used < b.second.last_used;
    });
    c.entries.erase(oldest);
  }
  ++c.tick;
  c.entries.insert_or_assign(key, Entry{definition, c.tick});
  return definition;
}

DefinitionReader definition_reader(bool strict) {
  return [strict](std::string_view text) -> std::expected<std::shared_ptr<const ProcessDefinition>, std::string> {
    auto d = parse_cached(text, strict);
    if (!d) return std::unexpected(d.error().field(0));  // the store adds "invalid definition: "
    return std::shared_ptr<const ProcessDefinition>(std::move(*d));
  };
}

}  // namespace pelora::store::definitions
