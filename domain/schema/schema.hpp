#pragma once
// The declared case fields of a process definition, by key, and the lookups
// every view, form and rule asks of them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/field_decl.hpp"

namespace pelora::domain {

class Schema {
 public:
  Schema() = default;
  // Each declaration under its key; a later duplicate wins.
  explicit Schema(const std::vector<FieldDecl>& declarations);

  // The declaration of a key, or null. No allocation.
  const FieldDecl* field(std::string_view key) const;
  const std::map<std::string, FieldDecl, std::less<>>& declarations() const { return fields_; }

  // True for an undeclared key; otherwise whether `visible_when` holds.
  bool condition_holds(std::string_view key, ValueLookup lookup) const;
  std::string field_label(std::string_view key) const;
  std::string field_caption(std::string_view key, ValueLookup lookup) const;
  // How a step's field is named among its open entries: the declared field's
  // caption for the case; none for a path the schema does not declare.
  std::optional<std::string> step_field_text(std::string_view path, ValueLookup lookup) const;
  // Declared, or one of the computed keys that always carry a value.
  bool has_value_key(std::string_view key) const;
  // Whether the field counts as settled for a task.
  bool check_rule(std::string_view key, ValueLookup lookup) const;
  // The id of the place a value of the field stands for, or null.
  static const std::string* options_for(const FieldDecl& decl, const FieldValue& value);
  // A copy with the sub-fields of a list field added under their own keys.
  Schema for_rows(std::string_view list_key) const;

  // The text with every placeholder replaced by the case's value; none when
  // one cannot be filled.
  std::optional<std::string> fill_placeholders(std::string_view text, ValueLookup lookup) const;
  // The warning of a date-time field that lies before the fields it names.
  std::optional<std::string> warning_for(std::string_view key, ValueLookup lookup) const;
  // The place id of the latest completed appointment row over all list fields.
  std::optional<std::string> last_done_row_place(ValueLookup lookup) const;

 private:
  std::map<std::string, FieldDecl, std::less<>> fields_;
};

bool is_derived_key(std::string_view key);
bool is_client_name_key(std::string_view key);

}  // namespace pelora::domain
