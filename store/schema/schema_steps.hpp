#pragma once

// Pieces of migration SQL that many entries share: the change stamp a server
// puts on the rows an entry changes, the built-in kinds of places and their
// features, and the level a role takes for a new area. Each builds the text
// the entry runs; an applied entry's text never changes, so neither may the
// text these give for the same arguments.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pelora::store::schema {

// The SQL of one entry, joined from its parts and kept for the life of the
// program (the entry lists hold views).
std::string_view entry(std::initializer_list<std::string_view> parts);

// `body` between the temporary table `step` (server, seq, ms, at) and the
// statement that moves the change counter on once when a row of one of
// `stamped_tables` carries the new change value.
std::string stamped(std::string_view body, std::initializer_list<std::string_view> stamped_tables);

// Inserts, for every tenant that keeps kinds of places, the built-in kinds it
// has neither by key nor by name, and frees the built-in keys of a map
// category. Runs inside `stamped`.
struct BuiltInKind {
  std::string_view key;
  std::string_view name;
};
std::string seed_place_kinds(std::initializer_list<BuiltInKind> kinds);

// Appends a feature to the kinds with the given keys where it is missing by
// key and by label and the kind has fewer than 60. Runs inside `stamped`.
struct AddedFeature {
  std::vector<std::string_view> kinds;  // keys of the kinds of places
  std::string_view key;
  std::string_view label;
  std::string_view kind;     // yes_no, number, text, choice
  std::string_view options;  // JSON array of the choices, empty for none
};
std::string append_features(std::initializer_list<AddedFeature> features);

// Inserts on a server, for every tenant `tenants` (a SELECT of tenant_id)
// lists, the template roles it has neither by key nor by name; ids are
// time-ordered like a UUIDv7. Roles are not in the change feed.
struct RoleTemplate {
  std::string_view key;
  std::string_view name;
  std::string_view levels;  // JSON object {area: level}
};
std::string seed_role_templates(std::string_view tenants, std::initializer_list<RoleTemplate> templates);

// Every role takes a level for the new `area` from its level for cases; the
// Inhaber template takes `owner_level`.
std::string role_area_level(std::string_view area, std::string_view owner_level);
// The same from the level of the area `from`: a level listed in `carried`
// becomes the level paired with it, any other becomes kein.
struct CarriedLevel {
  std::string_view from;
  std::string_view to;
};
std::string role_area_level(std::string_view area, std::string_view owner_level, std::string_view from,
                            std::initializer_list<CarriedLevel> carried);
// A role's reach for the new `area` follows its reach of the area `from`.
std::string role_area_reach(std::string_view area, std::string_view from = "faelle");

// Rebuilds `sync_tombstones` to accept the kinds of tombstones up to and
// including `last_kind`, in the order they came. Each entry that admitted
// more kinds rebuilt the table this way, since SQLite cannot widen a CHECK.
std::string rebuild_sync_tombstones(std::string_view last_kind);

}  // namespace pelora::store::schema
