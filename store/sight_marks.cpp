#include "store/sight_marks.hpp"

#include <openssl/evp.h>

namespace pelora::store::sight {

std::string mark_id(std::string_view tenant_id, std::string_view id) {
  static constexpr char kLabel[] = "pelora-mark";
  const char zero = 0;
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  EVP_DigestUpdate(ctx, kLabel, sizeof(kLabel) - 1);
  EVP_DigestUpdate(ctx, &zero, 1);
  EVP_DigestUpdate(ctx, tenant_id.data(), tenant_id.size());
  EVP_DigestUpdate(ctx, &zero, 1);
  EVP_DigestUpdate(ctx, id.data(), id.size());
  EVP_DigestUpdate(ctx, &zero, 1);
  EVP_DigestFinal_ex(ctx, md, &len);
  EVP_MD_CTX_free(ctx);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "m";
  for (int i = 0; i < 16; ++i) {
    out += kHex[md[i] >> 4];
    out += kHex[md[i] & 15];
  }
  return out;
}

bool is_mark_id(std::string_view id) {
  if (id.size() != 33 || id[0] != 'm') return false;
  for (char ch : id.substr(1)) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  return true;
}

Status rehash_marks(Connection& c) {
  struct Mark {
    std::string tenant, id, kind, marks;
    bool cooling;
  };
  auto rows = query_rows(c, "SELECT tenant_id, id, kind, marks_json, cooling_json IS NOT NULL FROM masked_marks", {},
                         [](const Row& r) -> Result<Mark> {
                           Columns col(r);
                           Mark m{col.text(0), col.text(1), col.text(2), col.text(3), col.flag(4)};
                           return col.done(std::move(m));
                         });
  if (!rows) return std::unexpected(std::move(rows.error()));
  if (rows->empty()) return {};
  // Snapping the positions inside the marks needs the reader of the masked
  // marks, which this program does not have yet; refuse rather than keep
  // half-rewritten marks.
  return std::unexpected(Error::encoding("masked marks of an older program cannot be rewritten by this version"));
}

}  // namespace pelora::store::sight
