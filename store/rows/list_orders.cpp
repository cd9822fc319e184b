#include "store/rows/list_orders.hpp"

#include <algorithm>

namespace pelora::store {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Decodes one UTF-8 sequence at `i` (a malformed byte stands for itself).
char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 1;
  if (i + len > s.size()) len = 1;
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return cp;
}

template <class T>
std::strong_ordering optional_first_none(const std::optional<T>& a, const std::optional<T>& b) {
  if (a.has_value() != b.has_value()) return a.has_value() ? std::strong_ordering::greater : std::strong_ordering::less;
  if (!a) return std::strong_ordering::equal;
  return *a <=> *b;
}

}  // namespace

std::strong_ordering natural_cmp(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (is_digit(a[i]) && is_digit(b[j])) {
      std::size_t ei = i, ej = j;
      while (ei < a.size() && is_digit(a[ei])) ++ei;
      while (ej < b.size() && is_digit(b[ej])) ++ej;
      std::string_view ra = a.substr(i, ei - i), rb = b.substr(j, ej - j);
      while (ra.size() > 1 && ra.front() == '0') ra.remove_prefix(1);
      while (rb.size() > 1 && rb.front() == '0') rb.remove_prefix(1);
      if (ra.size() != rb.size()) return ra.size() <=> rb.size();
      if (auto c = ra.compare(rb); c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
      i = ei;
      j = ej;
      continue;
    }
    const char32_t ca = next_code_point(a, i), cb = next_code_point(b, j);
    if (ca != cb) return ca <=> cb;
  }
  if (i == a.size() && j == b.size()) return std::strong_ordering::equal;
  return i == a.size() ? std::strong_ordering::less : std::strong_ordering::greater;
}

bool room_before(const RoomSortKey& a, const RoomSortKey& b) {
  if (auto c = optional_first_none(a.branch_id, b.branch_id); c != 0) return c < 0;
  if (auto c = optional_first_none(a.location_id, b.location_id); c != 0) return c < 0;
  if (a.position.has_value() != b.position.has_value()) return a.position.has_value();
  if (a.position && *a.position != *b.position) return *a.position < *b.position;
  if (auto c = natural_cmp(a.name, b.name); c != 0) return c < 0;
  return a.id < b.id;
}

void order_case_requirements(std::vector<domain::Requirement>& requirements) {
  std::stable_partition(requirements.begin(), requirements.end(), [](const domain::Requirement& r) {
    const auto* need = std::get_if<domain::Requirement::AreaLevel>(&r.value);
    return need && need->area == domain::Area::Faelle && need->level == "bearbeiten";
  });
}

}  // namespace pelora::store
