#pragma once

// The tests' and benchmarks' way past the tenant guard: they seed tables and
// look at rows directly, also on stores that are not enrolled. Code of the
// application never includes this.

#include "store/db/store.hpp"

namespace pelora::store::testing {

struct StoreAccess {
  static Connection& connection(Store& store) { return store.connection(); }
};

}  // namespace pelora::store::testing
