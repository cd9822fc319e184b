// Reads arbitrary bytes as the domain's JSON records (rights, grants, sight,
// field declarations, inputs, conditions, rotas). Whatever reads must be
// written again to a text that reads back; rights, grants and sight must
// come back equal, and the checks built on them must run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "domain/patch/patch_json.hpp"
#include "domain/rights/rights_json.hpp"
#include "domain/rota/place_rota.hpp"
#include "domain/schema/field_decl_json.hpp"
#include "domain/schema/schema.hpp"
#include "support/json/json.hpp"
#include "support/json/strict.hpp"

using namespace pelora;
using namespace pelora::domain;

namespace {

template <class T>
void round_trip_equal(std::string_view text) {
  auto v = json::from_text<T>(text);
  if (!v) return;
  auto again = json::from_text<T>(json::to_text(*v));
  if (!again || !(*again == *v)) std::abort();
}

template <class T>
void round_trip_reads(std::string_view text) {
  for (auto v : {json::from_text<T>(text), json::from_text_strict<T>(text)}) {
    if (v && !json::from_text<T>(json::to_text(*v))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  round_trip_equal<Rights>(text);
  round_trip_equal<Access>(text);
  round_trip_equal<Visibility>(text);
  round_trip_equal<FieldInput>(text);
  round_trip_equal<PlaceRota>(text);
  round_trip_reads<Applicability>(text);
  round_trip_reads<std::vector<FieldDecl>>(text);

  if (auto a = json::from_text<Access>(text)) {
    Visibility sight = a->sight();
    if (sight.fingerprint().size() != 16) std::abort();
    const Place place{"C", "B"};
    for (Area area : all_areas()) {
      (void)a->allows(Requirement::area(area, lowest_level(area)), place);
      (void)a->allows(Requirement::area(area, lowest_level(area)), Place{});
    }
    (void)a->rights_at(place);
    (void)Rights::from_access(*a).has(Requirement::create());
  }
  if (auto decls = json::from_text<std::vector<FieldDecl>>(text)) {
    Schema schema(*decls);
    Case c;
    for (const FieldDecl& d : *decls) {
      (void)schema.field_label(d.key);
      (void)schema.check_rule(d.key, CaseLookup{&c});
      (void)schema.fill_placeholders(d.text.value_or(""), CaseLookup{&c});
    }
    (void)schema.last_done_row_place(CaseLookup{&c});
  }
  return 0;
}
