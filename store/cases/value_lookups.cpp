#include "store/cases/value_lookups.hpp"

#include "domain/cases/field_value_json.hpp"
#include "store/masterdata/companies.hpp"

namespace pelora::store {

Result<bool> field_value_in_use(Connection& c, std::string_view tenant_id, std::string_view key,
                                std::string_view record_id) {
  return companies::referenced_by_case_field(c, tenant_id, key,
                                             domain::write_field_value(domain::FieldValue::ref(std::string(record_id))));
}

Result<std::optional<places::OtherCase>> case_with_field_value(Connection& c, std::string_view tenant_id,
                                                               std::string_view key, const domain::FieldValue& value,
                                                               std::string_view except_case_id,
                                                               std::string_view left_key) {
  // No stored value has a date-time without a text form, so such a probe finds nothing.
  if (!domain::writable(value)) return std::nullopt;
  return places::case_holding(c, tenant_id, except_case_id, key, domain::write_field_value(value), left_key);
}

std::optional<time::OffsetDateTime> date_time_field(const domain::FieldValues& values, std::string_view key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  if (const time::OffsetDateTime* at = it->second.as_date_time()) return *at;
  return std::nullopt;
}

}  // namespace pelora::store
