#include "domain/patch/apply_patch.hpp"

namespace pelora::domain {
namespace {

const FieldValue* find(const FieldValues& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

std::unexpected<PatchError> refuse(PatchError::Kind kind, std::string_view key) {
  return std::unexpected(PatchError{kind, std::string(key), {}, {}, 0});
}

}  // namespace

std::expected<void, PatchError> apply_patch(Case& c, const Patch& patch, const Schema& schema) {
  FieldValues next = c.fields;
  for (const auto& [key, input] : patch) {
    if (key == kFullNameKey || key == kCaseNumberKey) return refuse(PatchError::Kind::NotWritable, key);
    const FieldDecl* d = schema.field(key);
    if (!d) return refuse(PatchError::Kind::UnknownField, key);
    if (d->type == FieldKind::Attachments) return refuse(PatchError::Kind::AttachmentsField, key);
    switch (input.kind) {
      case FieldInput::Kind::Empty:
        next.erase(key);
        break;
      case FieldInput::Kind::Unknown:
        if (!d->unknown) return refuse(PatchError::Kind::CannotBeUnknown, key);
        next.insert_or_assign(key, FieldValue::unknown());
        break;
      case FieldInput::Kind::None:
        if (!d->none) return refuse(PatchError::Kind::CannotBeNone, key);
        next.insert_or_assign(key, FieldValue::none());
        break;
      case FieldInput::Kind::Value: {
        if (!input.value) return refuse(PatchError::Kind::WrongType, key);
        auto checked = patch::check_input(key, *d, *input.value);
        if (!checked) return std::unexpected(std::move(checked.error()));
        if (*checked) {
          next.insert_or_assign(key, std::move(**checked));
        } else {
          next.erase(key);
        }
        break;
      }
    }
  }

  std::set<std::string, std::less<>> copied;
  for (const std::string& k : c.copied) {
    if (!patch.contains(k)) copied.insert(k);
  }

  for (const auto& [key, d] : schema.declarations()) {
    if (!d.copy_from) continue;
    const std::string& source = *d.copy_from;
    const FieldValue* before = find(c.fields, source);
    const FieldValue* after = find(next, source);
    if ((!before && !after) || (before && after && *before == *after)) continue;
    if (patch.contains(key)) continue;
    if (next.contains(key) && !copied.contains(key)) continue;
    if (after && !after->is(FieldValue::Kind::Unknown)) {
      FieldValue copy = *after;
      next.insert_or_assign(key, std::move(copy));
      copied.insert(key);
    } else {
      next.erase(key);
      copied.erase(key);
    }
  }

  std::erase_if(copied, [&](const std::string& k) { return !next.contains(k); });
  c.fields = std::move(next);
  c.copied = std::move(copied);
  return {};
}

}  // namespace pelora::domain
