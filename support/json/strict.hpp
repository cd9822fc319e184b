#pragma once

// Strict reading: the same readers as lenient reading, but a key that its
// record does not declare, anywhere in the text, fails the whole read with
// "unknown field `<key>`" placed just after that key. The first such key in
// reading order is the one named, and it replaces every other outcome: a
// record read completely and an error met after that key alike.

#include <expected>
#include <string_view>
#include <vector>

#include "support/json/codec.hpp"

namespace pelora::json {

// Builds the placed "unknown field" error by walking `text` again along
// `path` (the last segment is the key).
Error unknown_field_error(std::string_view text, const std::vector<PathSegment>& path);

template <class T>
std::expected<T, Error> from_text_strict(std::string_view text) {
  StrictState state;
  TextReader r(text);
  r.set_strict(&state);
  T out{};
  const bool ok = Codec<T>::read(r, out) && r.finish();
  if (state.recorded) return std::unexpected(unknown_field_error(text, state.first_unknown));
  if (!ok) return std::unexpected(r.take_error());
  return out;
}

}  // namespace pelora::json
