#pragma once

// The server's answers to online saves: of master data, staff data and
// settings, of a branch, of a layout and its assets, and the final answer of
// a layout upload.

#include <cstdint>
#include <optional>
#include <string>

#include "support/json/fwd.hpp"
#include "sync/views/layout_views.hpp"

namespace pelora::sync {

struct EntityReply {
  std::string id;  // the saved record's id
  bool operator==(const EntityReply&) const = default;
};

struct BranchReply {
  std::string id;
  std::string name;
  std::string company_id;
  bool operator==(const BranchReply&) const = default;
};

struct LayoutReply {
  std::string id;
  std::optional<std::uint32_t> version;
  std::optional<Retired> retired;  // what retiring the layout touched
  bool operator==(const LayoutReply&) const = default;
};

struct AssetReply {
  std::string sha256;
  bool operator==(const AssetReply&) const = default;
};

struct LayoutUploadReply {
  std::string id;
  std::uint32_t fields = 0;
  std::uint32_t skipped = 0;
  bool operator==(const LayoutUploadReply&) const = default;
};

const json::Record& json_record(json::Type<EntityReply>);
const json::Record& json_record(json::Type<BranchReply>);
const json::Record& json_record(json::Type<LayoutReply>);
const json::Record& json_record(json::Type<AssetReply>);
const json::Record& json_record(json::Type<LayoutUploadReply>);

}  // namespace pelora::sync
