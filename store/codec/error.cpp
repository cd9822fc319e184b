#include "store/codec/error.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace pelora::store {
namespace {

constexpr std::size_t kVariantCount = std::size(kErrorVariants);

// Every declaration fits its message: no more {} marks than fields to fill
// them (a field may travel without being shown), field orders that name
// declared fields, and one name per field of a named variant.
consteval bool declarations_fit() {
  for (const ErrorVariant& v : kErrorVariants) {
    std::size_t marks = 0;
    for (std::size_t i = 0; i + 1 < v.message.size(); ++i)
      if (v.message[i] == '{' && v.message[i + 1] == '}') ++marks;
    const bool list = v.takes_list();
    const std::size_t filled =
        (v.order.empty() ? v.fields : v.order.size()) + (list || v.render == ErrorRender::ListCount ? 1 : 0);
    if (marks > filled) return false;
    for (char c : v.order)
      if (c < '0' || static_cast<std::size_t>(c - '0') >= v.fields) return false;
    if (!v.names.empty()) {
      std::size_t names = 1;
      for (char c : v.names) names += c == ',' ? 1 : 0;
      if (names != static_cast<std::size_t>(v.fields) + (list ? 1u : 0u)) return false;
    }
  }
  return true;
}
static_assert(declarations_fit(), "an error declaration does not fit its message");

std::string join(const std::vector<std::string>& items, bool quoted) {
  std::string s;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) s += ", ";
    if (quoted) s += '"';
    s += items[i];
    if (quoted) s += '"';
  }
  return s;
}

// Replaces the {} marks of `tmpl` by `args` in order. Braces that hold text,
// such as the {JJJJ} of a number pattern, stay.
std::string fill(std::string_view tmpl, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(tmpl.size() + 32);
  std::size_t next = 0;
  for (std::size_t i = 0; i < tmpl.size(); ++i) {
    if (tmpl[i] == '{' && i + 1 < tmpl.size() && tmpl[i + 1] == '}') {
      if (next < args.size()) out += args[next];
      ++next;
      ++i;
    } else {
      out += tmpl[i];
    }
  }
  return out;
}

std::string_view field_name(std::string_view names, std::size_t index) {
  for (std::size_t i = 0; i < index; ++i) {
    auto comma = names.find(',');
    if (comma == std::string_view::npos) return {};
    names.remove_prefix(comma + 1);
  }
  return names.substr(0, names.find(','));
}

const std::string kEmpty;

}  // namespace

Error Error::sqlite(SqliteFailure failure) {
  Error e = make<ErrorCode::Sqlite>(failure.message);
  e.sqlite_ = std::move(failure);
  return e;
}

Error Error::migration(std::uint32_t version, SqliteFailure source) {
  Error e = make<ErrorCode::Migration>(fmt::format("{}", version), source.message);
  e.sqlite_ = std::move(source);
  return e;
}

Error Error::integrity_check(std::string what) {
  return make<ErrorCode::IntegrityCheck>(std::move(what));
}

Error Error::schema_too_new(std::uint32_t found, std::uint32_t supported) {
  return make<ErrorCode::SchemaTooNew>(fmt::format("{}", found), fmt::format("{}", supported));
}

Error Error::not_enrolled() {
  return make<ErrorCode::NotEnrolled>();
}

Error Error::already_enrolled(std::string tenant_id) {
  return make<ErrorCode::AlreadyEnrolled>(std::move(tenant_id));
}

Error Error::tenant_mismatch(std::string expected, std::string got) {
  return make<ErrorCode::TenantMismatch>(std::move(expected), std::move(got));
}

Error Error::encoding(std::string what) {
  return make<ErrorCode::Encoding>(std::move(what));
}

Error Error::role_in_use(std::uint64_t count) {
  return make<ErrorCode::RoleInUse>(fmt::format("{}", count));
}

Error Error::possible_duplicates(std::vector<DuplicateRow> rows) {
  Error e = make<ErrorCode::PossibleDuplicates>();
  e.duplicates_ = std::move(rows);
  return e;
}

Error Error::field_type_changed(std::string key, std::string before, std::string after) {
  return make<ErrorCode::FieldTypeChanged>(std::move(key), std::move(before), std::move(after));
}

std::string_view Error::name() const {
  return error_variant(code_).name;
}

const std::string& Error::field(std::size_t i) const {
  return i < fields_.size() ? fields_[i] : kEmpty;
}

std::string Error::message() const {
  const ErrorVariant& v = error_variant(code_);
  std::vector<std::string> args;
  if (v.order.empty()) {
    args = fields_;
  } else {
    for (char c : v.order) args.push_back(field(static_cast<std::size_t>(c - '0')));
  }
  switch (v.render) {
    case ErrorRender::None:
      break;
    case ErrorRender::RoleCount:
      if (field(0) == "1") return "Noch 1 Person hat diese Rolle.";
      break;
    case ErrorRender::SubjectLabel:
      args.resize(2);
      args[1] = std::string(task_subject_label(field(1)));
      break;
    case ErrorRender::JoinedList:
      args.push_back(join(items_, false));
      break;
    case ErrorRender::QuotedList:
      args.push_back(fmt::format("[{}]", join(items_, true)));
      break;
    case ErrorRender::ListCount:
      args.push_back(fmt::format("{}", duplicates_.size()));
      break;
  }
  return fill(v.message, args);
}

std::string Error::debug() const {
  const ErrorVariant& v = error_variant(code_);
  std::string s(v.name);
  if (fields_.empty() && items_.empty() && duplicates_.empty()) return s;
  const bool named = !v.names.empty();
  s += named ? " { " : "(";
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i) s += ", ";
    if (named) s += fmt::format("{}: ", field_name(v.names, i));
    s += fmt::format("\"{}\"", fields_[i]);
  }
  if (!items_.empty() || v.render == ErrorRender::JoinedList || v.render == ErrorRender::QuotedList) {
    if (!fields_.empty()) s += ", ";
    if (named) s += fmt::format("{}: ", field_name(v.names, fields_.size()));
    s += fmt::format("[{}]", join(items_, true));
  }
  if (!duplicates_.empty()) {
    s += fmt::format("{} rows", duplicates_.size());
  }
  s += named ? " }" : ")";
  return s;
}

std::string_view task_subject_label(std::string_view subject) {
  if (subject == "vehicle") return "Fahrzeugen";
  if (subject == "invoice") return "Rechnungen";
  if (subject == "case") return "Fällen";
  return "keinem Fall und keinem Fahrzeug";
}

std::size_t error_code_count() {
  return kVariantCount;
}

std::optional<ErrorCode> error_code_named(std::string_view name) {
  for (std::size_t i = 0; i < kVariantCount; ++i) {
    if (kErrorVariants[i].name == name) return static_cast<ErrorCode>(i);
  }
  return std::nullopt;
}

}  // namespace pelora::store
