#include "sync/pull/tombstone_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<TombstoneImage>) {
  static constexpr json::Field fields[] = {
      json::field<&TombstoneImage::kind>("kind"),
      json::field<&TombstoneImage::id>("id"),
      json::field<&TombstoneImage::change_seq>("change_seq"),
  };
  static constexpr json::Record record{"TombstoneImage", fields};
  return record;
}

}  // namespace pelora::sync
