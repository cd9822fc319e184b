#pragma once
// The error of reading and checking a process definition.
#include <cstdint>
#include <string>

namespace pelora::workflow {

struct DefinitionError {
  enum class Kind : std::uint8_t {
    InvalidJson,  // "invalid JSON: <the reader's message>"
  };
  Kind kind = Kind::InvalidJson;
  std::string detail;

  static DefinitionError invalid_json(std::string message) { return {Kind::InvalidJson, std::move(message)}; }
  std::string to_string() const { return "invalid JSON: " + detail; }
  bool operator==(const DefinitionError&) const = default;
};

}  // namespace pelora::workflow
