#pragma once
// The definition documents under tests/data/workflow.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace pelora::workflow::test
