#include "sync/master/branch_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<BranchImage>) {
  using B = BranchImage;
  static constexpr json::Field fields[] = {
      json::field<&B::id>("id"),
      json::field<&B::name>("name"),
      json::field<&B::company_id>("company_id"),
      json::field<&B::street>("street"),
      json::field<&B::postcode>("postcode"),
      json::field<&B::city>("city"),
      json::field<&B::phone>("phone"),
      json::field<&B::email>("email"),
      json::field<&B::bank_account_id>("bank_account_id"),
      json::field<&B::short_name>("short_name").defaulted(),
      json::field<&B::created_at>("created_at"),
      json::field<&B::change_seq>("change_seq"),
      json::field<&B::transfer_pricing>("transfer_pricing").defaulted(),
      json::field<&B::transfers_to>("transfers_to"),
      json::flatten<&B::place>(),
  };
  static constexpr json::Record record{"BranchImage", fields};
  return record;
}

}  // namespace pelora::sync
