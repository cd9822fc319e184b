#pragma once

// The one error type of the store. Every fallible store operation returns its
// result or one `Error`; nothing in the store throws. Each variant has a fixed
// message: English for technical failures, German sentences for what the user
// is meant to read.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelora::store {

// The variants, in the order of their declarations in error_variants.def.
enum class ErrorCode : std::uint16_t {
#define PELORA_STORE_ERROR(name, message, fields, order, names, render) name,
#include "store/codec/error_variants.def"
#undef PELORA_STORE_ERROR
};

// How a variant's fields become its message beyond plain `{}` replacement.
enum class ErrorRender : std::uint8_t {
  None,
  RoleCount,     // singular for a count of one
  SubjectLabel,  // field 1 is a task type's subject key, shown by its label
  JoinedList,    // the list joined with ", "
  QuotedList,    // the list as ["a", "b"]
  ListCount,     // the number of duplicate rows
};

// One variant as declared.
struct ErrorVariant {
  std::string_view name;
  std::string_view message;  // each {} takes one field; see `order`
  std::uint8_t fields;       // number of text fields (a list is apart)
  std::string_view order;    // field index per {} mark when not in order, e.g. "10"
  std::string_view names;    // comma-separated field names of named variants
  ErrorRender render;

  // Whether the variant's last field is a list of texts.
  constexpr bool takes_list() const { return render == ErrorRender::JoinedList || render == ErrorRender::QuotedList; }
};

inline constexpr ErrorVariant kErrorVariants[] = {
#define PELORA_STORE_ERROR(name, message, fields, order, names, render) \
  {#name, message, fields, order, names, ErrorRender::render},
#include "store/codec/error_variants.def"
#undef PELORA_STORE_ERROR
};

constexpr const ErrorVariant& error_variant(ErrorCode code) {
  return kErrorVariants[static_cast<std::size_t>(code)];
}

// How a failure of the SQLite library, or of the statement runners on top of
// it, is described inside `ErrorCode::Sqlite` and `ErrorCode::Migration`.
struct SqliteFailure {
  enum class Kind : std::uint8_t {
    Library,             // a result code of the library with its message
    NoRow,               // a row was required and none came back
    ParameterCount,      // the parameter list does not fit the statement
    MultipleStatements,  // a text meant for one statement holds more
    RowFromExecute,      // a statement that must not yield rows yielded one
    ColumnIndex,         // column index at or past the row's column count
    WrongType,           // column value of another type than asked for
    OutOfRange,          // integer outside the range of the target type
    Utf8,                // text that is not valid UTF-8
  };
  Kind kind = Kind::Library;
  int code = 0;  // the library's extended result code; 0 for failures of the runners
  std::string message;

  bool operator==(const SqliteFailure&) const = default;
};

// One case that may be the same as the one being entered.
struct DuplicateRow {
  std::string id;
  std::optional<std::string> number;
  std::string full_name;
  std::optional<std::string> birth_date;
  std::optional<std::string> received_at;
  bool unknown = false;

  bool operator==(const DuplicateRow&) const = default;
};

class Error {
 public:
  // A variant with its fields as display texts, in declaration order; the
  // number of fields must be the declared one. Numbers are given as decimal
  // text; a variant with a list is made by `with_list`.
  template <ErrorCode C, class... Fields>
  requires(sizeof...(Fields) == error_variant(C).fields && !error_variant(C).takes_list() &&
           (std::constructible_from<std::string, Fields> && ...)) static Error make(Fields&&... fields) {
    return Error(C, {std::string(std::forward<Fields>(fields))...});
  }
  // A variant whose last field is a list of texts (`DependencyUnmet`,
  // `DependencyWarning`, `NotReady`, `GroupLeadHasMembers`), with its other
  // fields after the list.
  template <ErrorCode C, class... Fields>
  requires(sizeof...(Fields) == error_variant(C).fields && error_variant(C).takes_list() &&
           (std::constructible_from<std::string, Fields> && ...)) static Error
      with_list(std::vector<std::string> items, Fields&&... fields) {
    Error e(C, {std::string(std::forward<Fields>(fields))...});
    e.items_ = std::move(items);
    return e;
  }

  static Error sqlite(SqliteFailure failure);
  static Error migration(std::uint32_t version, SqliteFailure source);
  static Error integrity_check(std::string what);
  static Error schema_too_new(std::uint32_t found, std::uint32_t supported);
  static Error not_enrolled();
  static Error already_enrolled(std::string tenant_id);
  static Error tenant_mismatch(std::string expected, std::string got);
  // A stored value (JSON column, meta number) that cannot be read; carries
  // the reader's message.
  static Error encoding(std::string what);
  static Error from_json(std::string_view reader_message) { return encoding(std::string(reader_message)); }
  static Error role_in_use(std::uint64_t count);
  static Error possible_duplicates(std::vector<DuplicateRow> rows);
  // `before` and `after` are field kinds by name, e.g. "Text" or "Ref(Staff)".
  static Error field_type_changed(std::string key, std::string before, std::string after);

  ErrorCode code() const { return code_; }
  bool is(ErrorCode c) const { return code_ == c; }
  // The variant's name, e.g. "TenantMismatch".
  std::string_view name() const;
  // The display text.
  std::string message() const;
  // Name and fields, for logs: `TenantMismatch { expected: "t1", got: "t2" }`.
  std::string debug() const;

  const std::vector<std::string>& fields() const { return fields_; }
  // Field `i` as display text; empty when the variant has fewer fields.
  const std::string& field(std::size_t i) const;
  const std::vector<std::string>& items() const { return items_; }
  const std::vector<DuplicateRow>& duplicates() const { return duplicates_; }
  // The library failure of `Sqlite` and `Migration`.
  const std::optional<SqliteFailure>& sqlite_failure() const { return sqlite_; }

  bool operator==(const Error&) const = default;

 private:
  Error(ErrorCode code, std::vector<std::string> fields) : code_(code), fields_(std::move(fields)) {}

  ErrorCode code_;
  std::vector<std::string> fields_;
  std::vector<std::string> items_;
  std::vector<DuplicateRow> duplicates_;
  std::optional<SqliteFailure> sqlite_;
};

// The label of a task type's subject in the messages of
// `TaskTypeSubjectInUse` and `TaskTypeOtherSubject`.
std::string_view task_subject_label(std::string_view subject);

// Number of variants, for tables indexed by `ErrorCode`.
std::size_t error_code_count();
// The code with the given variant name, for tests and logs.
std::optional<ErrorCode> error_code_named(std::string_view name);

}  // namespace pelora::store
