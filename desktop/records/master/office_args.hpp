#pragma once
// Parish offices with their clergy, and cemetery offices with the cemeteries they
// serve, as the settings commands take them. Links, recipients and modes have the
// forms the server sends them in.
#include <optional>
#include <string>
#include <vector>

#include "store/codec/seat_records.hpp"
#include "support/json/fwd.hpp"
#include "sync/master/office_image.hpp"

namespace pelora::desktop {

struct ParishOfficeInput {
  std::string name;
  std::string confession;
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> note;
  std::vector<std::string> towns;
  std::vector<sync::ClergyLink> clergy;
  std::optional<std::string> address;
  std::optional<std::string> fax;
  std::optional<std::string> website;
  bool operator==(const ParishOfficeInput&) const = default;
};

struct ClergyInput {
  std::string name;
  std::optional<std::string> email;
  std::optional<std::string> phone;
  std::optional<std::string> note;
  std::optional<std::string> salutation;
  std::optional<std::string> title;
  std::optional<std::string> address;
  std::optional<std::string> mobile;
  bool operator==(const ClergyInput&) const = default;
};

struct CemeteryOfficeInput {
  std::string name;
  std::optional<sync::CemeteryOfficeMode> mode;
  std::vector<std::string> request_to;
  std::optional<std::string> contact;
  std::optional<std::string> phone;
  std::vector<store::CemeteryRecipient> recipients;
  std::optional<std::string> note;
  std::vector<std::string> cemeteries;
  std::optional<std::string> address;
  bool operator==(const CemeteryOfficeInput&) const = default;
};

// Which office serves a cemetery; none leaves it without one.
struct CemeteryAssignmentInput {
  std::optional<std::string> office_id;
  std::vector<store::CemeteryRecipient> own_recipients;
  sync::RecipientsMode recipients_mode = sync::RecipientsMode::adds;
  bool operator==(const CemeteryAssignmentInput&) const = default;
};

const json::Record& json_record(json::Type<ParishOfficeInput>);
const json::Record& json_record(json::Type<ClergyInput>);
const json::Record& json_record(json::Type<CemeteryOfficeInput>);
const json::Record& json_record(json::Type<CemeteryAssignmentInput>);

}  // namespace pelora::desktop
