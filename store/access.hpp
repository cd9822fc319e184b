#pragma once

// What the store asks of the rights model when it guards a record: whether a
// grant set allows a requirement at the place of the record. The rights model
// itself lives in the domain layer; the store sees it only through
// `GrantSet`.

#include <optional>
#include <string>
#include <string_view>

namespace pelora::store {

// An area of work reached at a level, e.g. `kalender` at "sehen".
struct Requirement {
  std::string area;
  std::string level;

  bool operator==(const Requirement&) const = default;
};

// The firm and branch a record belongs to; both absent is the empty place.
struct Place {
  std::optional<std::string> company_id;
  std::optional<std::string> branch_id;

  bool operator==(const Place&) const = default;
};

class GrantSet {
 public:
  virtual ~GrantSet() = default;
  virtual bool allows(const Requirement& requirement, const Place& place) const = 0;
};

// The first level of an area's list that is not "kein": the level at which a
// person sees the area at all. Absent for an unknown area.
std::optional<std::string_view> lowest_level(std::string_view area);

}  // namespace pelora::store
