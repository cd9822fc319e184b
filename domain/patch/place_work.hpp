#pragma once
// Small shared rules: who does a work at a place, grave kinds, the rows of an
// attachments field and lists of mail addresses.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "domain/cases/field_value.hpp"

namespace pelora::domain {

struct PlaceWork {
  std::string key;
  std::string label;
  bool operator==(const PlaceWork&) const = default;
};

struct WhoFriedhof {
  bool operator==(const WhoFriedhof&) const = default;
};
struct WhoBestatter {
  bool operator==(const WhoBestatter&) const = default;
};
struct WhoGaertner {
  bool operator==(const WhoGaertner&) const = default;
};

// The cemetery, the undertaker, the gardener, or a place given by its id.
struct PlaceWorkWho : std::variant<WhoFriedhof, WhoBestatter, WhoGaertner, std::string> {
  using variant::variant;
  static PlaceWorkWho place(std::string id) { return PlaceWorkWho(std::in_place_index<3>, std::move(id)); }
  const std::string* place_id() const { return std::get_if<3>(static_cast<const variant*>(this)); }
  // "friedhof", "bestatter", "gaertner" or "ort".
  std::string_view short_text() const;
};

struct PlaceWorkAssignment {
  std::string work;
  PlaceWorkWho who = WhoBestatter{};
  bool operator==(const PlaceWorkAssignment&) const = default;
};

struct GraveKind {
  std::string key;
  std::string name;
  std::optional<std::uint16_t> years;
  std::optional<std::int64_t> price_cents;
  bool cross_allowed = false;
  bool anonymous = false;
  std::optional<std::string> funeral_kind;
  bool operator==(const GraveKind&) const = default;
};

std::optional<std::string> who_does_work(const std::vector<PlaceWorkAssignment>& assignments, std::string_view work);
std::vector<std::pair<PlaceWorkAssignment, PlaceWork>> select_works(const std::vector<PlaceWorkAssignment>& assignments,
                                                                    const std::vector<PlaceWork>& works);

bool grave_is_anonymous(const std::optional<std::vector<GraveKind>>& kinds, std::string_view key);
bool grave_allows_cross(const std::optional<std::vector<GraveKind>>& kinds, std::string_view key);

struct Attachment {
  std::string id;
  std::string art;
};
// One row per attachment with its kind under "art"; absent without attachments.
std::optional<FieldValue> attachment_rows(const std::vector<Attachment>& attachments);

// 1 to 10 trimmed addresses split at "," and ";", or the offending part
// (empty when no address was given).
std::variant<std::vector<std::string>, std::string> parse_addresses(std::string_view text);
// The looser test used before previews and mail queueing.
bool looks_like_email(std::string_view text);

}  // namespace pelora::domain
