#include "store/activity_log_link.hpp"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <map>

namespace pelora::store::activity_log {
namespace {

// SHA-256 as lower-case hex, through the cipher library the database uses.
std::string sha256_hex(std::string_view a, std::string_view b, std::string_view c) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  EVP_DigestUpdate(ctx, a.data(), a.size());
  EVP_DigestUpdate(ctx, b.data(), b.size());
  EVP_DigestUpdate(ctx, c.data(), c.size());
  EVP_DigestFinal_ex(ctx, md, &len);
  EVP_MD_CTX_free(ctx);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 15];
  }
  return out;
}

std::optional<std::string_view> text_arg(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v)));
}

void log_link_fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto entry = text_arg(argv[1]);
  const std::string h = link_hash(text_arg(argv[0]), entry.value_or(""));
  sqlite3_result_text(ctx, h.data(), static_cast<int>(h.size()), SQLITE_TRANSIENT);
}

}  // namespace

std::string link_hash(std::optional<std::string_view> previous, std::string_view entry) {
  return sha256_hex(previous.value_or(""), "\n", entry);
}

Status register_log_link(Connection& c) {
  const int rc = sqlite3_create_function_v2(c.handle(), "log_link", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                            &log_link_fn, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return std::unexpected(library_error(c.handle(), rc));
  return {};
}

Status link_all(Connection& c) {
  struct Line {
    std::int64_t seq;
    std::string tenant;
    std::string entry;
  };
  auto lines = query_rows(c, "SELECT seq, tenant_id, json_array(tenant_id, at, device_time, actor_id, actor_name, device_name, kind, "
                          "area, target_id, target_label, case_id, summary, details_json) FROM activity_log ORDER BY seq", {},
                          [](const Row& r) -> Result<Line> {
                            Columns col(r);
                            Line l{col.integer(0), col.text(1), col.text(2)};
                            return col.done(std::move(l));
                          });
  if (!lines) return std::unexpected(std::move(lines.error()));
  auto update = prepare_statement(c, "UPDATE activity_log SET hash = ?2 WHERE seq = ?1");
  if (!update) return std::unexpected(std::move(update.error()));
  std::map<std::string, std::string> last;
  for (const auto& l : *lines) {
    auto it = last.find(l.tenant);
    std::string h = link_hash(it == last.end() ? std::nullopt : std::optional<std::string_view>(it->second), l.entry);
    if (auto r = execute_statement(*update, {l.seq, h}); !r) return std::unexpected(std::move(r.error()));
    last[l.tenant] = std::move(h);
  }
  return {};
}

}  // namespace pelora::store::activity_log
