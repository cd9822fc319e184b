#pragma once

// Server answers about people: the check of a driver's licence with its
// photographed pages, and who else is working on a case right now.

#include <optional>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

// The state of the periodic licence check.
enum class LicenceStatus : unsigned char { erledigt, offen, ueberfaellig };

struct LicenceView {
  std::string staff_id;
  std::string name;
  std::string classes;  // the licence classes as one text
  std::optional<std::string> valid_until;
  bool expired = false;
  std::optional<std::string> last_check;
  LicenceStatus status = LicenceStatus::offen;
  bool has_photo = false;
  bool operator==(const LicenceView&) const = default;
};

struct LicencePhotoPage {
  std::string mime;
  std::string data_b64;  // passed on undecoded
  bool operator==(const LicencePhotoPage&) const = default;
};

// A person present on a case, at a step when the server names one.
struct Present {
  std::string name;
  std::optional<std::string> step;
  bool operator==(const Present&) const = default;
};

const json::Words& json_words(json::Type<LicenceStatus>);
const json::Record& json_record(json::Type<LicenceView>);
const json::Record& json_record(json::Type<LicencePhotoPage>);
const json::Record& json_record(json::Type<Present>);

}  // namespace pelora::sync
