// The pelora program. Until the desktop shell exists it is a small command line.
#include <cstdio>
#include <string_view>

#include "programs/pelora/selftest_store.hpp"
#include "support/version.hpp"

int main(int argc, char** argv) {
  std::string_view cmd = argc > 1 ? argv[1] : "";
  if (cmd.empty() || cmd == "--version" || cmd == "version") {
    std::printf("pelora %.*s\n", static_cast<int>(pelora::version().size()), pelora::version().data());
    if (cmd.empty()) std::printf("usage: pelora [--version | selftest-store DIR]\n");
    return 0;
  }
  if (cmd == "selftest-store" && argc == 3) return pelora::cli::selftest_store(argv[2]);
  std::fprintf(stderr, "usage: pelora [--version | selftest-store DIR]\n");
  return 2;
}
