#pragma once
// Runs the case files of the wire records (tests/sync/data) with the runner of record
// case files.
#include <string>

#include "tests/support/json/case_file.hpp"

namespace pelora::sync::test {

using json::test::read_file;
using json::test::ReadBack;
using json::test::reader;

inline std::string data_path(const std::string& file) {
  return std::string(SYNC_TEST_DATA) + "/" + file;
}

inline void run_wire_cases(const std::string& file, const std::map<std::string, ReadBack>& readers) {
  json::test::run_case_file(data_path(file), readers);
}

}  // namespace pelora::sync::test
