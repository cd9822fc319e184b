#pragma once
// A three-way change in JSON: the key left out keeps the stored value, null
// clears it, a text sets it. Declare such fields defaulted and skip_if_empty.
#include <optional>
#include <string>

#include "store/codec/action.hpp"
#include "support/json/codec.hpp"
#include "support/json/converted_codec.hpp"

namespace pelora::store::detail {

inline bool parse_text_change(std::optional<std::string> text, TextChange& out, std::string&) {
  out = text ? TextChange::set(std::move(*text)) : TextChange::clear();
  return true;
}

inline std::optional<std::string> print_text_change(const TextChange& c) {
  if (c.kind == TextChange::Kind::set) return c.text;
  return std::nullopt;
}

}  // namespace pelora::store::detail

namespace pelora::json {

template <>
struct Codec<store::TextChange> : ConvertedCodec<store::TextChange, std::optional<std::string>,
                                                 store::detail::parse_text_change, store::detail::print_text_change> {};

}  // namespace pelora::json
