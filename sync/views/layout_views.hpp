#pragma once

// The server's views of document layouts: the documents overview with its
// slots and layout summaries, a layout opened for editing, and what retiring
// a layout touched.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/codec/rule.hpp"
#include "support/json/fwd.hpp"
#include "sync/views/document_layout.hpp"

namespace pelora::sync {

// A step of the active process that an offer rule can name.
struct StepRef {
  std::string id;
  std::string name;
  bool operator==(const StepRef&) const = default;
};

// The layout one firm uses for a slot instead of the general one.
struct FirmSlotView {
  std::string company_id;
  std::string layout_id;
  std::string layout_name;
  bool operator==(const FirmSlotView&) const = default;
};

struct SlotView {
  std::string slot;  // the id of a document of the process definition
  std::string name;
  std::string template_name;
  std::optional<std::string> layout_id;  // none: no general layout
  std::optional<std::string> layout_name;
  std::vector<FirmSlotView> firms;
  bool operator==(const SlotView&) const = default;
};

struct LayoutSummary {
  std::string id;
  std::string name;
  std::string origin;  // "copy", "blank" or "upload"; any text is taken
  std::optional<std::string> based_on;
  std::optional<std::uint32_t> published_version;  // none while nothing is published
  bool has_unpublished_changes = false;
  bool retired = false;
  std::vector<std::string> used_in;  // keys of the slots that use the layout
  std::vector<std::string> used_in_labels;
  std::vector<std::string> company_ids;  // empty: every company
  bool offered = false;
  std::optional<store::Rule> rule;  // the event the offer is tied to
  std::uint32_t unmapped_fields = 0;
  bool operator==(const LayoutSummary&) const = default;
};

struct DocumentsOverview {
  std::vector<SlotView> slots;
  std::vector<LayoutSummary> layouts;
  std::vector<std::string> warnings;  // finished German texts
  std::vector<StepRef> steps;
  bool operator==(const DocumentsOverview&) const = default;
};

// A slot assignment that a retired layout had; `company_id` empty for the
// general one.
struct RetiredSlot {
  std::string slot;
  std::string company_id;
  std::string name;
  bool operator==(const RetiredSlot&) const = default;
};

struct Retired {
  std::vector<RetiredSlot> slots;
  bool was_offered = false;
  bool operator==(const Retired&) const = default;
};

// A layout opened for editing, with its draft.
struct LayoutEditView {
  std::string id;
  std::string name;
  std::string origin;
  std::optional<std::string> based_on;
  layouts::Layout draft;
  std::optional<std::uint32_t> published_version;
  bool retired = false;
  std::vector<std::string> company_ids;  // empty: every company
  bool operator==(const LayoutEditView&) const = default;
};

const json::Record& json_record(json::Type<StepRef>);
const json::Record& json_record(json::Type<FirmSlotView>);
const json::Record& json_record(json::Type<SlotView>);
const json::Record& json_record(json::Type<LayoutSummary>);
const json::Record& json_record(json::Type<DocumentsOverview>);
const json::Record& json_record(json::Type<RetiredSlot>);
const json::Record& json_record(json::Type<Retired>);
const json::Record& json_record(json::Type<LayoutEditView>);

}  // namespace pelora::sync
