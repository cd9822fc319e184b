#include "support/version.hpp"

namespace pelora {

std::string_view version() { return "0.1.0"; }

}  // namespace pelora
