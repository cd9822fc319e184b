#pragma once

// Suggestions the server finds for a search text: towns, addresses, companies
// and registry offices. The device passes them on unchanged.

#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct TownSuggestion {
  std::string name;
  std::string detail;
  std::string osm;  // the town's map reference as the server sends it
  bool operator==(const TownSuggestion&) const = default;
};

struct AddressSuggestion {
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string country_code;
  bool operator==(const AddressSuggestion&) const = default;
};

// An optional text is none when the server gave null or nothing; an empty
// string is a text.
struct CompanyCandidate {
  std::string name;
  std::optional<std::string> street;
  std::optional<std::string> postcode;
  std::optional<std::string> city;
  std::optional<std::string> country;
  std::optional<std::string> phone;
  std::optional<std::string> email;
  std::optional<std::string> tax_number;
  std::optional<std::string> vat_id;
  std::vector<std::string> sources;
  bool operator==(const CompanyCandidate&) const = default;
};

struct StandesamtCandidate {
  std::string name;
  std::optional<std::string> street;
  std::optional<std::string> postcode;
  std::optional<std::string> city;
  std::optional<std::string> phone;
  std::optional<std::string> email;
  std::optional<std::string> contact_name;
  std::optional<std::string> opening_hours;
  std::optional<std::string> certification;
  std::vector<std::string> jurisdiction;
  std::vector<std::string> sources;
  bool operator==(const StandesamtCandidate&) const = default;
};

const json::Record& json_record(json::Type<TownSuggestion>);
const json::Record& json_record(json::Type<AddressSuggestion>);
const json::Record& json_record(json::Type<CompanyCandidate>);
const json::Record& json_record(json::Type<StandesamtCandidate>);

}  // namespace pelora::sync
