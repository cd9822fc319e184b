#pragma once
// The JSON form of a week of seven entries, and the field helpers of the
// support layer (support/json/fields.hpp) the domain's tables use with it.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "domain/json/week.hpp"
#include "support/json/fields.hpp"
#include "support/json/json.hpp"

namespace pelora::json {

// A week is an array of exactly seven elements, Monday first: a shorter one
// is an invalid length, an eighth element is refused as trailing characters.
inline constexpr std::string_view expected_week = "an array of length 7";

template <class T>
struct Codec<domain::Week<T>> {
  static bool read(TextReader& r, domain::Week<T>& out) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(r, items)) return false;
    if (items.size() > 7) return r.fail_here(std::string(msg::trailing_characters));
    if (items.size() < 7) return r.fail_here(msg::invalid_length(items.size(), expected_week));
    for (std::size_t i = 0; i < 7; ++i) out[i] = std::move(items[i]);
    return true;
  }
  static bool read(const Value& v, domain::Week<T>& out, TreeReader& t) {
    std::vector<T> items;
    if (!Codec<std::vector<T>>::read(v, items, t)) return false;
    if (items.size() > 7) return t.fail(std::string(msg::trailing_characters));
    if (items.size() < 7) return t.fail(msg::invalid_length(items.size(), expected_week));
    for (std::size_t i = 0; i < 7; ++i) out[i] = std::move(items[i]);
    return true;
  }
  static void write(Writer& w, const domain::Week<T>& week) {
    w.begin_array();
    for (const T& e : week) Codec<T>::write(w, e);
    w.end_array();
  }
};

}  // namespace pelora::json
