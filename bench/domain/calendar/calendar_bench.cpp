#include <benchmark/benchmark.h>

#include "domain/calendar/work_calendar.hpp"

namespace pelora::domain {
namespace {

WorkCalendar tenant_calendar() {
  return WorkCalendar{{{*DaySpec::parse("12-24"), "Heiligabend", true},
                       {*DaySpec::parse("12-31"), "Silvester", true},
                       {*DaySpec::parse("2025-05-02"), "Brückentag", false}},
                      *HolidayRegion::parse("BY")};
}

// Every public holiday of every state for the whole supported range.
void BM_HolidaysAllStates200Years(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t n = 0;
    for (std::uint8_t r = 0; r <= 16; ++r)
      for (int y = kFirstHolidayYear; y <= kLastHolidayYear; ++y) n += holidays_of_year(y, HolidayRegion{r}).size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_HolidaysAllStates200Years)->Unit(benchmark::kMillisecond);

// Day kinds of every day from 2000 to 2200 (days off found by binary search).
void BM_DayKinds200Years(benchmark::State& state) {
  WorkCalendar cal = tenant_calendar();
  for (auto _ : state) {
    auto kinds = cal.day_kinds(make_date(2000, 1, 1), make_date(2200, 12, 31), {});
    benchmark::DoNotOptimize(kinds.data());
  }
}
BENCHMARK(BM_DayKinds200Years)->Unit(benchmark::kMillisecond);

void BM_WorkdaysBetween200Years(benchmark::State& state) {
  WorkCalendar cal = tenant_calendar();
  for (auto _ : state) {
    auto days = cal.workdays_between(make_date(2000, 1, 1), make_date(2200, 12, 31));
    benchmark::DoNotOptimize(days.data());
  }
}
BENCHMARK(BM_WorkdaysBetween200Years)->Unit(benchmark::kMillisecond);

// Stepping through 200 years by working days, one year at a time.
void BM_AddWorkdays200Years(benchmark::State& state) {
  HolidayRegion region = *HolidayRegion::parse("BY");
  for (auto _ : state) {
    Date d = make_date(2000, 1, 3);
    for (int i = 0; i < 200; ++i) d = *add_workdays(d, 250, region);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_AddWorkdays200Years)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelora::domain
