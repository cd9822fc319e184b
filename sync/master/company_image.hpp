#pragma once

// A company (firm) of the tenant as the server sends it in a pull page. It is
// read from an object only: the keys it does not declare are kept until the
// object ends, since three of them hold its position.

#include <cstdint>
#include <optional>
#include <string>

#include "support/json/fwd.hpp"
#include "sync/master/position_image.hpp"

namespace pelora::sync {

struct CompanyImage {
  std::string id;  // "f1" for the tenant's first company, a UUIDv7 for later ones
  std::string name;
  std::int64_t position = 0;
  std::string created_at;
  std::optional<std::string> deactivated_at;
  std::string company_name;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string phone;
  std::string email;
  std::string tax_number;
  std::string vat_id;
  std::string case_prefix;
  std::string legal_form;
  std::string register_court;
  std::string register_number;
  std::string managers;
  std::string website;
  bool small_business = false;
  std::int64_t change_seq = 0;
  PositionImage place;
  bool operator==(const CompanyImage&) const = default;
};

const json::Record& json_record(json::Type<CompanyImage>);

}  // namespace pelora::sync
