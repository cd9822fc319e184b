#pragma once

// Light declarations for headers that declare JSON records and word
// enumerations without pulling in the readers and writers:
//
//   #include "support/json/fwd.hpp"
//   struct Party { ... };
//   const json::Record& json_record(json::Type<Party>);

namespace pelora::json {

template <class T>
struct Type {};

struct Record;
struct Words;
struct Tagged;
struct Error;
class Value;

}  // namespace pelora::json
