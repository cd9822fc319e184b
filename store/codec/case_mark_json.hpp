#pragma once
// The JSON forms of the marks of masked cases and appointments
// (masked_marks.marks_json): an array of marks tagged by "kind"; and the
// cooling view of a masked case with its fridge label sheet (cooling_json).
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "store/codec/case_mark.hpp"
#include "support/json/error.hpp"
#include "support/json/fwd.hpp"

namespace pelora::json {
struct Tagged;
}

namespace pelora::store {

const json::Tagged& json_tagged(json::Type<CaseMark>);
const json::Record& json_record(json::Type<TripMark>);

const json::Record& json_record(json::Type<CoolingRow>);
const json::Record& json_record(json::Type<CoolingSheet>);
const json::Record& json_record(json::Type<CoolingView>);

std::string write_cooling_view(const CoolingView& view);
std::expected<CoolingView, json::Error> read_cooling_view(std::string_view text);

std::string write_case_marks(const std::vector<CaseMark>& marks);
std::expected<std::vector<CaseMark>, json::Error> read_case_marks(std::string_view text);

}  // namespace pelora::store
