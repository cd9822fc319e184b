#include "support/json/writer.hpp"

#include <cstring>

namespace pelora::json {

namespace {

bool plain(unsigned char c) {
  return c >= 0x20 && c != '"' && c != '\\';
}

}  // namespace

void append_escaped(std::string& out, std::string_view s) {
  static constexpr char hex[] = "0123456789abcdef";
  const char* p = s.data();
  const char* end = p + s.size();
  // Most texts need no escape: they are copied whole.
  const char* first = p;
  while (first != end && plain(static_cast<unsigned char>(*first))) ++first;
  const std::size_t at = out.size();
  if (first == end) {
    out.resize(at + s.size() + 2);
    char* o = out.data() + at;
    *o = '"';
    if (!s.empty()) std::memcpy(o + 1, s.data(), s.size());
    o[s.size() + 1] = '"';
    return;
  }
  out.reserve(at + s.size() + 8);
  out += '"';
  out.append(p, first);
  p = first;
  const char* run = p;
  for (; p != end; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(run, p);
    run = p + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
    }
  }
  out.append(run, end);
  out += '"';
}

void Writer::newline(std::size_t depth) {
  out_ += '\n';
  out_.append(depth * 2, ' ');
}

void Writer::element() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (has_value_.empty()) return;
  if (has_value_.back()) out_ += ',';
  has_value_.back() = true;
  if (pretty_) newline(has_value_.size());
}

void Writer::key(std::string_view k) {
  if (has_value_.back()) out_ += ',';
  has_value_.back() = true;
  if (pretty_) newline(has_value_.size());
  append_escaped(out_, k);
  out_ += pretty_ ? ": " : ":";
  after_key_ = true;
}

void Writer::open(char bracket) {
  element();
  out_ += bracket;
  has_value_.push_back(false);
}

void Writer::close(char bracket) {
  const bool any = has_value_.back();
  has_value_.pop_back();
  if (pretty_ && any) newline(has_value_.size());
  out_ += bracket;
}

}  // namespace pelora::json
