#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/json/number.hpp"

namespace pelora::json {

// Appends `s` as a JSON string: '"' and '\\' escaped with a backslash, \b \f
// \n \r \t, other bytes below 0x20 as \u00xx in lower-case hex; everything
// else (DEL and all non-ASCII UTF-8) unchanged.
void append_escaped(std::string& out, std::string_view s);

// Writes JSON text straight into one growing buffer, compact ({"a":1,"b":[]})
// or pretty (two-space indentation, "key": value, empty containers as {} and []).
class Writer {
 public:
  enum class Style : std::uint8_t { compact, pretty };
  explicit Writer(Style style = Style::compact) : pretty_(style == Style::pretty) { out_.reserve(128); }

  void null() {
    element();
    out_ += "null";
  }
  void boolean(bool b) {
    element();
    out_ += b ? "true" : "false";
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) void number(T v) {
    element();
    if constexpr (std::is_signed_v<T>)
      append_signed(out_, static_cast<std::int64_t>(v));
    else
      append_unsigned(out_, static_cast<std::uint64_t>(v));
  }
  // Shortest round-trip form; NaN and infinities are written as null.
  void number(double v) {
    element();
    append_double(out_, v);
  }
  void string(std::string_view s) {
    element();
    append_escaped(out_, s);
  }
  // Appends already formed JSON text as one value.
  void raw(std::string_view json) {
    element();
    out_ += json;
  }

  void begin_object() { open('{'); }
  void key(std::string_view k);
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  const std::string& buffer() const { return out_; }
  std::string take() { return std::move(out_); }

 private:
  void element();  // separator and indentation before a value
  void open(char bracket);
  void close(char bracket);
  void newline(std::size_t depth);

  std::string out_;
  bool pretty_;
  bool after_key_ = false;
  // One entry per open container: whether it holds a value yet.
  std::vector<bool> has_value_;
};

}  // namespace pelora::json
