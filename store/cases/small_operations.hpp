#pragma once

// Small operations of the case store that the executor, the pull and the
// record readers use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/schema.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// Whether the schema declares a reference field under the key, directly or
// as the reference part of a compound field.
bool has_ref_field(const domain::Schema& schema, std::string_view key);

// The refusal of a request answer for a process without a request block.
Error no_request_block_error();

// True when every status label says that no request was sent or needed.
bool all_not_requested(const std::vector<std::string>& labels);

// The names in order without those equal to `leave_out`.
std::vector<std::string> other_entries(const std::vector<std::string>& names,
                                       const std::optional<std::string>& leave_out);

// Whether every definition document of a pull page can be read.
bool pull_definitions_readable(const std::vector<std::string>& definition_jsons);

// The number of stored attachment and vehicle paper files of the tenant.
Result<std::int64_t> stored_file_count(Connection& c, std::string_view tenant);

// Defaults of pulled record fields that may be absent.
inline constexpr std::string_view kDefaultProcess = "sterbefall";
inline constexpr std::string_view kDefaultStaffCompany = "f1";
inline constexpr std::string_view kDefaultLineKind = "goods";

}  // namespace pelora::store
