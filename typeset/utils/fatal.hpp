#pragma once
// Broken internal invariants of the engine end the run with a fixed message.
#include <string_view>

namespace morvel {

[[noreturn]] void fatal(std::string_view message);

}  // namespace morvel
