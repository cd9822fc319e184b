#pragma once
// The built-in document kinds a process definition may name as template, with
// the case fields each fills and the keys that name the case on it.

#include <optional>
#include <span>
#include <string_view>

#include "domain/schema/field_kind.hpp"

namespace pelora::domain {

struct DocumentField {
  std::string_view key;
  FieldType type;
};

struct DocumentKind {
  std::string_view key;
  std::span<const DocumentField> fields;
  std::span<const std::string_view> head;
};

// The kind whose key equals `key` exactly; none for anything else.
const DocumentKind* document_kind(std::string_view key);
std::span<const DocumentKind> document_kinds();

}  // namespace pelora::domain
