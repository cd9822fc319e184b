#pragma once

// Runs a read on the store's connection once the tenant guard lets it: the
// tenant's error when the store is not enrolled to `tenant`, else what
// `read` returns. The short form of `Store::guard` for an operation that
// is one read.

#include <expected>
#include <string_view>
#include <utility>

#include "store/db/store.hpp"

namespace pelora::store {

template <class F>
auto guarded(Store& store, std::string_view tenant, F&& read) -> decltype(read(std::declval<Connection&>())) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  return read(g->connection());
}

}  // namespace pelora::store
