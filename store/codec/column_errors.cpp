#include "store/codec/column_errors.hpp"

#include "domain/cases/field_value_json.hpp"
#include "store/codec/action_json.hpp"
#include "store/codec/case_mark_json.hpp"
#include "store/codec/op_seen_json.hpp"

namespace pelora::store {

namespace {
template <class T>
std::expected<T, Error> reported(std::expected<T, json::Error> r) {
  if (!r) return std::unexpected(encoding_error(r.error()));
  return std::move(*r);
}
}  // namespace

Error encoding_error(const json::Error& e) {
  return Error::from_json(e.to_string());
}

std::expected<Action, Error> decode_action(std::string_view text) {
  return reported(read_action(text));
}
std::expected<OpSeen, Error> decode_op_seen(std::string_view text) {
  return reported(read_op_seen(text));
}
std::expected<domain::FieldValue, Error> decode_field_value(std::string_view text) {
  return reported(domain::read_field_value(text));
}
std::expected<domain::FieldValues, Error> decode_field_values(std::string_view text) {
  return reported(domain::read_field_values(text));
}
std::expected<std::vector<CaseMark>, Error> decode_case_marks(std::string_view text) {
  return reported(read_case_marks(text));
}
std::expected<KeptRights, Error> decode_kept_rights(std::string_view text) {
  return reported(read_kept_rights(text));
}

}  // namespace pelora::store
