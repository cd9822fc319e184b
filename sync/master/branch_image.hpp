#pragma once

// A branch (Niederlassung) of one of the tenant's companies as the server
// sends it in a pull page. Read from an object only; its position stands
// beside its own keys.

#include <cstdint>
#include <optional>
#include <string>

#include "domain/staffing/transfer_pricing.hpp"
#include "support/json/fwd.hpp"
#include "sync/master/position_image.hpp"

namespace pelora::sync {

struct BranchImage {
  std::string id;
  std::string name;
  std::string company_id;
  std::string street;
  std::string postcode;
  std::string city;
  std::string phone;
  std::string email;
  std::optional<std::string> bank_account_id;
  std::string short_name;  // for the place cards of the cooling rooms
  std::string created_at;
  std::int64_t change_seq = 0;
  domain::TransferPricing transfer_pricing;
  std::optional<std::string> transfers_to;  // none: the branch itself
  PositionImage place;
  bool operator==(const BranchImage&) const = default;
};

const json::Record& json_record(json::Type<BranchImage>);

}  // namespace pelora::sync
