#pragma once
// Diagnostics of evaluation: a message with hints and no place yet, and the
// source diagnostic that has its span. Fallible steps return them as values.
#include <expected>
#include <string>
#include <utility>
#include <vector>

#include "typeset/syntax/node.hpp"
#include "typeset/syntax/span.hpp"

namespace morvel {

// A message followed by hints; the caller reports it at a span.
struct HintedString {
  std::string message;
  std::vector<std::string> hints;
  HintedString() = default;
  HintedString(std::string m) : message(std::move(m)) {}  // NOLINT: a plain message converts
  HintedString(const char* m) : message(m) {}              // NOLINT
  HintedString(std::string m, std::vector<std::string> h) : message(std::move(m)), hints(std::move(h)) {}
  HintedString& hint(std::string h) {
    hints.push_back(std::move(h));
    return *this;
  }
};

struct TraceEntry {
  Span span;
  std::string text;
};

struct SourceDiagnostic {
  Severity severity = Severity::Error;
  Span span;
  std::string message;
  std::vector<TraceEntry> trace;
  std::vector<std::string> hints;

  static SourceDiagnostic error(Span span, std::string message) {
    return SourceDiagnostic{Severity::Error, span, std::move(message), {}, {}};
  }
  static SourceDiagnostic warning(Span span, std::string message) {
    return SourceDiagnostic{Severity::Warning, span, std::move(message), {}, {}};
  }
  SourceDiagnostic& with_hint(std::string h) {
    hints.push_back(std::move(h));
    return *this;
  }
};

using Diags = std::vector<SourceDiagnostic>;
template <typename T>
using SourceResult = std::expected<T, Diags>;
template <typename T>
using StrResult = std::expected<T, std::string>;
template <typename T>
using HintedResult = std::expected<T, HintedString>;

inline std::unexpected<Diags> fail_at(Span span, std::string message) {
  return std::unexpected(Diags{SourceDiagnostic::error(span, std::move(message))});
}
inline std::unexpected<Diags> fail_at(Span span, const char* message) { return fail_at(span, std::string(message)); }
inline std::unexpected<Diags> fail_at(Span span, HintedString hinted) {
  auto d = SourceDiagnostic::error(span, std::move(hinted.message));
  d.hints = std::move(hinted.hints);
  return std::unexpected(Diags{std::move(d)});
}

// Reports a hinted error of a value operation at the span of the expression.
template <typename T>
SourceResult<T> at(Span span, HintedResult<T>&& r) {
  if (r) return std::move(*r);
  return fail_at(span, std::move(r.error()));
}
template <typename T>
SourceResult<T> at(Span span, StrResult<T>&& r) {
  if (r) return std::move(*r);
  return fail_at(span, std::move(r.error()));
}

// Propagates an error of an expected value out of the enclosing function.
#define MV_TRY(var, expr)                                             \
  auto var##_result_ = (expr);                                        \
  if (!var##_result_) return std::unexpected(std::move(var##_result_.error())); \
  auto var = std::move(*var##_result_)
#define MV_CHECK(expr)                                                         \
  do {                                                                         \
    auto check_result_ = (expr);                                               \
    if (!check_result_) return std::unexpected(std::move(check_result_.error())); \
  } while (0)

}  // namespace morvel
