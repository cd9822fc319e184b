#include "workflow/requests/request_context.hpp"

#include <algorithm>

namespace pelora::workflow::requests {
namespace {

using domain::ConditionResult;
using domain::FieldValue;

bool holds(const Conditions& when, domain::ValueLookup view) {
  return domain::row_merge::evaluate_all(when, view) == ConditionResult::Holds;
}

// The field's date-time when the field is shown.
Date shown_date_time(const RequestContext& ctx, const std::string& key) {
  if (!ctx.schema->condition_holds(key, ctx.view)) return std::nullopt;
  auto v = ctx.view(key);
  if (!v || !v->as_date_time()) return std::nullopt;
  return *v->as_date_time();
}

const RequestPart* part_by_id(const RequestBlock& block, std::string_view id) {
  auto it = std::find_if(block.parts.begin(), block.parts.end(), [&](const RequestPart& p) { return p.id == id; });
  return it == block.parts.end() ? nullptr : &*it;
}

}  // namespace

bool switched_on(const RequestContext& ctx, const RequestPart& part) {
  if (!part.apart) return false;
  auto v = ctx.view(part.apart->flag);
  return v && *v == FieldValue::boolean(true);
}

bool in_scope(const RequestContext& ctx, const RequestPart& part) {
  return ctx.focus ? part.id == *ctx.focus : !switched_on(ctx, part);
}

Date listed_round_date(const RequestContext& ctx, const RequestPart& part, Round round) {
  if (round == Round::Second && part.apart && part.apart->second && switched_on(ctx, part))
    if (auto d = shown_date_time(ctx, *part.apart->second)) return d;
  for (const std::string& key : round == Round::First ? part.first : part.second)
    if (auto d = shown_date_time(ctx, key)) return d;
  return std::nullopt;
}

Date part_round_date(const RequestContext& ctx, const RequestPart& part, Round round) {
  if (auto d = listed_round_date(ctx, part, round)) return d;
  const auto& after = round == Round::First ? part.first_after : part.second_after;
  if (!after || switched_on(ctx, part) || !holds(after->when, ctx.view)) return std::nullopt;
  return shown_date_time(ctx, after->field);
}

Date context_round_date(const RequestContext& ctx, Round round) {
  for (const RequestPart& part : ctx.block->parts) {
    if (!in_scope(ctx, part)) continue;
    if (auto d = part_round_date(ctx, part, round)) return d;
  }
  return std::nullopt;
}

std::pair<Date, Date> round_pair(const RequestContext& ctx) {
  return {context_round_date(ctx, Round::First), context_round_date(ctx, Round::Second)};
}

Date first_round_date_of(const RequestContext& ctx, std::string_view part_id) {
  const RequestPart* part = part_by_id(*ctx.block, part_id);
  return part ? part_round_date(ctx, *part, Round::First) : std::nullopt;
}

Date latest_first_round_date(const RequestContext& ctx) {
  Date latest;
  for (const RequestPart& part : ctx.block->parts) {
    auto d = part_round_date(ctx, part, Round::First);
    if (d && (!latest || *d >= *latest)) latest = d;
  }
  return latest;
}

const std::string& fixed_key(const RequestContext& ctx) {
  if (ctx.focus)
    if (const RequestPart* part = part_by_id(*ctx.block, *ctx.focus); part && part->apart) return part->apart->fixed;
  return ctx.block->fixed;
}

std::optional<Round> fixed_round(const RequestContext& ctx) {
  auto v = ctx.view(fixed_key(ctx));
  if (!v || !v->as_date_time()) return std::nullopt;
  const time::OffsetDateTime& fixed = *v->as_date_time();
  if (auto first = context_round_date(ctx, Round::First); first && *first == fixed) return Round::First;
  if (auto second = context_round_date(ctx, Round::Second); second && *second == fixed) return Round::Second;
  return std::nullopt;
}

const RequestParty* party(const RequestBlock& block, std::string_view id) {
  auto it = std::find_if(block.parties.begin(), block.parties.end(), [&](const RequestParty& p) { return p.id == id; });
  return it == block.parties.end() ? nullptr : &*it;
}

std::vector<RequestContext> part_entries(const RequestContext& ctx) {
  std::vector<RequestContext> out{ctx.with_focus(std::nullopt)};
  for (const RequestPart& part : ctx.block->parts)
    if (switched_on(ctx, part)) out.push_back(ctx.with_focus(part.id));
  return out;
}

RequestContext focus_part(const RequestContext& ctx, std::optional<std::string_view> part_id) {
  if (part_id)
    for (const RequestContext& entry : part_entries(ctx))
      if (entry.focus == part_id) return entry;
  return ctx.with_focus(std::nullopt);
}

std::vector<CoveredPart> covered_parts_of(const RequestContext& ctx, const RequestParty& party) {
  std::vector<CoveredPart> out;
  for (const PartyPart& cover : party.covers) {
    if (!holds(cover.when, ctx.view)) continue;
    if (!cover.same_place.empty()) {
      auto first = ctx.view(cover.same_place.front());
      if (!first) continue;
      const bool same = std::all_of(cover.same_place.begin() + 1, cover.same_place.end(), [&](const std::string& key) {
        auto v = ctx.view(key);
        return v && *v == *first;
      });
      if (!same) continue;
    }
    const RequestPart* part = part_by_id(*ctx.block, cover.part);
    if (!part || !in_scope(ctx, *part)) continue;
    Date first = part_round_date(ctx, *part, Round::First);
    Date second = part_round_date(ctx, *part, Round::Second);
    if (!first && !second) continue;
    out.push_back({first, second, part->id, part->label});
  }
  return out;
}

}  // namespace pelora::workflow::requests
