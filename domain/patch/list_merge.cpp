#include "domain/patch/list_merge.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace pelora::domain::row_merge {
namespace {

struct Side {
  std::vector<std::string> order;
  std::map<std::string, const ListRow*, std::less<>> rows;
};

// False when the value is neither absent nor a list, or repeats a row id.
bool index_side(const std::optional<FieldValue>& v, Side& side) {
  if (!v) return true;
  const FieldValue::Rows* rows = v->as_list();
  if (!rows) return false;
  for (const ListRow& r : *rows) {
    if (!side.rows.emplace(r.id, &r).second) return false;
    side.order.push_back(r.id);
  }
  return true;
}

const ListRow* row_of(const Side& s, const std::string& id) {
  auto it = s.rows.find(id);
  return it == s.rows.end() ? nullptr : it->second;
}

bool same(const ListRow* a, const ListRow* b) {
  return a && b && *a == *b;
}
bool same(const FieldValue* a, const FieldValue* b) {
  return a && b && *a == *b;
}

struct Outcome {
  std::optional<ListRow> merged;  // none: removed
  bool conflict = false;
  std::optional<ListRow> alternative;
};

Outcome conflict(const ListRow* t, const ListRow* m) {
  Outcome o;
  if (t) o.merged = *t;
  o.conflict = true;
  if (m) o.alternative = *m;
  return o;
}

// Both sides changed the row: merge cell by cell; one conflicting cell makes
// the whole row a conflict.
Outcome merge_cells(const ListRow& b, const ListRow& t, const ListRow& m) {
  std::set<std::string_view> columns;
  for (const auto* r : {&b, &t, &m}) {
    for (const auto& [k, v] : r->values) columns.insert(k);
  }
  ListRow out{t.id, {}};
  auto cell = [](const ListRow& r, std::string_view k) -> const FieldValue* {
    auto it = r.values.find(k);
    return it == r.values.end() ? nullptr : &it->second;
  };
  for (std::string_view k : columns) {
    const FieldValue* cb = cell(b, k);
    const FieldValue* ct = cell(t, k);
    const FieldValue* cm = cell(m, k);
    const FieldValue* take = nullptr;
    bool clash = false;
    if (ct && same(cm, ct)) {
      take = ct;
    } else if (!cb) {
      if (ct && cm) {
        clash = true;
      } else {
        take = ct ? ct : cm;
      }
    } else if (!ct && !cm) {
      take = nullptr;
    } else if (ct && same(cm, cb)) {
      take = ct;
    } else if (!ct) {
      if (same(cm, cb)) {
        take = nullptr;
      } else {
        clash = true;
      }
    } else if (same(ct, cb)) {
      take = cm;
    } else {
      clash = true;
    }
    if (clash) return conflict(&t, &m);
    if (take) out.values.emplace(std::string(k), *take);
  }
  return Outcome{std::move(out), false, std::nullopt};
}

Outcome merge_row(const ListRow* b, const ListRow* t, const ListRow* m) {
  if (t && same(m, t)) return {*t};
  if (!b) {
    if (t && !m) return {*t};
    if (!t && m) return {*m};
    return conflict(t, m);  // both added the id with different content
  }
  if (!t && !m) return {};
  if (t && same(m, b)) return {*t};
  if (!t) return same(m, b) ? Outcome{} : conflict(nullptr, m);
  if (same(t, b)) return m ? Outcome{*m} : Outcome{};
  if (!m) return conflict(t, nullptr);
  return merge_cells(*b, *t, *m);
}

bool reordered(const Side& base, const Side& x) {
  std::vector<std::string_view> in_base, in_x;
  for (const std::string& id : base.order) {
    if (x.rows.contains(id)) in_base.push_back(id);
  }
  for (const std::string& id : x.order) {
    if (base.rows.contains(id)) in_x.push_back(id);
  }
  return in_base != in_x;
}

std::vector<std::string> merged_order(const Side& base, const Side& theirs, const Side& mine) {
  bool mine_first = reordered(base, mine) && !reordered(base, theirs);
  const Side& primary = mine_first ? mine : theirs;
  const Side& secondary = mine_first ? theirs : mine;
  std::vector<std::string> seq = primary.order;
  std::set<std::string_view> in_seq(seq.begin(), seq.end());
  const std::vector<std::string>& sec = secondary.order;
  for (std::size_t i = 0; i < sec.size(); ++i) {
    const std::string& x = sec[i];
    if (in_seq.contains(x)) continue;
    bool later_in_seq =
        std::any_of(sec.begin() + i + 1, sec.end(), [&](const std::string& y) { return in_seq.contains(y); });
    if (!later_in_seq) {
      seq.push_back(x);
    } else {
      std::size_t pos = 0;
      for (std::size_t j = i; j-- > 0;) {
        if (in_seq.contains(sec[j])) {
          pos = static_cast<std::size_t>(std::find(seq.begin(), seq.end(), sec[j]) - seq.begin()) + 1;
          break;
        }
      }
      while (pos < seq.size() && primary.rows.contains(seq[pos]) && !base.rows.contains(seq[pos])) ++pos;
      seq.insert(seq.begin() + static_cast<std::ptrdiff_t>(pos), x);
    }
    in_seq.clear();
    in_seq.insert(seq.begin(), seq.end());
  }
  return seq;
}

std::optional<FieldValue> as_list(FieldValue::Rows rows) {
  if (rows.empty()) return std::nullopt;
  return FieldValue::list(std::move(rows));
}

}  // namespace

ListMerge merge_rows(const std::optional<FieldValue>& base, const std::optional<FieldValue>& theirs,
                     const std::optional<FieldValue>& mine) {
  Side b, t, m;
  if (!index_side(base, b) || !index_side(theirs, t) || !index_side(mine, m)) return ListMerge::no_merge();

  std::map<std::string, Outcome, std::less<>> outcomes;
  for (const Side* s : {&b, &t, &m}) {
    for (const auto& [id, row] : s->rows) {
      if (!outcomes.contains(id)) outcomes.emplace(id, merge_row(row_of(b, id), row_of(t, id), row_of(m, id)));
    }
  }

  bool any_conflict = false;
  FieldValue::Rows merged, alternative;
  for (const std::string& id : merged_order(b, t, m)) {
    const Outcome& o = outcomes.at(id);
    if (o.merged) merged.push_back(*o.merged);
    if (o.conflict) {
      any_conflict = true;
      if (o.alternative) alternative.push_back(*o.alternative);
    } else if (o.merged) {
      alternative.push_back(*o.merged);
    }
  }
  if (!any_conflict) return {ListMerge::Kind::Clean, as_list(std::move(merged)), std::nullopt};
  return {ListMerge::Kind::Conflict, as_list(std::move(merged)), as_list(std::move(alternative))};
}

std::expected<ListMerge, PatchError> merge_list_input(const Case& c, const Schema& schema, std::string_view key,
                                                      const FieldInput& input,
                                                      const std::optional<std::optional<FieldValue>>& seen) {
  if (!seen) return ListMerge::no_merge();
  const FieldDecl* d = schema.field(key);
  if (!d || d->type != FieldKind::List) return ListMerge::no_merge();
  std::optional<FieldValue> current = resolve_key(c, key);
  if (same_value(*seen, current)) return ListMerge::no_merge();
  Case copy = c;
  Patch one;
  one.emplace(std::string(key), input);
  if (auto applied = apply_patch(copy, one, schema); !applied) return std::unexpected(std::move(applied.error()));
  std::optional<FieldValue> mine = resolve_key(copy, key);
  if (same_value(mine, current)) return ListMerge::no_merge();
  return merge_rows(*seen, current, mine);
}

}  // namespace pelora::domain::row_merge
