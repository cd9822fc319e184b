#pragma once

#include <span>
#include <vector>

#include "support/time/date_time.hpp"

// Europe/Berlin, built into the program. The system's own zone settings and
// zone files are never read: the rules of the zone (local mean time until
// 1893, the summer times of 1916-1949, standard time only from 1950 to 1979,
// the European rules since 1980) are compiled in, a transition table is
// generated from them on first use, and instants past the table follow the
// current rule (last Sunday of March 01:00 UTC to last Sunday of October
// 01:00 UTC).
namespace pelora::time {

// One change of Berlin's UTC offset.
struct Transition {
  Instant at;        // the first instant with the new offset
  UtcOffset before;  // the offset until then
  UtcOffset after;   // the offset from then on

  friend bool operator==(const Transition&, const Transition&) = default;
};

// Berlin's UTC offset at an instant.
UtcOffset berlin_offset(Instant t);

// The same instant expressed with Berlin's offset at that instant. A value that
// already carries that offset comes back unchanged, and so does one whose
// instant lies before -9999-01-02T01:59:59Z or after 9999-12-30T22:00:00Z
// (where a shift could leave the years -9999..9999).
OffsetDateTime to_berlin(const OffsetDateTime& t);
OffsetDateTime to_berlin(Instant t);
// The Berlin civil date of an instant.
Date berlin_date(Instant t);
inline Date berlin_date(const OffsetDateTime& t) {
  return berlin_date(t.instant());
}

// How a Berlin wall-clock time maps to instants.
enum class LocalKind : std::uint8_t {
  unique,  // exactly one instant shows this time
  gap,     // no instant: the clocks jumped over it (spring forward)
  fold,    // two instants: the clocks showed it twice (fall back)
};

struct LocalResolution {
  LocalKind kind = LocalKind::unique;
  // For a gap or a fold: the offset in force before and after the change.
  // For a unique time both hold the one offset.
  UtcOffset before;
  UtcOffset after;
};

LocalResolution resolve_berlin(const DateTime& local);

// Which offset a gap or fold is read with.
enum class LocalChoice : std::uint8_t {
  offset_before,  // the offset in force before the change: in a gap the time
                  // is pushed forward by the gap's length (02:30 -> 03:30
                  // summer time), in a fold it is the first of the two instants
  offset_after,   // the offset in force after the change: in a gap the time
                  // moves back (02:30 -> 01:30 winter time), in a fold it is
                  // the second instant
};

// The instant at which Berlin clocks show `local`; gaps and folds are read
// with the chosen offset.
Instant berlin_instant(const DateTime& local, LocalChoice choice = LocalChoice::offset_before);
// The same, expressed with Berlin's offset at the resulting instant.
inline OffsetDateTime berlin_local(const DateTime& local, LocalChoice choice = LocalChoice::offset_before) {
  return to_berlin(berlin_instant(local, choice));
}
// Midnight at the start of a Berlin day, with Berlin's offset (midnight is
// never in a gap or fold in Berlin).
inline OffsetDateTime berlin_start_of_day(Date d) {
  return berlin_local(DateTime{d, TimeOfDay::midnight()});
}

// The built-in transitions from 1893 to the end of the generated table
// (inclusive of the year 2200), in time order.
std::span<const Transition> berlin_table();
// Every transition with from <= at < to, from the table or the rule past it.
std::vector<Transition> berlin_transitions(Instant from, Instant to);

}  // namespace pelora::time
