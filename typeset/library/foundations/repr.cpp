#include "typeset/library/foundations/repr.hpp"

#include <unicode/uchar.h>

#include <charconv>
#include <cmath>

#include "typeset/library/foundations/content.hpp"
#include "typeset/library/foundations/func.hpp"
#include "typeset/utils/scalar.hpp"
#include "typeset/utils/unicode.hpp"

namespace morvel {

namespace repr_text {

namespace {

// The shortest digits that read back as the value, as `to_chars` gives them
// in scientific form: mantissa digits and the decimal exponent.
void shortest(double v, std::string& digits, int& exponent) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));
  const auto e = s.find('e');
  std::string_view mant = s.substr(0, e);
  exponent = std::stoi(std::string(s.substr(e + 1)));
  digits.clear();
  for (char c : mant)
    if (c >= '0' && c <= '9') digits.push_back(c);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string plain_form(double v) {
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  std::string digits;
  int exp = 0;
  shortest(std::fabs(v), digits, exp);
  std::string out = v < 0 ? "-" : "";
  const int point = exp + 1;  // digits before the point
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-point), '0');
    out += digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    out += digits;
    out.append(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

std::string separator_form(double v) {
  const double mag = std::fabs(v);
  if (mag != 0 && (mag >= 1e16 || mag < 1e-4)) {
    std::string digits;
    int exp = 0;
    shortest(mag, digits, exp);
    std::string out = v < 0 ? "-" : "";
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'e';
    out += std::to_string(exp);
    return out;
  }
  std::string out = plain_form(v);
  if (out.find('.') == std::string::npos) out += ".0";
  return out;
}

}  // namespace

std::string format_float(double value, std::optional<int> precision, bool force_separator, std::string_view unit) {
  if (precision) value = round_with_precision(value, static_cast<std::int16_t>(*precision));
  const std::string factor = unit.empty() ? "" : " * 1";
  if (std::isnan(value)) return "float.nan" + factor + std::string(unit);
  if (std::isinf(value)) return std::string(value < 0 ? "-" : "") + "float.inf" + factor + std::string(unit);
  return (force_separator ? separator_form(value) : plain_form(value)) + std::string(unit);
}

std::string display_float(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "\u221E" : "\u2212\u221E";
  if (value < 0) return "\u2212" + plain_form(-value);
  return plain_form(std::fabs(value));
}

std::string format_int_with_base(std::int64_t n, int base) {
  if (n == 0) return "0";
  char buf[67];
  int at = 67;
  std::int64_t m = n > 0 ? -n : n;  // negative magnitude
  while (m != 0) {
    const int d = static_cast<int>(-(m % base));
    buf[--at] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    m /= base;
  }
  std::string out = n < 0 ? "\u2212" : "";
  out.append(buf + at, static_cast<std::size_t>(67 - at));
  return out;
}

namespace {

bool escaped_char(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  if (c >= 0x20 && c <= 0x7E) return false;
  if ((c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD) || (c >= 0x100000 && c <= 0x10FFFD)) return true;
  if (c >= 0x3FFFE) return true;
  const auto u = static_cast<UChar32>(c);
  if (u_hasBinaryProperty(u, UCHAR_WHITE_SPACE) && c != 0x20) return true;
  if (c >= 0x300 && u_hasBinaryProperty(u, UCHAR_GRAPHEME_EXTEND)) return true;
  if (u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
  const auto cat = u_charType(u);
  if (cat == U_FORMAT_CHAR) return true;
  if (cat == U_UNASSIGNED && c >= 0x378) return true;
  return false;
}

}  // namespace

std::string str(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t n = 0;
    const char32_t c = unicode::decode(text, i, n);
    i += n;
    switch (c) {
      case 0: out += "\\u{0}"; continue;
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      default: break;
    }
    if (escaped_char(c)) {
      char hex[16];
      auto r = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(c), 16);
      out += "\\u{";
      out.append(hex, r.ptr);
      out += '}';
    } else {
      unicode::append_utf8(out, c);
    }
  }
  out += '"';
  return out;
}

std::string length(const Length& l) {
  const bool abs = l.abs != 0, em = l.em != 0;
  std::string a = format_float(l.abs / kUnitsPerPt, 2, false, "pt");
  std::string e = format_float(l.em, 2, false, "em");
  if (abs && em) return a + " + " + e;
  if (em) return e;
  if (abs) return a;
  return "0pt";
}

std::string rel(const Rel& r) { return format_float(r.ratio * 100, 2, false, "%") + " + " + length(r.len); }

namespace {
std::string_view trim_unicode(std::string_view s) {
  // Members are our own reprs; their outer white space is ASCII.
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

std::string join_in_parens(const std::vector<std::string>& members, bool trailing_comma) {
  std::size_t width = 0;
  for (const auto& m : members) width += m.size();
  if (!members.empty()) width += 2 * (members.size() - 1);
  std::string body;
  if (width > 50) {
    for (const auto& m : members) {
      body += trim_unicode(m);
      body += ",\n";
    }
  } else {
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (i) body += ", ";
      body += members[i];
    }
    if (trailing_comma) body += ',';
  }
  if (body.find('\n') == std::string::npos) return "(" + body + ")";
  std::string out = "(\n";
  std::size_t start = 0;
  while (start < body.size()) {
    auto end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    std::string_view line(body.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += "  ";
    out += line;
    out += '\n';
    start = end + 1;
  }
  out += ')';
  return out;
}

std::string join_with_conjunction(const std::vector<std::string>& texts, std::string_view conjunction) {
  if (texts.empty()) return "";
  if (texts.size() == 1) return texts[0];
  if (texts.size() == 2) return texts[0] + " " + std::string(conjunction) + " " + texts[1];
  std::string out;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) out += texts[i] + ", ";
  return out + std::string(conjunction) + " " + texts.back();
}

}  // namespace repr_text

namespace {

bool label_plain(std::string_view name) {
  if (name.empty()) return false;
  std::size_t i = 0;
  while (i < name.size()) {
    std::size_t n = 0;
    const char32_t c = unicode::decode(name, i, n);
    i += n;
    if (c == '-' || c == '.' || c == ':' || c == '_') continue;
    if (!unicode::is_xid_continue(c)) return false;
  }
  return true;
}

std::string datetime_repr(const Datetime& d) {
  std::vector<std::string> parts;
  if (d.date) {
    parts.push_back("year: " + std::to_string(d.date->year));
    parts.push_back("month: " + std::to_string(d.date->month));
    parts.push_back("day: " + std::to_string(d.date->day));
  }
  if (d.time) {
    parts.push_back("hour: " + std::to_string(d.time->hour));
    parts.push_back("minute: " + std::to_string(d.time->minute));
    parts.push_back("second: " + std::to_string(d.time->second));
  }
  return "datetime" + repr_text::join_in_parens(parts, false);
}

std::string duration_repr(const Duration& d) {
  std::int64_t s = d.seconds;
  std::vector<std::string> parts;
  const bool neg = s < 0 || d.nanos < 0;
  std::int64_t mag = s < 0 ? -s : s;
  const std::int64_t weeks = mag / 604800, days = mag % 604800 / 86400, hours = mag % 86400 / 3600,
                     minutes = mag % 3600 / 60, secs = mag % 60;
  const std::string sign = neg ? "-" : "";
  if (weeks) parts.push_back("weeks: " + sign + std::to_string(weeks));
  if (days) parts.push_back("days: " + sign + std::to_string(days));
  if (hours) parts.push_back("hours: " + sign + std::to_string(hours));
  if (minutes) parts.push_back("minutes: " + sign + std::to_string(minutes));
  if (secs || parts.empty()) parts.push_back("seconds: " + sign + std::to_string(secs));
  return "duration" + repr_text::join_in_parens(parts, false);
}

std::string decimal_repr(const Decimal& d) {
  unsigned __int128 m = d.mantissa < 0 ? static_cast<unsigned __int128>(-d.mantissa)
                                       : static_cast<unsigned __int128>(d.mantissa);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  if (d.scale > 0) {
    while (digits.size() <= d.scale) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - d.scale, '.');
  }
  return "decimal(\"" + std::string(d.mantissa < 0 ? "-" : "") + digits + "\")";
}

std::string args_repr(const Args& args) {
  std::vector<std::string> parts;
  for (const auto& a : args.items())
    parts.push_back(a.name ? std::string(a.name->view()) + ": " + repr(a.value) : repr(a.value));
  return "arguments" + repr_text::join_in_parens(parts, false);
}

std::string color_repr(const Color& c) {
  auto comp = [](float v) { return repr_text::format_float(v * 100, 2, false, "%"); };
  auto hex = [](float v) {
    const int n = static_cast<int>(std::lround(v * 255));
    const char* d = "0123456789abcdef";
    return std::string{d[n >> 4], d[n & 15]};
  };
  switch (c.space) {
    case 0: return "luma(" + comp(c.c[0]) + ")";
    case 3: {
      std::string h = "#" + hex(c.c[0]) + hex(c.c[1]) + hex(c.c[2]);
      if (c.c[3] < 1) h += hex(c.c[3]);
      return "rgb(\"" + h + "\")";
    }
    case 4: return "cmyk(" + comp(c.c[0]) + ", " + comp(c.c[1]) + ", " + comp(c.c[2]) + ", " + comp(c.c[3]) + ")";
    default: return "rgb(" + comp(c.c[0]) + ", " + comp(c.c[1]) + ", " + comp(c.c[2]) + ")";
  }
}

}  // namespace

std::string repr(const Value& v) {
  using repr_text::format_float;
  switch (v.kind()) {
    case Kind::None: return "none";
    case Kind::Auto: return "auto";
    case Kind::Bool: return v.as<bool>() ? "true" : "false";
    case Kind::Int: return std::to_string(v.as<std::int64_t>());
    case Kind::Float: return format_float(v.as<double>(), std::nullopt, true, "");
    case Kind::Length: return repr_text::length(v.as<Length>());
    case Kind::Angle: return format_float(v.as<Angle>().rad / 0.017453292519943295, 2, false, "deg");
    case Kind::Ratio: return format_float(v.as<Ratio>().v * 100, 2, false, "%");
    case Kind::Relative: return repr_text::rel(v.as<Rel>());
    case Kind::Fraction: return format_float(v.as<Fr>().v, 2, false, "fr");
    case Kind::Color: return color_repr(v.as<Color>());
    case Kind::Gradient: return "gradient.linear(..)";
    case Kind::Tiling: return "tiling(..)";
    case Kind::Symbol: return "symbol(" + repr_text::str(v.as<Symbol>().text.view()) + ")";
    case Kind::Version: {
      std::vector<std::string> parts;
      for (auto c : v.as<Version>().components()) parts.push_back(std::to_string(c));
      return "version" + repr_text::join_in_parens(parts, false);
    }
    case Kind::Str: return repr_text::str(v.as<Str>().view());
    case Kind::Bytes: return "bytes(" + std::to_string(v.as<Bytes>().view().size()) + ")";
    case Kind::Label: {
      const auto name = v.as<Label>().name.view();
      if (label_plain(name)) return "<" + std::string(name) + ">";
      return "label(" + repr_text::str(name) + ")";
    }
    case Kind::Datetime: return datetime_repr(v.as<Datetime>());
    case Kind::Decimal: return decimal_repr(v.as<Decimal>());
    case Kind::Duration: return duration_repr(v.as<Duration>());
    case Kind::Content: return content_repr(v.as<Content>());
    case Kind::Styles: return "styles(..)";
    case Kind::Array: {
      const auto& items = v.as<Array>().items();
      std::vector<std::string> parts;
      const std::size_t shown = std::min<std::size_t>(items.size(), 40);
      for (std::size_t i = 0; i < shown; ++i) parts.push_back(repr(items[i]));
      if (items.size() > 40) parts.push_back(".. (" + std::to_string(items.size() - 40) + " items omitted)");
      return repr_text::join_in_parens(parts, items.size() == 1);
    }
    case Kind::Dict: {
      const auto& entries = v.as<Dict>().entries();
      if (entries.empty()) return "(:)";
      std::vector<std::string> parts;
      const std::size_t shown = std::min<std::size_t>(entries.size(), 40);
      for (std::size_t i = 0; i < shown; ++i) {
        const auto key = entries[i].first.view();
        std::string k = unicode::is_ident(key) ? std::string(key) : repr_text::str(key);
        parts.push_back(k + ": " + repr(entries[i].second));
      }
      if (entries.size() > 40) parts.push_back(".. (" + std::to_string(entries.size() - 40) + " pairs omitted)");
      return repr_text::join_in_parens(parts, false);
    }
    case Kind::Func: {
      auto name = v.as<Func>().name();
      return name ? std::string(*name) : "(..) => ..";
    }
    case Kind::Args: return args_repr(v.as<Args>());
    case Kind::Type: {
      const auto* t = v.as<TypeRef>().record;
      if (t->name == "none" || t->name == "auto") return "type(" + std::string(t->name) + ")";
      return std::string(t->name);
    }
    case Kind::Module: {
      const auto& name = v.as<Module>().name();
      return name.empty() ? "<module>" : "<module " + std::string(name.view()) + ">";
    }
    case Kind::Dynamic: return v.as<Dynamic>().payload->repr();
  }
  return "";
}

Content display(const Value& v) {
  switch (v.kind()) {
    case Kind::None: return empty_content();
    case Kind::Int: return text_content(repr_text::format_int_with_base(v.as<std::int64_t>(), 10));
    case Kind::Float: return text_content(repr_text::display_float(v.as<double>()));
    case Kind::Decimal: {
      auto r = repr(v);
      return text_content(r.substr(9, r.size() - 11));
    }
    case Kind::Version: {
      std::string out;
      for (auto c : v.as<Version>().components()) out += (out.empty() ? "" : ".") + std::to_string(c);
      return text_content(out);
    }
    case Kind::Symbol: return symbol_content(v.as<Symbol>().text);
    case Kind::Str: return text_content(v.as<Str>());
    case Kind::Content: return v.as<Content>();
    default: return make_element(elements::kRaw, {{"text", Value(Str(repr(v)))}, {"block", Value(false)}});
  }
}

}  // namespace morvel
