#include "programs/pelora/selftest_store.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "store/db/store.hpp"
#include "support/crypto/random.hpp"

namespace pelora::cli {

int selftest_store(const char* dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto path = (std::filesystem::path(dir) / "selftest.db").string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);

  const crypto::SecretBuffer secret = crypto::random_secret(32);
  const store::DatabaseKey key(secret.data(), 32);
  int rc = 0;
  // Create, then open again: the second open checks the file and finds the
  // schema current.
  for (int round = 0; round < 2 && rc == 0; ++round) {
    auto store = store::Store::open(path, key, time::system_clock());
    if (!store) {
      std::fprintf(stderr, "selftest-store: %s\n", store.error().message().c_str());
      rc = 1;
      break;
    }
    if (round == 1) {
      auto version = store->cipher_version();
      if (!version) {
        std::fprintf(stderr, "selftest-store: %s\n", version.error().message().c_str());
        rc = 1;
        break;
      }
      std::printf("database: %s\ncipher_version: %s\n", path.c_str(), version->c_str());
    }
  }
  return rc;
}

}  // namespace pelora::cli
