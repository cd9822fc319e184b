#include "store/places/cemetery_recipients.hpp"

#include <set>
#include <utility>

#include "store/db/column_table.hpp"
#include "store/rows/list_filters.hpp"

namespace pelora::store::places {

std::string recipient_key(const CemeteryRecipient& r) {
  std::string key(r.channel == RecipientChannel::email ? "email:" : "sms:");
  const std::string_view v = r.value;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char ch = v[i];
    if (r.channel == RecipientChannel::email) {
      key += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
      continue;
    }
    if (ch == ' ' || ch == '-' || ch == '/' || ch == '.' || ch == '(' || ch == ')') continue;
    if (ch == '\xC2' && i + 1 < v.size() && v[i + 1] == '\xA0') {  // U+00A0 in UTF-8
      ++i;
      continue;
    }
    key += ch;
  }
  return key;
}

namespace {

struct Assignment {
  std::optional<std::string> office_id;
  std::string own;
  std::string mode;
};
constexpr auto kAssignmentRow =
    column_table(column<&Assignment::office_id>("office_id"), column<&Assignment::own>("own_recipients"),
                 column<&Assignment::mode>("recipients_mode"));

}  // namespace

Result<CemeteryRecipients> cemetery_recipients(Store& store, std::string_view tenant, std::string_view place_id) {
  auto g = store.guard(tenant);
  if (!g) return std::unexpected(std::move(g.error()));
  Connection& c = g->connection();
  auto assignment =
      query_optional_row(c, kAssignmentRow.select("FROM cemetery_assignments WHERE tenant_id = ?1 AND id = ?2"),
                         {tenant, place_id}, kAssignmentRow);
  if (!assignment) return std::unexpected(std::move(assignment.error()));
  CemeteryRecipients out;
  if (!*assignment) return out;

  std::vector<CemeteryRecipient> combined;
  if (const auto& office = (*assignment)->office_id) {
    auto list = query_optional_row(c,
                                   "SELECT recipients FROM cemetery_offices WHERE tenant_id = ?1 AND id = ?2"
                                   " AND active = 1",
                                   {tenant, *office}, col_text);
    if (!list) return std::unexpected(std::move(list.error()));
    if (*list) {
      out.office_id = *office;
      if (!recipients_mode_replaces((*assignment)->mode)) combined = recipients_of(**list);
    }
  }
  for (CemeteryRecipient& r : recipients_of((*assignment)->own)) combined.push_back(std::move(r));

  std::set<std::string> seen;
  for (CemeteryRecipient& r : combined) {
    if (seen.insert(recipient_key(r)).second) out.recipients.push_back(std::move(r));
  }
  return out;
}

}  // namespace pelora::store::places
