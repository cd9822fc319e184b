#pragma once

// The SQL of the migration entries, kept as data in the files
// schema_v*.cpp, one file per range of versions.

#include <span>

#include "store/schema/migrations.hpp"

namespace pelora::store {

std::span<const Migration> migrations_list();

namespace schema {
std::span<const Migration> v001_002();
std::span<const Migration> v003_030();
std::span<const Migration> v031_050();
std::span<const Migration> v051_100();
std::span<const Migration> v101_150();
std::span<const Migration> v151_180();
std::span<const Migration> v181_210();
}  // namespace schema

}  // namespace pelora::store
