#pragma once

// Offices and clergy as the server sends them in a pull page: cemetery
// offices and which cemetery they serve, parish offices with their clergy,
// the clergy, and the tenant's grave kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/codec/seat_records.hpp"
#include "support/json/fwd.hpp"

namespace pelora::sync {

enum class CemeteryOfficeMode : unsigned char { calendar, email };
enum class RecipientsMode : unsigned char { adds, replaces };

struct CemeteryOfficeImage {
  std::string id;
  std::string name;
  CemeteryOfficeMode mode = CemeteryOfficeMode::calendar;
  std::vector<std::string> request_to;  // where a request goes in mode "email"
  std::optional<std::string> contact;
  std::optional<std::string> phone;
  std::vector<store::CemeteryRecipient> recipients;
  std::optional<std::string> note;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<std::string> address;
  bool operator==(const CemeteryOfficeImage&) const = default;
};

// Which office serves one cemetery (a location), kept under the cemetery's id.
struct CemeteryAssignmentImage {
  std::string id;
  std::optional<std::string> office_id;
  std::vector<store::CemeteryRecipient> own_recipients;
  RecipientsMode recipients_mode = RecipientsMode::adds;
  std::int64_t change_seq = 0;
  bool operator==(const CemeteryAssignmentImage&) const = default;
};

struct ClergyLink {
  std::string clergy_id;
  bool in_distribution = true;  // on the office's distribution list
  bool operator==(const ClergyLink&) const = default;
};

struct ParishOfficeImage {
  std::string id;
  std::string name;
  std::string confession;  // any text
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> note;
  std::vector<std::string> towns;
  std::vector<ClergyLink> clergy;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<std::string> address;
  std::optional<std::string> fax;
  std::optional<std::string> website;
  bool operator==(const ParishOfficeImage&) const = default;
};

struct ClergyImage {
  std::string id;
  std::string name;
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> note;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::string salutation;  // "Herr", "Frau" or empty
  std::optional<std::string> title;
  std::optional<std::string> address;
  std::optional<std::string> mobile;
  bool operator==(const ClergyImage&) const = default;
};

struct GraveKindImage {
  std::string id;
  std::string key;  // places name grave kinds by it
  std::string name;
  bool anonymous = false;
  bool active = false;
  std::string created_at;
  std::int64_t change_seq = 0;
  std::optional<std::string> funeral_kind;
  bool operator==(const GraveKindImage&) const = default;
};

const json::Words& json_words(json::Type<CemeteryOfficeMode>);
const json::Words& json_words(json::Type<RecipientsMode>);
const json::Record& json_record(json::Type<CemeteryOfficeImage>);
const json::Record& json_record(json::Type<CemeteryAssignmentImage>);
const json::Record& json_record(json::Type<ClergyLink>);
const json::Record& json_record(json::Type<ParishOfficeImage>);
const json::Record& json_record(json::Type<ClergyImage>);
const json::Record& json_record(json::Type<GraveKindImage>);

}  // namespace pelora::sync
