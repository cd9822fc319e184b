#pragma once

// The statement runners: every SQL statement of the store is compiled, bound,
// run and its rows read through these few operations, with one set of rules
// for reading columns. Parameters are positional (?1, ?2, ...) and always
// bound as values: no input ever becomes SQL text.

#include <concepts>
#include <cstdint>
#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "store/codec/error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace pelora::store {

template <class T>
using Result = std::expected<T, Error>;
using Status = std::expected<void, Error>;
using Bytes = std::vector<std::uint8_t>;

// One SQL value: NULL, a 64-bit integer, a real, a UTF-8 text or bytes.
struct Value {
  std::variant<std::monostate, std::int64_t, double, std::string, Bytes> v;

  Value() = default;
  Value(std::nullopt_t) {}
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  Value(I i) : v(static_cast<std::int64_t>(i)) {}
  Value(bool b) : v(std::int64_t{b ? 1 : 0}) {}
  Value(double d) : v(d) {}
  Value(std::string s) : v(std::move(s)) {}
  Value(std::string_view s) : v(std::string(s)) {}
  Value(const char* s) : v(std::string(s)) {}
  Value(Bytes b) : v(std::move(b)) {}
  template <class T>
  Value(const std::optional<T>& o) {
    if (o) *this = Value(*o);
  }

  bool is_null() const { return std::holds_alternative<std::monostate>(v); }
  bool operator==(const Value&) const = default;
};

using Params = std::vector<Value>;

// A connection owns the database handle and the statement cache. It is used
// by one thread at a time.
class Connection {
 public:
  explicit Connection(sqlite3* db);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* handle() const { return db_; }
  bool in_transaction() const;

  // The statement cache: up to 16 compiled statements by text, least
  // recently used first out.
  static constexpr std::size_t kCacheSize = 16;
  sqlite3_stmt* take_cached(std::string_view sql);
  void give_back(std::string sql, sqlite3_stmt* stmt);
  std::size_t cached_count() const { return cache_.size(); }

 private:
  sqlite3* db_;
  std::vector<std::pair<std::string, sqlite3_stmt*>> cache_;  // most recent last
};

// The failure of the last library call on `db`, as the store's error.
Error library_error(sqlite3* db, int rc);
Error runner_error(SqliteFailure::Kind kind, std::string message);

// One compiled statement. Finalized when it goes out of scope, or handed back
// to the cache when it came from there.
class Statement {
 public:
  Statement() = default;
  Statement(Statement&& o) noexcept;
  Statement& operator=(Statement&& o) noexcept;
  ~Statement();

  sqlite3_stmt* handle() const { return stmt_; }
  int parameter_count() const;

 private:
  friend Result<Statement> prepare_statement(Connection& c, std::string_view sql);
  friend Result<Statement> prepare_cached_statement(Connection& c, std::string_view sql);
  Statement(sqlite3_stmt* s, Connection* cache_owner, std::string key)
      : stmt_(s), cache_owner_(cache_owner), key_(std::move(key)) {}
  void release();

  sqlite3_stmt* stmt_ = nullptr;
  Connection* cache_owner_ = nullptr;
  std::string key_;
};

// The current row of a running statement. Columns are addressed from 0.
class Row {
 public:
  explicit Row(sqlite3_stmt* s) : stmt_(s) {}

  int column_count() const;
  Result<std::string> text(int i) const;
  // As `text`, without a copy: the view holds until the statement steps on.
  Result<std::string_view> text_view(int i) const;
  Result<std::optional<std::string>> optional_text(int i) const;
  Result<std::int64_t> integer(int i) const;
  Result<std::optional<std::int64_t>> optional_integer(int i) const;
  Result<std::uint32_t> u32(int i) const;
  Result<std::optional<std::uint32_t>> optional_u32(int i) const;
  Result<std::uint64_t> u64(int i) const;
  Result<bool> flag(int i) const;
  Result<std::optional<bool>> optional_flag(int i) const;
  Result<double> real(int i) const;
  Result<std::optional<double>> optional_real(int i) const;
  Result<Bytes> bytes(int i) const;
  Result<std::optional<Bytes>> optional_bytes(int i) const;
  Result<Value> value(int i) const;
  Result<bool> is_null(int i) const;
  // A whole number that must fit T: "integer N out of range at index i" when not.
  template <std::integral T>
  Result<T> whole(int i) const {
    auto v = integer(i);
    if (!v) return std::unexpected(std::move(v.error()));
    if (!std::in_range<T>(*v)) return std::unexpected(out_of_range(i, *v));
    return static_cast<T>(*v);
  }

 private:
  static Error out_of_range(int i, std::int64_t v);
  Result<int> check(int i) const;
  Error wrong_type(int i, std::string_view wanted) const;
  sqlite3_stmt* stmt_;
};

template <class T>
using RowMapping = std::function<Result<T>(const Row&)>;

// Compiles one statement; a text holding a second statement is refused,
// trailing spaces, semicolons and comments are allowed.
Result<Statement> prepare_statement(Connection& c, std::string_view sql);
// As `prepare_statement`, through the connection's statement cache.
Result<Statement> prepare_cached_statement(Connection& c, std::string_view sql);
// Binds the parameters to ?1, ?2, ...; their number must equal the
// statement's parameter count.
Status bind_parameters(Statement& s, const Params& params);

namespace detail {
// Steps once: true for a row, false at the end.
Result<bool> step(Statement& s);
}  // namespace detail

// Binds, steps once and maps the first row; no row is a failure.
template <class F>
auto read_row(Statement& s, const Params& params, F&& map) -> std::invoke_result_t<F, const Row&> {
  if (auto b = bind_parameters(s, params); !b) return std::unexpected(std::move(b.error()));
  auto stepped = detail::step(s);
  if (!stepped) return std::unexpected(std::move(stepped.error()));
  if (!*stepped) return std::unexpected(runner_error(SqliteFailure::Kind::NoRow, "query returned no rows"));
  return map(Row(s.handle()));
}

// As `read_row`, with the no-row failure as an absent result.
template <class F>
auto read_optional_row(Statement& s, const Params& params, F&& map)
    -> Result<std::optional<typename std::invoke_result_t<F, const Row&>::value_type>> {
  if (auto b = bind_parameters(s, params); !b) return std::unexpected(std::move(b.error()));
  auto stepped = detail::step(s);
  if (!stepped) return std::unexpected(std::move(stepped.error()));
  if (!*stepped) return std::nullopt;
  auto r = map(Row(s.handle()));
  if (!r) return std::unexpected(std::move(r.error()));
  return std::optional(std::move(*r));
}

// Binds, steps through every row and maps each; the first failure ends the
// read and drops the rows gathered so far.
template <class F>
auto read_rows(Statement& s, const Params& params, F&& map)
    -> Result<std::vector<typename std::invoke_result_t<F, const Row&>::value_type>> {
  using T = typename std::invoke_result_t<F, const Row&>::value_type;
  if (auto b = bind_parameters(s, params); !b) return std::unexpected(std::move(b.error()));
  std::vector<T> out;
  for (;;) {
    auto stepped = detail::step(s);
    if (!stepped) return std::unexpected(std::move(stepped.error()));
    if (!*stepped) return out;
    auto r = map(Row(s.handle()));
    if (!r) return std::unexpected(std::move(r.error()));
    out.push_back(std::move(*r));
  }
}

// Binds and steps once; a row is a failure. Gives the number of rows changed.
Result<std::int64_t> execute_statement(Statement& s, const Params& params);
// Runs every statement of the text in order; rows are ignored.
Status execute_script(Connection& c, std::string_view sql);

// Conveniences that compile, run and finalize in one call.
template <class F>
auto query_row(Connection& c, std::string_view sql, const Params& params, F&& map)
    -> std::invoke_result_t<F, const Row&> {
  auto s = prepare_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return read_row(*s, params, std::forward<F>(map));
}
template <class F>
auto query_optional_row(Connection& c, std::string_view sql, const Params& params, F&& map) {
  auto s = prepare_statement(c, sql);
  using R = decltype(read_optional_row(*s, params, std::forward<F>(map)));
  if (!s) return R(std::unexpected(std::move(s.error())));
  return read_optional_row(*s, params, std::forward<F>(map));
}
template <class F>
auto query_rows(Connection& c, std::string_view sql, const Params& params, F&& map) {
  auto s = prepare_statement(c, sql);
  using R = decltype(read_rows(*s, params, std::forward<F>(map)));
  if (!s) return R(std::unexpected(std::move(s.error())));
  return read_rows(*s, params, std::forward<F>(map));
}
Result<std::int64_t> execute(Connection& c, std::string_view sql, const Params& params = {});

// Column-0 mappings for the common single-value reads.
inline Result<std::string> col_text(const Row& r) { return r.text(0); }
inline Result<std::optional<std::string>> col_optional_text(const Row& r) { return r.optional_text(0); }
inline Result<std::int64_t> col_integer(const Row& r) { return r.integer(0); }
inline Result<bool> col_flag(const Row& r) { return r.flag(0); }

// Runs `body` in one BEGIN IMMEDIATE ... COMMIT transaction. When the body
// fails, or the commit does, a transaction still open is rolled back and
// nothing it wrote stays.
template <class F>
auto write_transaction(Connection& c, F&& body) -> std::invoke_result_t<F> {
  if (auto b = execute_script(c, "BEGIN IMMEDIATE"); !b) return std::unexpected(std::move(b.error()));
  auto r = body();
  if (r) {
    if (auto cm = execute_script(c, "COMMIT"); !cm) r = std::unexpected(std::move(cm.error()));
  }
  if (!r && c.in_transaction()) (void)execute_script(c, "ROLLBACK");
  return r;
}

}  // namespace pelora::store
