#pragma once
// The TOML reader as the engine uses it (without exceptions), and the keys
// of a table in the order in which the document writes them.
#define TOML_EXCEPTIONS 0
#include <toml++/toml.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace morvel {

inline std::vector<std::pair<std::string, const toml::node*>> in_document_order(const toml::table& table) {
  std::vector<std::pair<std::string, const toml::node*>> keys;
  std::vector<std::pair<toml::source_position, std::size_t>> order;
  for (const auto& [key, value] : table) {
    order.emplace_back(key.source().begin, keys.size());
    keys.emplace_back(std::string(key.str()), &value);
  }
  std::vector<std::pair<std::string, const toml::node*>> out;
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.first.line != b.first.line ? a.first.line < b.first.line : a.first.column < b.first.column;
  });
  for (const auto& [pos, index] : order) out.push_back(keys[index]);
  return out;
}

}  // namespace morvel
