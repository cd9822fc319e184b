#include "domain/calendar/holidays.hpp"

#include <algorithm>
#include <array>

namespace pelora::domain {

namespace {

constexpr std::array<std::string_view, 17> kCodes = {"",   "BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                                                     "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

enum Region : std::uint8_t {
  BW = 1, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH, TH
};

constexpr std::uint32_t bit(Region r) { return 1u << r; }

bool in(HolidayRegion region, std::uint32_t mask) { return region.value != 0 && (mask & (1u << region.value)); }

Date shift(Date d, int days) { return d.add_days(days); }

Date ymd(int y, int m, int d) { return Date(y, m, d); }

bool is_weekend(Date d) { return d.weekday() >= time::Weekday::saturday; }

constexpr int kMinYear = Date::kMinYear;
constexpr int kMaxYear = Date::kMaxYear;

template <int Step>
std::optional<Date> step_workdays(Date date, std::uint32_t n, HolidayRegion region) {
  Date d = date;
  int cached_year = 0;
  bool have_cache = false;
  std::vector<Holiday> cache;
  while (n > 0) {
    if ((Step > 0 && d == ymd(kMaxYear, 12, 31)) || (Step < 0 && d == ymd(kMinYear, 1, 1))) return std::nullopt;
    d = d.add_days(Step);
    if (is_weekend(d)) continue;
    const Date next = d;
    int y = next.year();
    if (!have_cache || y != cached_year) {
      cache = holidays_of_year(y, region);
      cached_year = y;
      have_cache = true;
    }
    bool holiday = std::any_of(cache.begin(), cache.end(), [&](const Holiday& h) { return h.date == next; });
    if (holiday) continue;
    --n;
  }
  return d;
}

}  // namespace

std::optional<HolidayRegion> HolidayRegion::parse(std::string_view code) {
  for (std::size_t i = 0; i < kCodes.size(); ++i)
    if (kCodes[i] == code) return HolidayRegion{static_cast<std::uint8_t>(i)};
  return std::nullopt;
}

std::string_view HolidayRegion::code() const { return value < kCodes.size() ? kCodes[value] : ""; }

Date easter_sunday(int y) {
  int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
  int l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451;
  int month_ = (h + l - 7 * m + 114) / 31;
  int day_ = ((h + l - 7 * m + 114) % 31) + 1;
  return ymd(y, month_, day_);
}

std::vector<Holiday> holidays_of_year(int y, HolidayRegion region) {
  std::vector<Holiday> out;
  if (y < kFirstHolidayYear || y > kLastHolidayYear) return out;
  out.reserve(12);
  Date e = easter_sunday(y);
  out.push_back({ymd(y, 1, 1), "Neujahr"});
  out.push_back({shift(e, -2), "Karfreitag"});
  out.push_back({shift(e, 1), "Ostermontag"});
  out.push_back({ymd(y, 5, 1), "Tag der Arbeit"});
  out.push_back({shift(e, 39), "Christi Himmelfahrt"});
  out.push_back({shift(e, 50), "Pfingstmontag"});
  out.push_back({ymd(y, 10, 3), "Tag der Deutschen Einheit"});
  out.push_back({ymd(y, 12, 25), "1. Weihnachtstag"});
  out.push_back({ymd(y, 12, 26), "2. Weihnachtstag"});
  if (in(region, bit(BW) | bit(BY) | bit(ST))) out.push_back({ymd(y, 1, 6), "Heilige Drei Könige"});
  if (in(region, bit(BE) | bit(MV))) out.push_back({ymd(y, 3, 8), "Internationaler Frauentag"});
  if (in(region, bit(BW) | bit(BY) | bit(HE) | bit(NW) | bit(RP) | bit(SL)))
    out.push_back({shift(e, 60), "Fronleichnam"});
  if (in(region, bit(TH))) out.push_back({ymd(y, 9, 20), "Weltkindertag"});
  if (in(region, bit(SL)))
    out.push_back({ymd(y, 8, 15), "Mariä Himmelfahrt"});
  else if (in(region, bit(BB) | bit(HB) | bit(HH) | bit(MV) | bit(NI) | bit(SN) | bit(ST) | bit(SH) | bit(TH)))
    out.push_back({ymd(y, 10, 31), "Reformationstag"});
  if (in(region, bit(BW) | bit(BY) | bit(NW) | bit(RP) | bit(SL))) out.push_back({ymd(y, 11, 1), "Allerheiligen"});
  if (in(region, bit(SN))) {
    Date d = ymd(y, 11, 22);
    while (d.weekday() != time::Weekday::wednesday) d = d.previous_day();
    out.push_back({d, "Buß- und Bettag"});
  }
  std::stable_sort(out.begin(), out.end(), [](const Holiday& a, const Holiday& b) { return a.date < b.date; });
  return out;
}

std::optional<std::string_view> holiday_on(Date date, HolidayRegion region) {
  for (const auto& h : holidays_of_year(date.year(), region))
    if (h.date == date) return h.name;
  return std::nullopt;
}

std::optional<Date> add_workdays(Date date, std::uint32_t n, HolidayRegion region) {
  return step_workdays<1>(date, n, region);
}

std::optional<Date> sub_workdays(Date date, std::uint32_t n, HolidayRegion region) {
  return step_workdays<-1>(date, n, region);
}

}  // namespace pelora::domain
