#include "domain/rights/requirement.hpp"

namespace pelora::domain {

std::optional<Requirement> Requirement::parse(std::string_view text) {
  auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view k = text.substr(0, colon);
  std::string_view v = text.substr(colon + 1);
  if (k.size() < 4 || k.size() > 18) return std::nullopt;
  if (k == "right") {
    if (auto r = right_from_key(v)) return Requirement::right(*r);
    return std::nullopt;
  }
  if (k == "create") {
    if (v == "orte") return Requirement::create();
    return std::nullopt;
  }
  if (auto a = area_from_key(k)) {
    if (auto pos = level_position(*a, v)) return Requirement{AreaLevel{*a, ladder(*a)[*pos]}};
  }
  return std::nullopt;
}

namespace rights {

std::string describe_grant(const Requirement& requirement) {
  if (std::holds_alternative<Requirement::Everyone>(requirement.value)) return "Jede angemeldete Person";
  if (const auto* r = std::get_if<Requirement::AreaLevel>(&requirement.value)) {
    auto level = level_label(r->area, r->level);
    if (!level) return std::string(label(r->area));
    if (r->area == Area::Team && r->level == kAlle) return std::string(*level);
    std::string out(label(r->area));
    out += ' ';
    out += *level;
    return out;
  }
  if (const auto* r = std::get_if<Requirement::RightNeeded>(&requirement.value)) return std::string(label(r->right));
  if (std::holds_alternative<Requirement::Create>(requirement.value)) return "Orte aus Auswahllisten anlegen";
  const auto& any = std::get<Requirement::Any>(requirement.value);
  std::string out;
  for (std::size_t i = 0; i < any.members.size(); ++i) {
    if (i > 0) out += " oder ";
    out += describe_grant(any.members[i]);
  }
  return out;
}

}  // namespace rights
}  // namespace pelora::domain
