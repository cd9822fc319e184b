#include "store/db/statement.hpp"

// g++ 12 warns falsely about the vector inside `Value` when it is moved into a
// result (a known false positive with std::variant at -O1).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace pelora::store {
namespace {

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  const auto n = s.size();
  while (i < n) {
    // Runs of plain ASCII, the bulk of stored text, eight bytes at a time.
    while (i + 8 <= n) {
      std::uint64_t word;
      std::memcpy(&word, s.data() + i, 8);
      if (word & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= n) break;
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

std::string_view trim(std::string_view s) {
  const auto ws = " \t\r\n";
  const auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Compiles the first statement of `sql`; anything after it that compiles to
// a second statement is refused.
Result<sqlite3_stmt*> compile(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return std::unexpected(library_error(db, rc));
  }
  if (tail && tail < sql.data() + sql.size()) {
    const std::string_view rest(tail, sql.data() + sql.size() - tail);
    sqlite3_stmt* second = nullptr;
    const int rc2 = sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &second, nullptr);
    const bool another = rc2 != SQLITE_OK || second != nullptr;
    sqlite3_finalize(second);
    if (another) {
      sqlite3_finalize(stmt);
      return std::unexpected(
          runner_error(SqliteFailure::Kind::MultipleStatements, "multiple statements provided"));
    }
  }
  if (!stmt) return std::unexpected(runner_error(SqliteFailure::Kind::Library, "empty statement"));
  return stmt;
}

}  // namespace

Error library_error(sqlite3* db, int rc) {
  const char* msg = db ? sqlite3_errmsg(db) : nullptr;
  const int code = db ? sqlite3_extended_errcode(db) : rc;
  return Error::sqlite({SqliteFailure::Kind::Library, code ? code : rc, msg ? msg : sqlite3_errstr(rc)});
}

Error runner_error(SqliteFailure::Kind kind, std::string message) {
  return Error::sqlite({kind, 0, std::move(message)});
}

// ---- Connection ------------------------------------------------------------

Connection::Connection(sqlite3* db) : db_(db) {}

Connection::~Connection() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

bool Connection::in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

sqlite3_stmt* Connection::take_cached(std::string_view sql) {
  auto it = std::find_if(cache_.begin(), cache_.end(), [&](const auto& e) { return e.first == sql; });
  if (it == cache_.end()) return nullptr;
  sqlite3_stmt* s = it->second;
  cache_.erase(it);
  return s;
}

void Connection::give_back(std::string sql, sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (cache_.size() >= kCacheSize) {
    sqlite3_finalize(cache_.front().second);
    cache_.erase(cache_.begin());
  }
  cache_.emplace_back(std::move(sql), stmt);
}

// ---- Statement ---------------------------------------------------------------

Statement::Statement(Statement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)), cache_owner_(o.cache_owner_), key_(std::move(o.key_)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
  if (this != &o) {
    release();
    stmt_ = std::exchange(o.stmt_, nullptr);
    cache_owner_ = o.cache_owner_;
    key_ = std::move(o.key_);
  }
  return *this;
}

Statement::~Statement() { release(); }

void Statement::release() {
  if (!stmt_) return;
  if (cache_owner_) {
    cache_owner_->give_back(std::move(key_), stmt_);
  } else {
    sqlite3_finalize(stmt_);
  }
  stmt_ = nullptr;
}

int Statement::parameter_count() const { return sqlite3_bind_parameter_count(stmt_); }

Result<Statement> prepare_statement(Connection& c, std::string_view sql) {
  auto s = compile(c.handle(), sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return Statement(*s, nullptr, {});
}

Result<Statement> prepare_cached_statement(Connection& c, std::string_view sql) {
  const auto key = trim(sql);
  if (sqlite3_stmt* s = c.take_cached(key)) return Statement(s, &c, std::string(key));
  auto s = compile(c.handle(), sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return Statement(*s, &c, std::string(key));
}

Status bind_parameters(Statement& s, const Params& params) {
  sqlite3_stmt* st = s.handle();
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  const int expected = sqlite3_bind_parameter_count(st);
  if (static_cast<int>(params.size()) != expected) {
    const auto given = params.size() > static_cast<std::size_t>(expected) ? expected + 1 : params.size();
    return std::unexpected(runner_error(SqliteFailure::Kind::ParameterCount,
                                        fmt::format("wrong number of parameters: {} given, {} expected",
                                                    given, expected)));
  }
  for (int i = 0; i < expected; ++i) {
    const Value& v = params[static_cast<std::size_t>(i)];
    int rc = SQLITE_OK;
    std::visit(
        [&](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          if constexpr (std::is_same_v<T, std::monostate>) {
            rc = sqlite3_bind_null(st, i + 1);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            rc = sqlite3_bind_int64(st, i + 1, x);
          } else if constexpr (std::is_same_v<T, double>) {
            rc = sqlite3_bind_double(st, i + 1, x);
          } else if constexpr (std::is_same_v<T, std::string>) {
            rc = sqlite3_bind_text64(st, i + 1, x.data(), x.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          } else if (x.empty()) {
            // An empty vector may have no storage, and a null pointer would bind NULL.
            rc = sqlite3_bind_zeroblob64(st, i + 1, 0);
          } else {
            rc = sqlite3_bind_blob64(st, i + 1, x.data(), x.size(), SQLITE_TRANSIENT);
          }
        },
        v.v);
    if (rc != SQLITE_OK) return std::unexpected(library_error(sqlite3_db_handle(st), rc));
  }
  return {};
}

Result<bool> detail::step(Statement& s) {
  const int rc = sqlite3_step(s.handle());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::unexpected(library_error(sqlite3_db_handle(s.handle()), rc));
}

Result<std::int64_t> execute_statement(Statement& s, const Params& params) {
  if (auto b = bind_parameters(s, params); !b) return std::unexpected(std::move(b.error()));
  auto stepped = detail::step(s);
  if (!stepped) return std::unexpected(std::move(stepped.error()));
  if (*stepped) {
    sqlite3_reset(s.handle());
    return std::unexpected(runner_error(SqliteFailure::Kind::RowFromExecute, "execute returned results"));
  }
  return sqlite3_changes64(sqlite3_db_handle(s.handle()));
}

Status execute_script(Connection& c, std::string_view sql) {
  sqlite3* db = c.handle();
  const char* p = sql.data();
  const char* end = sql.data() + sql.size();
  while (p < end) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, p, static_cast<int>(end - p), &st, &tail);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(st);
      return std::unexpected(library_error(db, rc));
    }
    if (!st) break;  // only white space or comments left
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      auto e = library_error(db, rc);
      sqlite3_finalize(st);
      return std::unexpected(std::move(e));
    }
    sqlite3_finalize(st);
    p = tail;
  }
  return {};
}

Result<std::int64_t> execute(Connection& c, std::string_view sql, const Params& params) {
  auto s = prepare_statement(c, sql);
  if (!s) return std::unexpected(std::move(s.error()));
  return execute_statement(*s, params);
}

// ---- Row ---------------------------------------------------------------------

int Row::column_count() const { return sqlite3_data_count(stmt_); }

Result<int> Row::check(int i) const {
  if (i < 0 || i >= sqlite3_column_count(stmt_))
    return std::unexpected(runner_error(SqliteFailure::Kind::ColumnIndex, fmt::format("invalid column index: {}", i)));
  return sqlite3_column_type(stmt_, i);
}

Error Row::wrong_type(int i, std::string_view wanted) const {
  static constexpr std::string_view kTypes[] = {"?", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
  const int t = sqlite3_column_type(stmt_, i);
  const char* name = sqlite3_column_name(stmt_, i);
  return runner_error(SqliteFailure::Kind::WrongType,
                      fmt::format("invalid column type {} at index: {}, name: {} (wanted {})",
                                  kTypes[t >= 1 && t <= 5 ? t : 0], i, name ? name : "", wanted));
}

Result<std::string_view> Row::text_view(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t != SQLITE_TEXT) return std::unexpected(wrong_type(i, "text"));
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  std::string_view s(p ? p : "", p ? static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)) : 0);
  if (!valid_utf8(s))
    return std::unexpected(runner_error(SqliteFailure::Kind::Utf8, fmt::format("invalid UTF-8 in column {}", i)));
  return s;
}

Result<std::string> Row::text(int i) const {
  auto s = text_view(i);
  if (!s) return std::unexpected(std::move(s.error()));
  return std::string(*s);
}

Result<std::optional<std::string>> Row::optional_text(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t == SQLITE_NULL) return std::nullopt;
  auto s = text(i);
  if (!s) return std::unexpected(std::move(s.error()));
  return std::optional(std::move(*s));
}

Result<std::int64_t> Row::integer(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t != SQLITE_INTEGER) return std::unexpected(wrong_type(i, "integer"));
  return sqlite3_column_int64(stmt_, i);
}

Result<std::optional<std::int64_t>> Row::optional_integer(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t == SQLITE_NULL) return std::nullopt;
  auto v = integer(i);
  if (!v) return std::unexpected(std::move(v.error()));
  return std::optional(*v);
}

Error Row::out_of_range(int i, std::int64_t v) {
  return runner_error(SqliteFailure::Kind::OutOfRange, fmt::format("integer {} out of range at index {}", v, i));
}

Result<std::uint32_t> Row::u32(int i) const {
  return whole<std::uint32_t>(i);
}

Result<std::optional<std::uint32_t>> Row::optional_u32(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t == SQLITE_NULL) return std::nullopt;
  auto v = u32(i);
  if (!v) return std::unexpected(std::move(v.error()));
  return std::optional(*v);
}

Result<std::uint64_t> Row::u64(int i) const {
  return whole<std::uint64_t>(i);
}

Result<bool> Row::is_null(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  return *t == SQLITE_NULL;
}

Result<bool> Row::flag(int i) const {
  auto v = integer(i);
  if (!v) return std::unexpected(std::move(v.error()));
  return *v != 0;
}

Result<std::optional<bool>> Row::optional_flag(int i) const {
  auto v = optional_integer(i);
  if (!v) return std::unexpected(std::move(v.error()));
  if (!*v) return std::nullopt;
  return std::optional(**v != 0);
}

Result<double> Row::real(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t != SQLITE_FLOAT && *t != SQLITE_INTEGER) return std::unexpected(wrong_type(i, "real"));
  return sqlite3_column_double(stmt_, i);
}

Result<std::optional<double>> Row::optional_real(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t == SQLITE_NULL) return std::nullopt;
  auto v = real(i);
  if (!v) return std::unexpected(std::move(v.error()));
  return std::optional(*v);
}

Result<Bytes> Row::bytes(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t != SQLITE_BLOB) return std::unexpected(wrong_type(i, "bytes"));
  const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
  return Bytes(p, p + sqlite3_column_bytes(stmt_, i));
}

Result<std::optional<Bytes>> Row::optional_bytes(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  if (*t == SQLITE_NULL) return std::nullopt;
  auto v = bytes(i);
  if (!v) return std::unexpected(std::move(v.error()));
  return std::optional(std::move(*v));
}

Result<Value> Row::value(int i) const {
  auto t = check(i);
  if (!t) return std::unexpected(std::move(t.error()));
  switch (*t) {
    case SQLITE_INTEGER:
      return Value(sqlite3_column_int64(stmt_, i));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
      auto s = text(i);
      if (!s) return std::unexpected(std::move(s.error()));
      return Value(std::move(*s));
    }
    case SQLITE_BLOB: {
      auto b = bytes(i);
      if (!b) return std::unexpected(std::move(b.error()));
      return Value(std::move(*b));
    }
    default:
      return Value();
  }
}

}  // namespace pelora::store
