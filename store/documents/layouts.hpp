#pragma once

// The tenant's document layouts: a draft edited on the server, its published
// versions (never changed once written), the choice of layout per document
// slot and firm, and the uploaded images and PDF backgrounds by hash.
// Devices receive layouts, versions and slots by pull and never edit drafts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/store.hpp"

namespace pelora::store::documents {

struct LayoutRow {
  std::string id;
  std::string name;
  std::string origin;  // copy, blank or upload
  std::optional<std::string> based_on;
  std::string draft_json;  // empty on a device
  std::optional<std::uint32_t> published_version;
  bool retired = false;
  std::string updated_at;
  bool offered = false;
  std::optional<std::string> rule_json;
  // The firms it is for; empty for all firms (also an unreadable list).
  std::vector<std::string> company_ids;
  bool operator==(const LayoutRow&) const = default;
};
// One layout; `UnknownLayout` when there is none.
Result<LayoutRow> layout(Store& store, std::string_view tenant, std::string_view layout_id);

struct PublishedLayout {
  std::uint32_t version = 0;
  std::string json;
  bool operator==(const PublishedLayout&) const = default;
};
// The version that prints; absent while none is published or the layout is retired.
Result<std::optional<PublishedLayout>> published_layout(Store& store, std::string_view tenant,
                                                        std::string_view layout_id);

struct LayoutNameAndPaths {
  std::string name;
  std::optional<std::string> bound_paths;  // absent while nothing is published
  bool operator==(const LayoutNameAndPaths&) const = default;
};
// Name and published bound paths, retired or not; absent for an unknown layout.
Result<std::optional<LayoutNameAndPaths>> layout_name_and_paths(Store& store, std::string_view tenant,
                                                                std::string_view layout_id);

// The bound paths (JSON list) of the layout a document slot prints with for
// a firm: the firm's own choice when its layout is live and published, else
// the choice for all firms; absent when the default layout applies.
Result<std::optional<std::string>> slot_bound_paths(Store& store, std::string_view tenant, std::string_view slot,
                                                    std::string_view company_id);

struct OfferedLayout {
  std::string id;
  std::string name;
  std::optional<std::string> rule_json;
  std::string bound_paths;
  bool operator==(const OfferedLayout&) const = default;
};
// The live, published layouts offered as documents of their own to a firm,
// by id. A layout for all firms is offered to every firm.
Result<std::vector<OfferedLayout>> offered_layouts(Store& store, std::string_view tenant, std::string_view company_id);

struct LayoutAsset {
  std::string mime;
  Bytes bytes;
  bool operator==(const LayoutAsset&) const = default;
};
Result<std::optional<LayoutAsset>> layout_asset(Store& store, std::string_view tenant, std::string_view sha256);
// Keeps an image or PDF under its hash; bytes that do not match the hash are
// `LayoutAssetHash`. Storing the same bytes again changes nothing.
Status store_layout_asset(Store& store, std::string_view tenant, std::string_view sha256, std::string_view mime,
                          const Bytes& bytes);

// Writes of pulled layouts. A device keeps the draft empty.
struct PulledLayout {
  LayoutRow row;
  std::int64_t change_seq = 0;
};
Status upsert_layout(Store& store, std::string_view tenant, const PulledLayout& layout);
struct LayoutVersion {
  std::string layout_id;
  std::uint32_t version = 0;
  std::string json;
  std::string published_at;
  std::string published_by;
  std::string bound_paths = "[]";
};
// A version already held is kept as it is.
Status insert_layout_version(Store& store, std::string_view tenant, const LayoutVersion& version);
// Sets the layout of a slot for a firm ('' for all firms).
Status set_slot(Store& store, std::string_view tenant, std::string_view slot, std::string_view company_id,
                std::string_view layout_id, std::int64_t change_seq);
Status clear_slot(Store& store, std::string_view tenant, std::string_view slot, std::string_view company_id);
// A deleted layout: the row goes with its versions unless it was written
// at or after `change_seq`. True when it went.
Result<bool> delete_layout(Store& store, std::string_view tenant, std::string_view layout_id, std::int64_t change_seq);

}  // namespace pelora::store::documents
