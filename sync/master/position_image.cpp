#include "sync/master/position_image.hpp"

#include "support/json/json.hpp"

namespace pelora::sync {

const json::Record& json_record(json::Type<PositionImage>) {
  static constexpr json::Field fields[] = {
      json::field<&PositionImage::lat>("lat").defaulted(),
      json::field<&PositionImage::lon>("lon").defaulted(),
      json::field<&PositionImage::position_source>("position_source").defaulted(),
  };
  static constexpr json::Record record{"PositionImage", fields};
  return record;
}

}  // namespace pelora::sync
