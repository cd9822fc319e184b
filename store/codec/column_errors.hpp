#pragma once
// What a store load makes of a JSON column or meta value that does not read.
// The queue's action and seen texts, stored field values, masked marks and
// kept rights are reported: the load fails with the store's `Encoding` error,
// "encoding: " and the reader's message with its position. (Layout rules and
// the note references of conflict paths read as absent instead; see
// `layout_rule` and `note_reference`.)
#include <expected>
#include <string_view>
#include <vector>

#include "domain/cases/field_value.hpp"
#include "store/codec/action.hpp"
#include "store/codec/case_mark.hpp"
#include "store/codec/error.hpp"
#include "store/codec/kept_rights.hpp"
#include "store/codec/op_seen.hpp"
#include "support/json/error.hpp"

namespace pelora::store {

Error encoding_error(const json::Error& e);

std::expected<Action, Error> decode_action(std::string_view action_json);
std::expected<OpSeen, Error> decode_op_seen(std::string_view seen_json);
std::expected<domain::FieldValue, Error> decode_field_value(std::string_view value_json);
std::expected<domain::FieldValues, Error> decode_field_values(std::string_view values_json);
std::expected<std::vector<CaseMark>, Error> decode_case_marks(std::string_view marks_json);
std::expected<KeptRights, Error> decode_kept_rights(std::string_view meta_value);

}  // namespace pelora::store
