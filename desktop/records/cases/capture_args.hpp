#pragma once
// Documents captured for a case: files as base64 text, and what the recognition of
// // an identity document may read.
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

enum class IdDocument { id_card, passport, licence };
const json::Words& json_words(json::Type<IdDocument>);

struct DocumentFile {
  std::string mime;
  std::string data_b64;
  bool operator==(const DocumentFile&) const = default;
};
const json::Record& json_record(json::Type<DocumentFile>);

struct IdCardScope {
  std::vector<IdDocument> documents;
  bool android = false;
  bool operator==(const IdCardScope&) const = default;
};
const json::Record& json_record(json::Type<IdCardScope>);

}  // namespace pelora::desktop
