#include "store/cases/request_answers.hpp"

#include <algorithm>

namespace pelora::store {

Error no_request_block_error() {
  return Error::make<ErrorCode::InvalidInput>("Dieser Ablauf kennt keine Anfrage mit Zusage.");
}

bool all_not_requested(const std::vector<std::string>& labels) {
  return std::all_of(labels.begin(), labels.end(), [](const std::string& label) {
    return label.ends_with("Noch nicht angefragt") || label.ends_with("Keine Anfrage nötig");
  });
}

std::vector<std::string> other_entries(const std::vector<std::string>& names,
                                       const std::optional<std::string>& leave_out) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!leave_out || n != *leave_out) out.push_back(n);
  return out;
}

}  // namespace pelora::store
