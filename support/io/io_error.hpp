#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace pelora::io {

// A failed file operation: which step failed, on which path, and the system's error.
struct IoError {
  std::error_code code;
  std::string operation;  // "open", "write", "sync", "close", "rename", "read", ...
  std::filesystem::path path;

  // English, for logs and internal errors: "write /data/users.vault.tmp: No space left on device".
  std::string message() const;
};

}  // namespace pelora::io
