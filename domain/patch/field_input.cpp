#include "domain/patch/field_input.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "domain/schema/schema.hpp"
#include "domain/unicode/text.hpp"
#include "support/json/value.hpp"

namespace pelora::domain {
namespace {

using Result = std::expected<std::optional<FieldValue>, PatchError>;

PatchError error(PatchError::Kind kind, std::string_view key) {
  return {kind, std::string(key), {}, {}, 0};
}
std::unexpected<PatchError> wrong_type(std::string_view key) {
  return std::unexpected(error(PatchError::Kind::WrongType, key));
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal without leading zeros when the text is digits only and fits 64 bits.
std::optional<std::string> canonical_number(std::string_view t) {
  if (t.empty() || !std::all_of(t.begin(), t.end(), is_digit)) return std::nullopt;
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return std::to_string(v);
}

bool is_clock_text(std::string_view t) {
  if (t.size() != 5 || t[2] != ':') return false;
  if (!is_digit(t[0]) || !is_digit(t[1]) || !is_digit(t[3]) || !is_digit(t[4])) return false;
  int h = (t[0] - '0') * 10 + (t[1] - '0');
  int m = (t[3] - '0') * 10 + (t[4] - '0');
  return h <= 23 && m <= 59;
}

bool has_option(const FieldDecl& d, std::string_view key) {
  return std::any_of(d.options.begin(), d.options.end(), [&](const ChoiceOption& o) { return o.key == key; });
}

Result check_choice(std::string_view key, const FieldDecl& d, std::string_view t) {
  bool is_option = has_option(d, t);
  if (d.parish_from) {
    if (is_option) return std::nullopt;
    return FieldValue::text(std::string(t));
  }
  if (is_option || d.options_from) return FieldValue::text(std::string(t));
  return std::unexpected(PatchError{PatchError::Kind::NoOption, std::string(key), std::string(t), {}, 0});
}

Result check_multi_choice(std::string_view key, const FieldDecl& d, std::string_view t) {
  if (t.empty() || t.front() != '[') return wrong_type(key);
  auto parsed = json::parse(t);
  if (!parsed || !parsed->is_array()) return wrong_type(key);
  const json::Array& elements = parsed->as_array();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (!elements[i].is_string()) return wrong_type(key);
    const std::string& e = elements[i].as_string();
    if (d.towns_from ? text::is_blank(e) : !has_option(d, e)) return wrong_type(key);
    for (std::size_t j = 0; j < i; ++j) {
      if (elements[j].as_string() == e) return wrong_type(key);
    }
  }
  if (elements.empty()) return std::nullopt;
  return FieldValue::text(json::to_text(*parsed));
}

Result check_list(std::string_view key, const FieldDecl& d, const FieldValue::Rows& rows) {
  FieldValue::Rows kept;
  for (const ListRow& row : rows) {
    ListRow out;
    for (const auto& [column, cell] : row.values) {
      const FieldDecl* col = fields::find(d.fields, column);
      if (!col) return wrong_type(key);
      switch (cell.kind()) {
        case FieldValue::Kind::Text:
        case FieldValue::Kind::Date:
        case FieldValue::Kind::DateTime:
        case FieldValue::Kind::Ref:
        case FieldValue::Kind::Bool:
          break;
        default:
          return wrong_type(key);
      }
      auto checked = patch::check_input(key, *col, cell);
      if (!checked) return std::unexpected(std::move(checked.error()));
      if (*checked) out.values.emplace(column, std::move(**checked));
    }
    if (out.values.empty()) continue;
    std::string_view id = text::trim(row.id);
    if (id.empty()) return wrong_type(key);
    out.id = std::string(id);
    const std::uint64_t number = kept.size() + 1;
    for (const FieldDecl& col : d.fields) {
      if (col.required && !out.values.contains(col.key)) {
        return std::unexpected(PatchError{PatchError::Kind::RowMissing, std::string(key), col.key, {}, number});
      }
    }
    std::vector<const FieldDecl*> staff;
    for (const FieldDecl& col : d.fields) {
      if (col.type == FieldKind::Ref && col.entity == RefEntity::Staff && out.values.contains(col.key)) {
        staff.push_back(&col);
      }
    }
    for (std::size_t i = 0; i < staff.size(); ++i) {
      for (std::size_t j = i + 1; j < staff.size(); ++j) {
        if (out.values.find(staff[i]->key)->second == out.values.find(staff[j]->key)->second) {
          return std::unexpected(
              PatchError{PatchError::Kind::SamePerson, std::string(key), staff[i]->key, staff[j]->key, number});
        }
      }
    }
    kept.push_back(std::move(out));
  }
  if (kept.empty()) return std::nullopt;
  return FieldValue::list(std::move(kept));
}

}  // namespace

FieldInput FieldInput::from_value(std::optional<FieldValue> v) {
  if (v) return of(std::move(*v));
  return empty();
}

std::string PatchError::message() const {
  switch (kind) {
    case Kind::UnknownField:
      return fmt::format("unknown field `{}`", key);
    case Kind::NotWritable:
      return fmt::format("field `{}` cannot be written", key);
    case Kind::AttachmentsField:
      return fmt::format("attachments field `{}` is set by the attachment commands only", key);
    case Kind::WrongType:
      return fmt::format("field `{}` got a value of the wrong type", key);
    case Kind::NoOption:
      return fmt::format("field `{}` has no option `{}`", key, option_or_column);
    case Kind::CannotBeUnknown:
      return fmt::format("field `{}` cannot be marked unknown", key);
    case Kind::CannotBeNone:
      return fmt::format("field `{}` cannot be set to none", key);
    case Kind::RowMissing:
      return fmt::format("field `{}`, row {}: `{}` is missing", key, row, option_or_column);
    case Kind::SamePerson:
      return fmt::format("field `{}`, row {}: `{}` and `{}` name the same person", key, row, option_or_column,
                         second_column);
  }
  return {};
}

namespace patch {

std::expected<std::optional<FieldValue>, PatchError> check_input(std::string_view key, const FieldDecl& d,
                                                                 const FieldValue& v) {
  const std::string* text_value = v.as_text();
  std::string_view t = text_value ? text::trim(*text_value) : std::string_view{};
  auto text_result = [&](std::string_view s) -> Result {
    if (s.empty()) return std::nullopt;
    return FieldValue::text(std::string(s));
  };
  switch (d.type) {
    case FieldKind::Text:
    case FieldKind::LongText:
    case FieldKind::Address:
    case FieldKind::Phone:
    case FieldKind::Suggest:
      if (!text_value) return wrong_type(key);
      return text_result(t);
    case FieldKind::Email:
      if (!text_value) return wrong_type(key);
      if (t.empty()) return std::nullopt;
      if (!is_email(t)) return wrong_type(key);
      return text_result(t);
    case FieldKind::Date:
      if (!v.as_date()) return wrong_type(key);
      return v;
    case FieldKind::DateTime:
      if (!v.as_date_time()) return wrong_type(key);
      return v;
    case FieldKind::Ref: {
      const std::string* id = v.as_ref();
      if (!id) return wrong_type(key);
      std::string_view trimmed = text::trim(*id);
      if (trimmed.empty()) return std::nullopt;
      return FieldValue::ref(std::string(trimmed));
    }
    case FieldKind::YesNo:
      if (!v.as_bool()) return wrong_type(key);
      return v;
    case FieldKind::Number: {
      if (!text_value) return wrong_type(key);
      if (t.empty()) return std::nullopt;
      auto n = canonical_number(t);
      if (!n) return wrong_type(key);
      return FieldValue::text(std::move(*n));
    }
    case FieldKind::Time:
      if (!text_value) return wrong_type(key);
      if (t.empty()) return std::nullopt;
      if (!is_clock_text(t)) return wrong_type(key);
      return text_result(t);
    case FieldKind::Choice:
      if (!text_value) return wrong_type(key);
      if (t.empty()) return std::nullopt;
      return check_choice(key, d, t);
    case FieldKind::MultiChoice:
      if (!text_value) return wrong_type(key);
      if (t.empty()) return std::nullopt;
      return check_multi_choice(key, d, t);
    case FieldKind::List:
      if (!v.as_list()) return wrong_type(key);
      return check_list(key, d, *v.as_list());
    case FieldKind::Hint:
    case FieldKind::Attachments:
      break;
  }
  return wrong_type(key);
}

}  // namespace patch

bool is_email(std::string_view s) {
  std::size_t at = s.find('@');
  if (at == std::string_view::npos || at == 0 || s.find('@', at + 1) != std::string_view::npos) return false;
  std::string_view domain = s.substr(at + 1);
  if (domain.find('.') == std::string_view::npos || domain.front() == '.' || domain.back() == '.') return false;
  for (std::size_t pos = 0; pos < s.size();) {
    char32_t c;
    pos += text::decode_utf8(s, pos, c);
    if (c == ',' || c == ';' || text::is_white_space(c)) return false;
  }
  return true;
}

}  // namespace pelora::domain
