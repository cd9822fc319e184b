#pragma once
// The parties of invoices as the interface edits them: saved customers, payers (cost
// bearers paying in place of the client) and suppliers of catalogue products. Texts are
// taken as sent; the server checks their forms.
#include <optional>
#include <string>
#include <vector>

#include "support/json/fwd.hpp"

namespace pelora::desktop {

struct CustomerView {
  std::string id;  // required by `add_customer` too; may be empty
  std::string name;
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::optional<std::string> country;
  std::string email;
  std::string phone;
  bool e_invoice = false;
  std::string buyer_reference;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const CustomerView&) const = default;
};

// Only kind and name are asked for. The kinds with a label are "treuhand",
// "sterbegeldversicherung", "ordnungsamt", "sozialamt", "heim", "betreuungsverein",
// "nachlasspfleger", "firma" and "sonstiger"; any word is passed on.
struct PayerArgs {
  std::string kind;
  std::string name;
  std::string clerk;
  std::string salutation;
  std::string address_extra;
  std::string street;
  std::string postcode;
  std::string city;
  std::string country;
  std::string phone;
  std::string email;
  bool e_invoice = false;
  std::string buyer_reference;
  std::string note;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const PayerArgs&) const = default;
};

struct SupplierArgs {
  std::string name;
  std::string customer_number;  // the funeral home's number at the supplier
  std::string contact_name;
  std::string phone;
  std::string email;
  std::string street;
  std::string postcode;
  std::string city;
  std::optional<std::string> country;
  std::string note;
  std::optional<std::vector<std::string>> company_ids;
  bool operator==(const SupplierArgs&) const = default;
};

const json::Record& json_record(json::Type<CustomerView>);
const json::Record& json_record(json::Type<PayerArgs>);
const json::Record& json_record(json::Type<SupplierArgs>);

}  // namespace pelora::desktop
