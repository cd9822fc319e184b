#include "typeset/utils/fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace morvel {

void fatal(std::string_view message) {
  std::fprintf(stderr, "morvel: internal error: %.*s\n", static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace morvel
