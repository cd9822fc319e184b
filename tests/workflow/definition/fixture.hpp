#pragma once
// The definition documents under tests/data/workflow.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workflow/definition/definition.hpp"

namespace pelora::workflow::test {

inline std::filesystem::path data_dir() {
  return std::filesystem::path(PELORA_TEST_DATA) / "workflow";
}

inline std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The realistic definition and the small ones of each record kind.
inline std::vector<std::filesystem::path> definition_documents() {
  std::vector<std::filesystem::path> out{data_dir() / "bestattungshaus.json"};
  for (const auto& e : std::filesystem::directory_iterator(data_dir() / "records"))
    if (e.path().extension() == ".json") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// The device's reading of a document that is to read.
inline Definition read_definition(std::string_view text) {
  auto d = Definition::from_json(text);
  EXPECT_TRUE(d.has_value()) << (d ? "" : d.error().to_string());
  return d ? std::move(*d) : Definition{};
}

}  // namespace pelora::workflow::test
