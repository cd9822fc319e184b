#include "store/codec/text_list.hpp"

#include "support/json/json.hpp"

namespace pelora::store {

std::vector<std::string> text_list_of(std::string_view column) {
  auto list = json::from_text<std::vector<std::string>>(column);
  return list ? std::move(*list) : std::vector<std::string>{};
}

std::string write_text_list(const std::vector<std::string>& list) { return json::to_text(list); }

}  // namespace pelora::store
