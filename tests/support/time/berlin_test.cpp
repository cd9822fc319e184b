#include "support/time/berlin.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/time/iso_text.hpp"

namespace pelora::time {
namespace {

OffsetDateTime at(std::string_view rfc3339) {
  const auto t = parse_rfc3339(rfc3339);
  EXPECT_TRUE(t) << rfc3339;
  return *t;
}

std::string text(const OffsetDateTime& t) {
  return format_rfc3339(t).value_or("(unwritable)");
}

DateTime local(Date d, int h, int m, int s = 0) {
  return {d, {h, m, s}};
}

TEST(Berlin, ToBerlinKeepsTheInstantAndTakesBerlinsOffset) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  for (const Case& c : std::vector<Case>{
           {"2024-07-01T10:00:00Z", "2024-07-01T12:00:00+02:00"},
           {"2024-12-31T23:30:00Z", "2025-01-01T00:30:00+01:00"},
           {"2024-07-01T12:00:00.123456789+02:00", "2024-07-01T12:00:00.123456789+02:00"},
           {"2024-07-01T05:00:00-05:00", "2024-07-01T12:00:00+02:00"},
           {"2024-03-31T00:59:59Z", "2024-03-31T01:59:59+01:00"},  // last second of winter time
           {"2024-03-31T01:00:00Z", "2024-03-31T03:00:00+02:00"},  // first second of summer time
           {"2024-10-27T00:59:59Z", "2024-10-27T02:59:59+02:00"},
           {"2024-10-27T01:00:00Z", "2024-10-27T02:00:00+01:00"},
           {"1975-07-01T12:00:00Z", "1975-07-01T13:00:00+01:00"},  // no summer time 1950-1979
           {"1980-04-06T01:00:00Z", "1980-04-06T03:00:00+02:00"},
           {"1995-09-24T00:30:00Z", "1995-09-24T02:30:00+02:00"},  // September end until 1995
           {"1995-10-01T00:30:00Z", "1995-10-01T01:30:00+01:00"},
           {"1947-06-01T12:00:00Z", "1947-06-01T15:00:00+03:00"},  // midsummer time
           {"2150-07-01T10:00:00Z", "2150-07-01T12:00:00+02:00"},
           {"2500-03-28T01:00:00Z", "2500-03-28T03:00:00+02:00"},  // past the table: the rule
           {"2500-03-28T00:59:59Z", "2500-03-28T01:59:59+01:00"},
           {"9999-12-30T22:00:00Z", "9999-12-30T23:00:00+01:00"},
           {"9999-12-30T22:00:01Z", "9999-12-30T22:00:01Z"},  // too near the end of the range: unchanged
           {"9999-12-31T23:30:00Z", "9999-12-31T23:30:00Z"},
       }) {
    EXPECT_EQ(text(to_berlin(at(c.in))), c.out) << c.in;
  }
  // Before 1893 Berlin kept local mean time, an offset that RFC 3339 cannot write.
  EXPECT_EQ(to_berlin(at("1890-01-01T00:00:00Z")).offset.seconds(), 53 * 60 + 28);
}

TEST(Berlin, ToBerlinReturnsAValueWithBerlinsOffsetUntouched) {
  const OffsetDateTime t = at("2024-07-01T12:00:00.5+02:00");
  EXPECT_TRUE(identical(to_berlin(t), t));
}

TEST(Berlin, BerlinDate) {
  EXPECT_EQ(berlin_date(at("2025-03-29T23:30:00Z")), Date(2025, 3, 30));
  EXPECT_EQ(berlin_date(at("2025-07-01T22:30:00Z")), Date(2025, 7, 2));
  EXPECT_EQ(berlin_date(at("2025-07-01T21:59:59Z")), Date(2025, 7, 1));
}

TEST(Berlin, ResolvesGapsAndFolds) {
  struct Case {
    DateTime local;
    LocalKind kind;
    std::string_view before_rule;  // instant with the offset before the change
    std::string_view after_rule;   // instant with the offset after the change
  };
  const Date spring(2024, 3, 31);
  const Date autumn(2024, 10, 27);
  for (const Case& c : std::vector<Case>{
           {local({2024, 1, 15}, 18, 0), LocalKind::unique, "2024-01-15T17:00:00Z", "2024-01-15T17:00:00Z"},
           {local(spring, 1, 59, 59), LocalKind::unique, "2024-03-31T00:59:59Z", "2024-03-31T00:59:59Z"},
           {local(spring, 2, 0), LocalKind::gap, "2024-03-31T01:00:00Z", "2024-03-31T00:00:00Z"},
           {local(spring, 2, 30), LocalKind::gap, "2024-03-31T01:30:00Z", "2024-03-31T00:30:00Z"},
           {local(spring, 2, 59, 59), LocalKind::gap, "2024-03-31T01:59:59Z", "2024-03-31T00:59:59Z"},
           {local(spring, 3, 0), LocalKind::unique, "2024-03-31T01:00:00Z", "2024-03-31T01:00:00Z"},
           {local(autumn, 1, 59, 59), LocalKind::unique, "2024-10-26T23:59:59Z", "2024-10-26T23:59:59Z"},
           {local(autumn, 2, 0), LocalKind::fold, "2024-10-27T00:00:00Z", "2024-10-27T01:00:00Z"},
           {local(autumn, 2, 30), LocalKind::fold, "2024-10-27T00:30:00Z", "2024-10-27T01:30:00Z"},
           {local(autumn, 2, 59, 59), LocalKind::fold, "2024-10-27T00:59:59Z", "2024-10-27T01:59:59Z"},
           {local(autumn, 3, 0), LocalKind::unique, "2024-10-27T02:00:00Z", "2024-10-27T02:00:00Z"},
           {local({2300, 3, 25}, 2, 30), LocalKind::gap, "2300-03-25T01:30:00Z", "2300-03-25T00:30:00Z"},
           {local({2300, 10, 28}, 2, 30), LocalKind::fold, "2300-10-28T00:30:00Z", "2300-10-28T01:30:00Z"},
           {local({1945, 5, 24}, 2, 30), LocalKind::gap, "1945-05-24T00:30:00Z", "1945-05-23T23:30:00Z"},
       }) {
    const std::string name = text(OffsetDateTime{c.local, {}});
    EXPECT_EQ(resolve_berlin(c.local).kind, c.kind) << name;
    EXPECT_EQ(text(OffsetDateTime::from_instant(berlin_instant(c.local))), c.before_rule) << name;
    EXPECT_EQ(text(OffsetDateTime::from_instant(berlin_instant(c.local, LocalChoice::offset_after))), c.after_rule)
        << name;
  }
  // The pushed-forward time reads 03:30 summer time.
  EXPECT_EQ(text(berlin_local(local(spring, 2, 30))), "2024-03-31T03:30:00+02:00");
}

TEST(Berlin, StartOfDay) {
  EXPECT_EQ(text(berlin_start_of_day({2024, 3, 31})), "2024-03-31T00:00:00+01:00");
  EXPECT_EQ(text(berlin_start_of_day({2024, 4, 1})), "2024-04-01T00:00:00+02:00");
}

// Every change of the built-in table and past it, 1970 to 2200: the local
// time just skipped is a gap, the local time shown twice is a fold, and the
// second before either is unique.
TEST(Berlin, EveryTransitionResolvesAsGapOrFold) {
  const auto changes = berlin_transitions(at("1970-01-01T00:00:00Z").instant(), at("2201-01-01T00:00:00Z").instant());
  ASSERT_FALSE(changes.empty());
  for (const Transition& tr : changes) {
    const bool forward = tr.after > tr.before;
    const DateTime first =
        OffsetDateTime::from_instant(tr.at, forward ? tr.before : tr.after).local;  // first ambiguous wall time
    const LocalResolution r = resolve_berlin(first);
    EXPECT_EQ(r.kind, forward ? LocalKind::gap : LocalKind::fold) << tr.at.unix_seconds();
    EXPECT_EQ(r.before, tr.before);
    EXPECT_EQ(r.after, tr.after);
    EXPECT_EQ(resolve_berlin(first.add(std::chrono::seconds(-1))).kind, LocalKind::unique);
    EXPECT_EQ(berlin_offset(tr.at - std::chrono::nanoseconds(1)), tr.before);
    EXPECT_EQ(berlin_offset(tr.at), tr.after);
  }
}

// --- Comparison with the system's time-zone database -----------------------
//
// The program never reads zone files; only this test does, to check the
// built-in rules against the tzdata of the machine it runs on.

struct TzifTransition {
  std::int64_t at;
  std::int32_t after;
};

std::int64_t be(const unsigned char* p, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
  if (n == 4) return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  return static_cast<std::int64_t>(v);
}

struct Tzif {
  std::vector<TzifTransition> transitions;
  std::string footer;
};

// Reads the 64-bit data block of a TZif file (version 2 or later) and its footer.
std::optional<Tzif> read_tzif(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "TZif" || b[4] < '2') return std::nullopt;
  const auto counts = [&](std::size_t base) {
    std::array<std::int64_t, 6> c{};
    for (int i = 0; i < 6; ++i) c[i] = be(&b[base + 20 + 4 * i], 4);
    return c;  // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
  };
  const auto v1 = counts(0);
  std::size_t pos = 44 + v1[3] * 5 + v1[4] * 6 + v1[5] + v1[2] * 8 + v1[1] + v1[0];
  const auto c = counts(pos);
  pos += 44;
  const auto timecnt = c[3];
  const std::size_t times = pos, idx = pos + timecnt * 8, types = idx + timecnt;
  Tzif z;
  for (std::int64_t i = 0; i < timecnt; ++i) {
    const unsigned char type = b[idx + i];
    z.transitions.push_back({be(&b[times + 8 * i], 8), static_cast<std::int32_t>(be(&b[types + 6 * type], 4))});
  }
  pos = types + c[4] * 6 + c[5] + c[2] * 12 + c[1] + c[0];
  if (pos < b.size() && b[pos] == '\n') {
    const auto end = std::find(b.begin() + pos + 1, b.end(), '\n');
    z.footer.assign(b.begin() + pos + 1, end);
  }
  return z;
}

// A POSIX TZ rule of the form STDoffset DSTname[offset],Mm.w.d[/time],Mm.w.d[/time]
// with names of letters or <...>, as the TZif footer carries it.
struct PosixRule {
  std::int32_t std_offset, dst_offset;
  struct When {
    int month, week, weekday;
    std::int32_t time = 7200;
  } start, end;
};

std::optional<PosixRule> parse_posix(std::string_view s) {
  std::size_t i = 0;
  const auto name = [&] {
    if (i < s.size() && s[i] == '<') {
      i = s.find('>', i) + 1;
    } else {
      while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
    }
  };
  const auto number = [&] {
    int v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) v = v * 10 + (s[i++] - '0');
    return v;
  };
  const auto hms = [&] {  // [+-]h[:m[:s]] in seconds
    int sign = 1;
    if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? -1 : 1;
    std::int32_t v = number() * 3600;
    if (i < s.size() && s[i] == ':') ++i, v += number() * 60;
    if (i < s.size() && s[i] == ':') ++i, v += number();
    return sign * v;
  };
  PosixRule r{};
  name();
  r.std_offset = -hms();  // POSIX counts west positive
  name();
  r.dst_offset = r.std_offset + 3600;
  if (i < s.size() && s[i] != ',') r.dst_offset = -hms();
  const auto when = [&](PosixRule::When& w) {
    if (s[i++] != ',' || s[i++] != 'M') return false;
    w.month = number();
    ++i;
    w.week = number();
    ++i;
    w.weekday = number();  // 0 = Sunday
    if (i < s.size() && s[i] == '/') ++i, w.time = hms();
    return true;
  };
  if (!when(r.start) || !when(r.end)) return std::nullopt;
  return r;
}

// The UTC instant of a rule's change in a year; `local_offset` is the offset
// in force before the change (the time of day is local time).
std::int64_t rule_instant(const PosixRule::When& w, int year, std::int32_t local_offset) {
  const Date first(year, w.month, 1);
  const int first_weekday = (static_cast<int>(first.weekday()) + 1) % 7;  // 0 = Sunday
  int day = 1 + (w.weekday - first_weekday + 7) % 7 + (w.week - 1) * 7;
  while (day > days_in_month(year, w.month)) day -= 7;
  return Date(year, w.month, day).days() * 86400 + w.time - local_offset;
}

TEST(Berlin, MatchesTheSystemTimeZoneDatabase) {
  const std::filesystem::path path = "/usr/share/zoneinfo/Europe/Berlin";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no tzdata on this machine";
  const auto tzif = read_tzif(path);
  ASSERT_TRUE(tzif) << "not a TZif file of version 2 or later";
  const auto rule = parse_posix(tzif->footer);
  ASSERT_TRUE(rule) << tzif->footer;

  const std::int64_t from = Date(1893, 1, 1).days() * 86400;
  const std::int64_t to = Date(2201, 1, 1).days() * 86400;
  std::vector<TzifTransition> expected;
  std::int32_t current = 0;
  for (const TzifTransition& t : tzif->transitions) {
    if (t.at >= from && t.at < to && t.after != current) expected.push_back(t);
    current = t.after;
  }
  // Past the file's table the footer's rule holds.
  const int last_year = OffsetDateTime::from_instant(Instant::from_unix(tzif->transitions.back().at)).date().year();
  for (int y = last_year + 1; y <= 2200; ++y) {
    expected.push_back({rule_instant(rule->start, y, rule->std_offset), rule->dst_offset});
    expected.push_back({rule_instant(rule->end, y, rule->dst_offset), rule->std_offset});
  }

  std::vector<TzifTransition> built;
  for (const Transition& tr : berlin_transitions(Instant::from_unix(from), Instant::from_unix(to)))
    built.push_back({tr.at.unix_seconds(), tr.after.seconds()});

  ASSERT_EQ(built.size(), expected.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i].at, expected[i].at) << "transition " << i;
    EXPECT_EQ(built[i].after, expected[i].after) << "transition " << i;
  }
}

}  // namespace
}  // namespace pelora::time
