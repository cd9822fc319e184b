#pragma once

#include <string_view>

namespace pelora {

// The program's version, as printed by `pelora --version`.
std::string_view version();

}  // namespace pelora
