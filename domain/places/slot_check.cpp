#include "domain/places/slot_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "domain/unicode/text.hpp"

namespace pelora::domain {

namespace {

constexpr std::string_view kWeekdayWords[] = {"montags",  "dienstags", "mittwochs", "donnerstags",
                                              "freitags", "samstags",  "sonntags"};
constexpr unsigned kSaturday = 5;
constexpr std::string_view kClearedWithOffice = "Mit Friedhofsverwaltung abgeklärt";

std::uint32_t saturating_add(std::uint32_t a, std::uint32_t b) {
  std::uint64_t s = std::uint64_t{a} + b;
  return s > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                       : static_cast<std::uint32_t>(s);
}

std::string_view burial_word(BurialKind k, bool plural) {
  switch (k) {
    case BurialKind::Urn:
      return plural ? "Urnenbeisetzungen" : "Urnenbeisetzung";
    case BurialKind::Coffin:
      return plural ? "Erdbestattungen" : "Erdbestattung";
    case BurialKind::Unspecified:
      break;
  }
  return plural ? "Beisetzungen" : "Beisetzung";
}

std::string_view ceremony_word(BurialKind k) { return k == BurialKind::Coffin ? "Abdankung Sarg" : "Urnenfeier"; }

std::uint32_t ceremony_minutes_of(const CemeteryRules& r, BurialKind k) {
  return k == BurialKind::Coffin ? r.coffin_ceremony_minutes : r.urn_ceremony_minutes;
}

std::optional<std::uint32_t> clock_of(const std::optional<std::string>& t) {
  return t ? clock_minutes(*t) : std::nullopt;
}

std::uint32_t noon_of(const CemeteryRules& r) { return clock_minutes(r.capacity.noon).value_or(720); }

bool same_half(std::uint32_t noon, std::uint32_t a, std::uint32_t b) { return (a < noon) == (b < noon); }

std::vector<BookedBurial> in_half_day(const CemeteryRules& r, std::uint32_t minute,
                                      const std::vector<BookedBurial>& burials) {
  std::vector<BookedBurial> out;
  std::uint32_t noon = noon_of(r);
  for (const auto& b : burials)
    if (same_half(noon, minute, std::uint32_t{b.hour} * 60 + b.minute)) out.push_back(b);
  return out;
}

std::uint32_t count_kind(const std::vector<BookedBurial>& list, BurialKind k) {
  return static_cast<std::uint32_t>(std::count_if(list.begin(), list.end(), [&](auto& b) { return b.kind == k; }));
}

std::string counted(std::uint32_t n, BurialKind k) { return fmt::format("{} {}", n, burial_word(k, n != 1)); }

std::string day_text(Date d) {
  return fmt::format("am {:02}.{:02}.", d.day(), d.month());
}

}  // namespace

BurialKind burial_kind_of(std::string_view k) {
  if (k == "feuer") return BurialKind::Urn;
  if (k == "erd") return BurialKind::Coffin;
  return BurialKind::Unspecified;
}

BurialMode burial_mode_of(std::string_view m) {
  if (m == "anschluss") return BurialMode::Following;
  if (m == "spaeter") return BurialMode::Later;
  if (m == "auswaerts" || m == "offen") return BurialMode::Elsewhere;
  return BurialMode::Unstated;
}

std::string_view slot_on_word(SlotOn on) { return on == SlotOn::Ceremony ? "ceremony" : "burial"; }

std::string_view slot_level_word(SlotLevel l) {
  switch (l) {
    case SlotLevel::Hint:
      return "hint";
    case SlotLevel::Warning:
      return "warning";
    case SlotLevel::Clearance:
      return "clearance";
    case SlotLevel::Blocked:
      return "blocked";
  }
  return "hint";
}

std::pair<std::uint32_t, std::uint32_t> half_day_counts(const CemeteryRules& rules, std::uint32_t minute,
                                                        const std::vector<BookedBurial>& burials) {
  auto s = in_half_day(rules, minute, burials);
  return {count_kind(s, BurialKind::Urn) + count_kind(s, BurialKind::Unspecified), count_kind(s, BurialKind::Coffin)};
}

std::optional<std::string> capacity_note(const CemeteryRules& rules, BurialKind kind, std::uint32_t minute,
                                         const std::vector<BookedBurial>& burials) {
  auto s = in_half_day(rules, minute, burials);
  std::optional<std::uint32_t> limit;
  if (kind == BurialKind::Urn) limit = rules.capacity.urns;
  if (kind == BurialKind::Coffin) limit = rules.capacity.coffins;
  if (s.empty()) {
    if (limit && *limit == 0) return counted(0, kind);
    return std::nullopt;
  }
  if (rules.capacity.mixed) {
    std::uint32_t n = count_kind(s, kind) + count_kind(s, BurialKind::Unspecified);
    if (limit && n >= *limit) return counted(n, kind);
    return std::nullopt;
  }
  std::uint32_t n = count_kind(s, kind);
  if (limit && n >= *limit) return counted(n, kind);
  BurialKind other = kind == BurialKind::Urn ? BurialKind::Coffin : BurialKind::Urn;
  if (std::uint32_t o = count_kind(s, other); o > 0) return counted(o, other);
  if (std::uint32_t u = count_kind(s, BurialKind::Unspecified); u > 0) return counted(u, BurialKind::Unspecified);
  return std::nullopt;
}

std::string alternative_hint(const SlotRequest& r, bool follow) {
  if (follow && r.ceremony_at)
    return fmt::format(" Alternativ: Feier um {} ohne anschließende Beisetzung (Beisetzung an anderem Tag).",
                       clock_text(minute_of_day(*r.ceremony_at)));
  return " Bitte einen anderen Tag oder eine andere Uhrzeit wählen.";
}

namespace {

std::optional<LocalTime> derived_burial(const SlotRequest& r, const SlotContext& p,
                                        const std::optional<CemeteryRef>& cem) {
  if (r.mode != BurialMode::Following || !r.ceremony_at) return std::nullopt;
  std::uint32_t m = cem ? ceremony_minutes_of(*cem->rules, r.kind) : p.ceremony_minutes;
  m = saturating_add(m, p.way_minutes);
  LocalTime t = add_minutes(*r.ceremony_at, m);
  if (!in_civil_range(date_of(t))) return std::nullopt;
  return t;
}

}  // namespace

std::optional<LocalTime> burial_time(const SlotRequest& r, const SlotContext& p) {
  std::optional<CemeteryRef> cem = p.cemetery ? p.cemetery->effective() : std::nullopt;
  switch (r.mode) {
    case BurialMode::Following:
      return r.burial_at ? r.burial_at : derived_burial(r, p, cem);
    case BurialMode::Later:
    case BurialMode::Unstated:
      return r.burial_at;
    case BurialMode::Elsewhere:
      break;
  }
  return std::nullopt;
}

SlotCheck check_ceremony_slot(const SlotRequest& r, const SlotContext& p) {
  SlotCheck out;
  std::vector<std::string> confirmations;
  std::optional<CemeteryRef> cem = p.cemetery ? p.cemetery->effective() : std::nullopt;
  out.burial_at = derived_burial(r, p, cem);
  auto add = [&](std::string text, SlotOn on, SlotLevel level) {
    out.findings.push_back(SlotFinding{std::move(text), on, level});
  };

  if (r.ceremony_at) {
    std::uint32_t t = minute_of_day(*r.ceremony_at);
    unsigned wd = weekday_index(date_of(*r.ceremony_at));
    // A. Hours of the hall, or of the house.
    std::uint32_t start = p.window_start, end = p.window_end;
    std::optional<std::string> hall;
    if (p.hall_name && p.hall_rules.window)
      if (auto w = parse_window(*p.hall_rules.window)) {
        start = w->first;
        end = w->second;
        hall = p.hall_name;
      }
    if (t < start || t > end) {
      if (hall)
        add(fmt::format("Feiern in {} sind nur zwischen {} und {} Uhr buchbar.", *hall, clock_text(start),
                        clock_text(end)),
            SlotOn::Ceremony, SlotLevel::Blocked);
      else
        add(fmt::format("Feiern sind nur zwischen {} und {} Uhr buchbar.", clock_text(start), clock_text(end)),
            SlotOn::Ceremony, SlotLevel::Blocked);
    }
    if (cem) {
      const CemeteryRules& rules = *cem->rules;
      // B. Saturday.
      if (wd == kSaturday) add("Samstag – bitte prüfen.", SlotOn::Ceremony, SlotLevel::Warning);
      out.ceremony_times = rules.ceremony_times[wd];
      // C. Standard times.
      const auto& times = rules.ceremony_times[wd];
      std::optional<std::uint32_t> best_distance;
      std::string nearest;
      for (const auto& text : times) {
        auto m = clock_minutes(text);
        if (!m) continue;
        std::uint32_t dist = *m > t ? *m - t : t - *m;
        if (!best_distance || dist < *best_distance) {
          best_distance = dist;
          nearest = text;
        }
      }
      if (best_distance && *best_distance > 0) {
        if (*best_distance > rules.tolerance_minutes) {
          if (times.size() == 1) {
            add(fmt::format("Deutlich abweichend von der Standardzeit {} – bitte prüfen.", nearest), SlotOn::Ceremony,
                SlotLevel::Warning);
          } else {
            std::string list;
            for (std::size_t i = 0; i < times.size(); ++i) list += (i ? ", " : "") + times[i];
            add(fmt::format("Deutlich abweichend von den Standardzeiten ({}) – bitte prüfen.", list),
                SlotOn::Ceremony, SlotLevel::Warning);
          }
        } else {
          add(fmt::format("Abweichend von der Standardzeit {} – bitte beachten.", nearest), SlotOn::Ceremony,
              SlotLevel::Hint);
        }
      }
    }
    // D. A hall that holds ceremonies only at the burial times.
    if (p.hall_name && p.hall_rules.cemetery_hours && r.kind != BurialKind::Unspecified) {
      std::optional<CemeteryRef> own = p.hall_cemetery ? p.hall_cemetery->effective() : std::nullopt;
      const std::optional<CemeteryRef>& use = own ? own : cem;
      if (use) {
        const CemeteryRules& rules = *use->rules;
        const WeekTexts& week = r.kind == BurialKind::Coffin ? rules.coffin_latest : rules.urn_latest;
        auto latest = clock_of(week[wd]);
        if (!latest) {
          add(fmt::format("{}: {} keine Feier, nur zu den Beisetzungszeiten.", *p.hall_name, kWeekdayWords[wd]),
              SlotOn::Ceremony, SlotLevel::Blocked);
        } else {
          auto e = clock_of(rules.earliest_burial);
          if (t > *latest || (e && t < *e)) {
            if (e)
              add(fmt::format("{}: Feiern nur zu den Beisetzungszeiten ({} bis {} Uhr).", *p.hall_name,
                              clock_text(*e), clock_text(*latest)),
                  SlotOn::Ceremony, SlotLevel::Blocked);
            else
              add(fmt::format("{}: Feiern nur zu den Beisetzungszeiten (bis {} Uhr).", *p.hall_name,
                              clock_text(*latest)),
                  SlotOn::Ceremony, SlotLevel::Blocked);
          }
        }
      }
    }
  }

  std::optional<LocalTime> burial;
  switch (r.mode) {
    case BurialMode::Following:
      burial = r.burial_at ? r.burial_at : out.burial_at;
      break;
    case BurialMode::Later:
    case BurialMode::Unstated:
      burial = r.burial_at;
      break;
    case BurialMode::Elsewhere:
      break;
  }

  if (burial && cem) {
    const CemeteryRules& rules = *cem->rules;
    const std::string& c = cem->name;
    Date bd = date_of(*burial);
    std::uint32_t b = minute_of_day(*burial);
    unsigned wd = weekday_index(bd);
    std::string_view w = kWeekdayWords[wd];
    std::string d = day_text(bd);
    bool follow = r.mode == BurialMode::Following && r.ceremony_at.has_value();
    std::string alt = alternative_hint(r, follow);
    bool arranged = false;

    // E. Closed day.
    if (p.closed)
      add(fmt::format("{}: am {:02}.{:02}. geschlossen ({}).{}", c, bd.day(), bd.month(), *p.closed, alt),
          SlotOn::Burial, SlotLevel::Blocked);
    // F. Saturdays by arrangement.
    if (rules.saturday_by_arrangement && wd == kSaturday) {
      std::string_view party = text::trim(*rules.saturday_by_arrangement);
      if (!party.empty()) {
        add(fmt::format("{}: {} – samstags nur nach Absprache mit {}.", c, d, party), SlotOn::Burial,
            SlotLevel::Clearance);
        confirmations.push_back(fmt::format("Abgesprochen mit {}", party));
        arranged = true;
      }
    }
    // G. Latest burial of the kind.
    if (r.kind != BurialKind::Unspecified) {
      const WeekTexts& week = r.kind == BurialKind::Coffin ? rules.coffin_latest : rules.urn_latest;
      bool any = std::any_of(week.begin(), week.end(), [](const auto& e) { return e.has_value(); });
      if (any) {
        auto latest = clock_of(week[wd]);
        auto late = clock_of(r.kind == BurialKind::Coffin ? rules.coffin_late_until : rules.urn_late_until);
        std::string_view word = burial_word(r.kind, false);
        if (latest && b <= *latest) {
          // within the regular hours
        } else if (latest && late && *latest < b && b <= *late) {
          add(fmt::format("{}: späte {} {} um {} Uhr – nur nach Abklärung mit der Friedhofsverwaltung (regulär bis "
                          "{} Uhr).",
                          c, word, d, clock_text(b), clock_text(*latest)),
              SlotOn::Burial, SlotLevel::Clearance);
          confirmations.emplace_back(kClearedWithOffice);
        } else if (latest) {
          std::uint32_t shown = late ? *late : *latest;
          if (follow) {
            std::uint32_t need = saturating_add(ceremony_minutes_of(rules, r.kind), p.way_minutes);
            std::uint32_t s = shown > need ? shown - need : 0;
            add(fmt::format("{}: letzte {} mit anschließender Beisetzung {} um {} Uhr.{}", c, ceremony_word(r.kind),
                            w, clock_text(s), alt),
                SlotOn::Burial, SlotLevel::Blocked);
          } else {
            add(fmt::format("{}: letzte {} {} um {} Uhr.{}", c, word, w, clock_text(shown), alt), SlotOn::Burial,
                SlotLevel::Blocked);
          }
        } else if (!arranged) {
          add(fmt::format("{}: {} keine {}.{}", c, w, word, alt), SlotOn::Burial, SlotLevel::Blocked);
        }
      }
    }
    // H. Earliest burial.
    if (auto e = clock_of(rules.earliest_burial); e && b < *e)
      add(fmt::format("{}: Beisetzung frühestens um {} Uhr.", c, clock_text(*e)), SlotOn::Burial, SlotLevel::Blocked);
    // I. Capacity of the half day.
    if (r.kind != BurialKind::Unspecified && !rules.capacity.is_default()) {
      if (auto n = capacity_note(rules, r.kind, b, p.burials)) {
        bool morning = b < noon_of(rules);
        std::string_view h1 = morning ? "vormittags" : "nachmittags";
        std::string_view h2 = morning ? "nachmittags" : "vormittags";
        std::string group = cem->group ? " in der Gruppe " + *cem->group : "";
        add(fmt::format("{}: {} {} schon {}{}. Mit Friedhofsverwaltung abklären, ob doch möglich; sonst {} oder an "
                        "einem anderen Tag.",
                        c, d, h1, *n, group, h2),
            SlotOn::Burial, SlotLevel::Clearance);
        confirmations.emplace_back(kClearedWithOffice);
      }
    }
  }

  // The confirmation label: repeated items dropped, the rest joined with "und".
  std::vector<std::string> items;
  for (auto& c : confirmations)
    if (items.empty() || items.back() != c) items.push_back(std::move(c));
  if (!items.empty()) {
    std::string label = items[0];
    for (std::size_t i = 1; i < items.size(); ++i) label += " und " + text::lower_first(items[i]);
    out.clearance = std::move(label);
  }

  std::stable_sort(out.findings.begin(), out.findings.end(),
                   [](const SlotFinding& a, const SlotFinding& b) { return a.level > b.level; });
  return out;
}

}  // namespace pelora::domain
