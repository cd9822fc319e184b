#include "store/schema/migrations_list.hpp"

#include <vector>

namespace pelora::store {

std::span<const Migration> migrations_list() {
  static const std::vector<Migration> all = [] {
    std::vector<Migration> v;
    for (auto part : {schema::v001_002(), schema::v003_030(), schema::v031_050(), schema::v051_100(), schema::v101_150(),
                      schema::v151_180(), schema::v181_210()})
      v.insert(v.end(), part.begin(), part.end());
    return v;
  }();
  return all;
}

}  // namespace pelora::store
