#pragma once

namespace pelora::cli {

// Creates an encrypted database in `dir` with a fresh random key, reopens it and
// prints the cipher version. Returns the process exit code.
int selftest_store(const char* dir);

}  // namespace pelora::cli
