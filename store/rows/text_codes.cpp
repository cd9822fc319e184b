#include "store/rows/text_codes.hpp"

#include <fmt/format.h>

#include <array>

#include "domain/cases/field_value_json.hpp"
#include "support/time/iso_text.hpp"

namespace pelora::store {

namespace {

constexpr std::array<std::string_view, 4> kKinds = {"field", "action", "duplicate", "document"};
constexpr std::array<std::string_view, 3> kResolutions = {"took_device", "kept_current", "acknowledged"};
constexpr std::array<std::string_view, 2> kWays = {"email", "letter"};
constexpr std::array<std::string_view, 3> kRhythms = {"daily", "weekly", "monthly"};

template <class E, std::size_t N>
Result<E> strict_code(const Row& row, int i, const std::array<std::string_view, N>& texts, std::string_view what) {
  auto text = row.text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  for (std::size_t k = 0; k < N; ++k)
    if (texts[k] == *text) return static_cast<E>(k);
  return std::unexpected(conversion_failure(i, UnknownText{std::string(what), std::move(*text)}.to_string()));
}

}  // namespace

Error conversion_failure(int i, std::string_view message) {
  return runner_error(SqliteFailure::Kind::WrongType,
                      fmt::format("Conversion error from type Text at index: {}, {}", i, message));
}

std::string UnknownText::to_string() const {
  return fmt::format("unknown {} `{}`", what, value);
}

std::string_view code_text(ConflictKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}
std::string_view code_text(Resolution resolution) {
  return kResolutions[static_cast<std::size_t>(resolution)];
}
std::string_view code_text(ReminderWay way) {
  return kWays[static_cast<std::size_t>(way)];
}
std::string_view code_text(Rhythm rhythm) {
  return kRhythms[static_cast<std::size_t>(rhythm)];
}

Result<ConflictKind> conflict_kind_at(const Row& row, int i) {
  return strict_code<ConflictKind>(row, i, kKinds, "conflict kind");
}

Result<std::optional<Resolution>> resolution_at(const Row& row, int i) {
  auto text = row.optional_text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::optional<Resolution>();
  auto code = strict_code<Resolution>(row, i, kResolutions, "resolution");
  if (!code) return std::unexpected(std::move(code.error()));
  return std::optional<Resolution>(*code);
}

Result<ReminderWay> reminder_way_at(const Row& row, int i) {
  return strict_code<ReminderWay>(row, i, kWays, "reminder way");
}

Result<Rhythm> rhythm_at(const Row& row, int i) {
  auto text = row.optional_text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  if (*text == "weekly") return Rhythm::weekly;
  if (*text == "monthly") return Rhythm::monthly;
  return Rhythm::daily;
}

Result<time::Date> date_at(const Row& row, int i) {
  auto text = row.text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  auto date = time::parse_date(*text);
  if (!date) return std::unexpected(conversion_failure(i, date.error().message));
  return *date;
}

Value conflict_value_column(ConflictKind kind, const std::optional<domain::FieldValue>& value) {
  if (kind != ConflictKind::field) return Value{};
  if (!value) return Value("null");
  return Value(domain::write_field_value(*value));
}

Result<std::optional<domain::FieldValue>> conflict_value_at(const Row& row, int i) {
  auto text = row.optional_text(i);
  if (!text) return std::unexpected(std::move(text.error()));
  if (!*text) return std::optional<domain::FieldValue>();
  std::string_view t = **text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
    t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
    t.remove_suffix(1);
  if (t == "null") return std::optional<domain::FieldValue>();
  auto value = domain::read_field_value(**text);
  if (!value) return std::unexpected(conversion_failure(i, value.error().to_string()));
  return std::optional<domain::FieldValue>(std::move(*value));
}

}  // namespace pelora::store
