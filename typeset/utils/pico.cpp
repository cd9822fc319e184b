#include "typeset/utils/pico.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "typeset/utils/fatal.hpp"

namespace morvel {

namespace {

constexpr std::uint64_t kInlineBit = 1ull << 63;
constexpr std::uint64_t kFirstDynamic = 66;

// Longer names that the engine uses, sorted by bytes; their numbers are
// their positions counted from 1.
constexpr std::string_view kPreInterned[] = {
    "accept-charset", "allowfullscreen", "annotation-xml", "aria-activedescendant", "aria-autocomplete",
    "aria-colcount", "aria-colindex", "aria-controls", "aria-describedby", "aria-disabled", "aria-dropeffect",
    "aria-errormessage", "aria-expanded", "aria-haspopup", "aria-keyshortcuts", "aria-labelledby", "aria-multiline",
    "aria-multiselectable", "aria-orientation", "aria-placeholder", "aria-posinset", "aria-readonly",
    "aria-relevant", "aria-required", "aria-roledescription", "aria-rowcount", "aria-rowindex", "aria-selected",
    "aria-valuemax", "aria-valuemin", "aria-valuenow", "aria-valuetext", "autocapitalize", "cjk-latin-spacing",
    "contenteditable", "discretionary-ligatures", "fetchpriority", "formnovalidate", "h5", "h6",
    "historical-ligatures", "linethickness", "mmultiscripts", "movablelimits", "number-clearance", "number-margin",
    "numbering-scope", "onbeforeprint", "onbeforeunload", "onlanguagechange", "onmessageerror",
    "onrejectionhandled", "onunhandledrejection", "page-numbering", "par-line-marker", "popovertarget",
    "popovertargetaction", "referrerpolicy", "shadowrootclonable", "shadowrootcustomelementregistry",
    "shadowrootdelegatesfocus", "shadowrootmode", "shadowrootserializable", "transparentize",
    "writingsuggestions"};
static_assert(std::size(kPreInterned) == 65);

int inline_code(char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  if (c == '-') return 27;
  if (c >= '1' && c <= '4') return 28 + (c - '1');
  return -1;
}

char inline_char(int code) {
  if (code >= 1 && code <= 26) return static_cast<char>('a' + code - 1);
  if (code == 27) return '-';
  return static_cast<char>('1' + (code - 28));
}

std::optional<std::uint64_t> pack(std::string_view text) {
  if (text.size() > 12) return std::nullopt;
  std::uint64_t value = 0;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const int code = inline_code(*it);
    if (code < 0) return std::nullopt;
    value = (value << 5) | static_cast<std::uint64_t>(code);
  }
  return value | kInlineBit;
}

std::optional<std::uint64_t> pre_interned(std::string_view text) {
  auto it = std::lower_bound(std::begin(kPreInterned), std::end(kPreInterned), text);
  if (it != std::end(kPreInterned) && *it == text) return static_cast<std::uint64_t>(it - std::begin(kPreInterned)) + 1;
  return std::nullopt;
}

struct DynamicTable {
  std::shared_mutex lock;
  std::unordered_map<std::string_view, std::uint64_t> map;
  std::deque<std::string> storage;  // elements never move, so views into them stay valid
  std::vector<std::string_view> list;
};

DynamicTable& table() {
  static DynamicTable* t = new DynamicTable();  // never freed: names outlive every user
  return *t;
}

}  // namespace

PicoStr PicoStr::intern(std::string_view text) {
  if (auto v = pack(text)) return PicoStr(*v);
  if (auto v = pre_interned(text)) return PicoStr(*v);
  DynamicTable& t = table();
  std::unique_lock guard(t.lock);
  if (auto it = t.map.find(text); it != t.map.end()) return PicoStr(it->second);
  const std::string& stored = t.storage.emplace_back(text);
  const std::uint64_t id = kFirstDynamic + t.list.size();
  t.list.emplace_back(stored);
  t.map.emplace(std::string_view(stored), id);
  return PicoStr(id);
}

PicoStr PicoStr::constant(std::string_view text) {
  if (auto v = pack(text)) return PicoStr(*v);
  if (auto v = pre_interned(text)) return PicoStr(*v);
  const char* reason = text.size() <= 12 ? "can only auto-intern the chars 'a'-'z', '1'-'4', and '-'"
                                         : "the maximum auto-internible string length is 12";
  fatal(fmt::format("failed to compile-time intern string \"{}\". {}. you can add an exception to "
                    "typeset/utils/pico.cpp to intern longer strings.",
                    text, reason));
}

ResolvedPicoStr PicoStr::resolve() const {
  ResolvedPicoStr out;
  if (is_inline()) {
    std::uint64_t v = value_ & ~kInlineBit;
    while (v != 0 && out.len_ < 12) {
      out.buffer_[out.len_++] = inline_char(static_cast<int>(v & 31));
      v >>= 5;
    }
    return out;
  }
  if (value_ == 0) return out;
  if (value_ <= std::size(kPreInterned)) {
    out.stored_ = kPreInterned[value_ - 1];
    return out;
  }
  DynamicTable& t = table();
  std::shared_lock guard(t.lock);
  if (value_ - kFirstDynamic >= t.list.size()) fatal("interned string id was never handed out");
  out.stored_ = t.list[value_ - kFirstDynamic];
  return out;
}

}  // namespace morvel
