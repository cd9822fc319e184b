#include "domain/invoice/swiss_qr.hpp"

#include "domain/invoice/leitweg.hpp"
#include "domain/unicode/text.hpp"

namespace pelora::domain {

std::string compact_upper(std::string_view t) { return text::to_upper(text::strip_whitespace(t)); }

bool is_swiss_iban(std::string_view t) {
  std::string s = compact_upper(t);
  if (s.size() != 21 || !(s.starts_with("CH") || s.starts_with("LI"))) return false;
  return iban_valid(s);
}

bool is_qr_iban(std::string_view t) {
  if (!is_swiss_iban(t)) return false;
  std::string s = compact_upper(t);
  unsigned iid = 0;
  for (std::size_t i = 4; i < 9; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    iid = iid * 10 + static_cast<unsigned>(s[i] - '0');
  }
  return iid >= 30000 && iid <= 31999;
}

std::string group_reference(std::string_view t) {
  std::string s = compact_upper(t);
  std::string out;
  // Groups are counted in characters so that a group border never splits one.
  std::size_t first = (s.size() == 27 && !s.starts_with("RF")) ? 2 : 4;
  std::size_t step = first == 2 ? 5 : 4;
  std::size_t in_group = 0, limit = first;
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (in_group == limit) {
      out += ' ';
      in_group = 0;
      limit = step;
    }
    char32_t c;
    std::size_t n = text::decode_utf8(s, pos, c);
    out.append(s, pos, n);
    pos += n;
    ++in_group;
  }
  return out;
}

}  // namespace pelora::domain
