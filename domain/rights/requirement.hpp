#pragma once
// What an operation needs of the acting person, its German description and
// its short text form (`area:level`, `right:key`, `create:orte`).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "domain/rights/area.hpp"

namespace pelora::domain {

struct Requirement {
  struct Everyone {
    bool operator==(const Everyone&) const = default;
  };
  struct AreaLevel {
    Area area;
    // Always one of the statically stored level words (empty for a word that is
    // on no ladder), so requirements can be built from temporaries.
    std::string_view level;
    bool operator==(const AreaLevel&) const = default;
  };
  struct RightNeeded {
    Right right;
    bool operator==(const RightNeeded&) const = default;
  };
  struct Create {
    CreateKind kind = CreateKind::Orte;
    bool operator==(const Create&) const = default;
  };
  struct Any {
    std::vector<Requirement> members;
    bool operator==(const Any&) const = default;
  };

  std::variant<Everyone, AreaLevel, RightNeeded, Create, Any> value;

  static Requirement everyone() { return {Everyone{}}; }
  static Requirement area(Area a, std::string_view level) { return {AreaLevel{a, canonical_level(level)}}; }
  static Requirement right(Right r) { return {RightNeeded{r}}; }
  static Requirement create() { return {Create{}}; }
  static Requirement any(std::vector<Requirement> members) { return {Any{std::move(members)}}; }

  // Reads the text form; none for anything that is not exactly one of the forms.
  static std::optional<Requirement> parse(std::string_view text);

  bool operator==(const Requirement&) const = default;
};

namespace rights {
// German one-line description, as shown in refusals and right requests.
std::string describe_grant(const Requirement& requirement);
}  // namespace rights

}  // namespace pelora::domain
