#pragma once

// Own fields (fields the tenant adds to vehicles, staff, suppliers and rooms)
// and the definitions of the process, as the server sends them in a pull page.

#include <cstdint>
#include <string>

#include "support/json/fwd.hpp"

namespace pelora::sync {

struct OwnFieldSetImage {
  std::string entity;  // "vehicle", "staff", "supplier" or "room"
  std::string fields;  // a JSON array of OwnField records, as text
  std::int64_t change_seq = 0;
  bool operator==(const OwnFieldSetImage&) const = default;
};

struct OwnFieldValuesImage {
  std::string entity;
  std::string record_id;
  std::string values;  // a JSON object from an own field's key to its value, as text
  std::int64_t change_seq = 0;
  bool operator==(const OwnFieldValuesImage&) const = default;
};

// One version of a process definition; `id` and `version` name it.
struct DefinitionImage {
  std::string id;
  std::uint32_t version = 0;
  std::string name;
  std::string json;  // the definition document as text, read where it is used
  std::string created_at;
  std::int64_t change_seq = 0;
  bool operator==(const DefinitionImage&) const = default;
};

// The definition version that one process uses.
struct ActiveImage {
  std::string process = "sterbefall";
  std::string definition_id;
  std::uint32_t definition_version = 0;
  std::string activated_at;
  std::int64_t change_seq = 0;
  bool operator==(const ActiveImage&) const = default;
};

const json::Record& json_record(json::Type<OwnFieldSetImage>);
const json::Record& json_record(json::Type<OwnFieldValuesImage>);
const json::Record& json_record(json::Type<DefinitionImage>);
const json::Record& json_record(json::Type<ActiveImage>);

}  // namespace pelora::sync
