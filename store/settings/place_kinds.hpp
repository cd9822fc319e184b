#pragma once
// The catalogues that belong to kinds of records rather than to one record:
// the tenant's own fields per kind of master record, and the works done at a
// kind of place (the kinds themselves are listed by `places::location_kinds`). These lists are read leniently: a list
// that does not read whole gives no entries (never a part of them) and no
// error, so one damaged setting never blocks the forms that use it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/patch/place_work.hpp"
#include "store/codec/own_field.hpp"
#include "store/db/store.hpp"

namespace pelora::store {

// The own fields of one kind of record ("vehicle", "staff", "supplier" or
// "room"); none while the kind has no row.
Result<std::vector<OwnField>> own_fields(Store& store, std::string_view tenant, std::string_view entity);

// The works catalogue of the kind with that key; no such kind gives none.
Result<std::vector<domain::PlaceWork>> kind_works(Store& store, std::string_view tenant, std::string_view kind_key);

struct PlaceKindAndWorks {
  std::string kind;
  std::vector<domain::PlaceWorkAssignment> works;  // who does which work at the place
  std::vector<domain::PlaceWork> catalogue;        // the works of the place's kind
  bool operator==(const PlaceKindAndWorks&) const = default;
};
// The kind and works of one place with its kind's catalogue; none for an
// unknown place.
Result<std::optional<PlaceKindAndWorks>> kind_and_works(Store& store, std::string_view tenant,
                                                        std::string_view place_id);

}  // namespace pelora::store
