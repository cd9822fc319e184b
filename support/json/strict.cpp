#include "support/json/strict.hpp"

namespace pelora::json {
namespace {

// What a step of the walk expects where it meets a plain value.
constexpr std::string_view kContainer = "an object or a list";

}  // namespace

Error unknown_field_error(std::string_view text, const std::vector<PathSegment>& path) {
  const std::string message =
      msg::unknown_field(!path.empty() && !path.back().is_index ? std::string_view(path.back().key) : "?");
  Error unplaced{message, 0, 0};
  TextReader r(text);
  for (std::size_t s = 0; s < path.size(); ++s) {
    const PathSegment& seg = path[s];
    const bool last = s + 1 == path.size();
    if (!seg.is_index) {
      if (r.peek() != '{') {
        r.invalid_type(kContainer);
        return r.take_error();
      }
      if (!r.enter()) return r.take_error();
      r.bump();
      bool first = true;
      for (;;) {
        std::string_view key;
        const int k = r.next_key(first, key);
        if (k < 0) return r.take_error();
        if (k == 0) return unplaced;
        const bool match = key == seg.key;
        if (match && last) {
          r.fail_here(message);
          return r.take_error();
        }
        if (!r.colon()) return r.take_error();
        if (match) break;
        if (!r.skip()) return r.take_error();
      }
    } else {
      if (r.peek() != '[') {
        r.invalid_type(kContainer);
        return r.take_error();
      }
      if (!r.enter()) return r.take_error();
      r.bump();
      bool first = true;
      for (std::size_t i = 0;; ++i) {
        const int k = r.next_element(first);
        if (k < 0) return r.take_error();
        if (k == 0) return unplaced;
        if (i == seg.index) break;
        if (!r.skip()) return r.take_error();
      }
      if (last) return unplaced;
    }
  }
  return unplaced;
}

}  // namespace pelora::json
