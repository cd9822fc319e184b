#include "workflow/rules/staff_refs.hpp"

#include <algorithm>

namespace pelora::workflow::rules {
namespace {

bool is_staff_ref(const domain::FieldDecl& d) {
  return d.type == domain::FieldKind::Ref && d.entity == domain::RefEntity::Staff;
}

std::vector<const domain::FieldDecl*> staff_columns(const domain::FieldDecl& d) {
  std::vector<const domain::FieldDecl*> out;
  if (d.type != domain::FieldKind::List) return out;
  for (const domain::FieldDecl& sub : d.fields)
    if (is_staff_ref(sub)) out.push_back(&sub);
  return out;
}

}  // namespace

std::optional<std::vector<std::string>> ref_field_of(std::string_view key, const domain::Schema& schema,
                                                     domain::ValueLookup lookup) {
  const domain::FieldDecl* d = schema.field(key);
  if (!d) return std::nullopt;
  const auto columns = staff_columns(*d);
  if (!is_staff_ref(*d) && columns.empty()) return std::nullopt;
  std::vector<std::string> ids;
  const auto value = lookup(key);
  if (!value) return ids;
  if (const auto* rows = value->as_list()) {
    for (const domain::ListRow& row : *rows)
      for (const domain::FieldDecl* column : columns) {
        auto cell = row.values.find(column->key);
        if (cell == row.values.end()) continue;
        const std::string* id = cell->second.as_ref();
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
      }
  } else if (const std::string* id = value->as_ref()) {
    ids.push_back(*id);
  }
  return ids;
}

std::optional<std::string> staff_activity_of(std::string_view key, const domain::Schema& schema) {
  const domain::FieldDecl* d = schema.field(key);
  if (!d) return std::nullopt;
  if (is_staff_ref(*d)) return d->activity;
  const auto columns = staff_columns(*d);
  return columns.empty() ? std::nullopt : columns.front()->activity;
}

}  // namespace pelora::workflow::rules
