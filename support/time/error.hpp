#pragma once

#include <string>

namespace pelora::time {

// Why a date or time text could not be read, or a value could not be written.
// The message is fixed text that callers pass on unchanged (the JSON codecs
// append their position to it, the store wraps it in its encoding error).
struct Error {
  std::string message;

  friend bool operator==(const Error&, const Error&) = default;
};

}  // namespace pelora::time
