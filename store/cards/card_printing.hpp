#pragma once

// Printing mourning cards and Anzeigen: the size of an Anzeige in a
// newspaper, the printer's correction, the lock against mailing a card to
// its newspaper twice, the house's print shops and orders, and the
// recordings of the Musik-Mediathek. Server only, like the cards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db/column_table.hpp"
#include "store/db/store.hpp"

namespace pelora::store::cards {

// n columns are n column widths and n - 1 gaps wide (0 for no columns).
double anzeige_width_mm(std::uint32_t columns, double column_mm, double gap_mm);

// How a printed page moves: every page by the printer's offset; an inside
// page of a printer that turns on the short edge also by 180 degrees.
struct PageCorrection {
  double dx_mm = 0;
  double dy_mm = 0;
  bool turned = false;
  bool operator==(const PageCorrection&) const = default;
};
PageCorrection page_correction(double offset_x_mm, double offset_y_mm, std::string_view flip, bool inside_page);

// Takes the card's newspaper send lock for `token` at `now_unix`. A lock held
// by another send blocks unless it began more than `stale_after_seconds`
// ago, when it is taken over. True when the lock is now this send's.
Result<bool> take_send_lock(Store& store, std::string_view tenant, std::string_view card_id, std::string_view token,
                            std::int64_t now_unix, std::int64_t stale_after_seconds);
// Frees the lock once the mail is noted or failed; only its holder frees it.
Status free_send_lock(Store& store, std::string_view tenant, std::string_view card_id, std::string_view token);

// Makes a live print shop the Standard, and no other. `UnknownCardEntry`
// for a shop that is unknown or retired.
Status set_default_print_shop(Store& store, std::string_view tenant, std::string_view shop_id);
// The Standard shop; absent when none is set.
Result<std::optional<std::string>> default_print_shop(Store& store, std::string_view tenant);

struct PrintOrder {
  std::string id;
  std::string case_id;
  std::string card_id;
  std::string card_title;
  std::string shop_id;
  std::string shop_name;
  std::string email;
  std::int64_t quantity = 0;
  std::string paper;
  std::string address;
  std::string delivery_on;
  std::optional<std::int64_t> price_cents;
  std::string note;
  std::optional<std::string> attachment_id;
  std::optional<std::string> task_id;
  std::string ordered_by;
  std::string ordered_at;
  bool operator==(const PrintOrder&) const = default;
};
inline constexpr auto kPrintOrderRow = column_table(
    column<&PrintOrder::id>("id"), column<&PrintOrder::case_id>("case_id"), column<&PrintOrder::card_id>("card_id"),
    column<&PrintOrder::card_title>("card_title"), column<&PrintOrder::shop_id>("shop_id"),
    column<&PrintOrder::shop_name>("shop_name"), column<&PrintOrder::email>("email"),
    column<&PrintOrder::quantity>("quantity"), column<&PrintOrder::paper>("paper"),
    column<&PrintOrder::address>("address"), column<&PrintOrder::delivery_on>("delivery_on"),
    column<&PrintOrder::price_cents>("price_cents"), column<&PrintOrder::note>("note"),
    column<&PrintOrder::attachment_id>("attachment_id"), column<&PrintOrder::task_id>("task_id"),
    column<&PrintOrder::ordered_by>("ordered_by"), column<&PrintOrder::ordered_at>("ordered_at"));
// A case's orders as they were placed, by order time, then id.
Result<std::vector<PrintOrder>> case_print_orders(Store& store, std::string_view tenant, std::string_view case_id);

struct MusicTrack {
  std::string id;
  std::optional<std::string> case_id;  // absent: the house's Mediathek
  std::string title;
  std::string by;
  std::string name;
  std::string mime;
  std::int64_t size = 0;
  std::string sha256;
  std::optional<std::int64_t> duration_ms;
  std::string created_at;
  std::string created_by;
  bool operator==(const MusicTrack&) const = default;
};
// Keeps a recording and its bytes (once per hash); the size and hash are
// taken from the bytes.
Result<MusicTrack> add_music_track(Store& store, std::string_view tenant, MusicTrack track, const Bytes& bytes);
// The recordings a case may use: the house's and its own, by title, then id.
Result<std::vector<MusicTrack>> music_for_case(Store& store, std::string_view tenant, std::string_view case_id);
Result<std::optional<Bytes>> music_bytes(Store& store, std::string_view tenant, std::string_view sha256);
// Removes a recording; its bytes go, under secure deletion, when no other
// recording names them. False for an unknown recording.
Result<bool> remove_music_track(Store& store, std::string_view tenant, std::string_view track_id);

}  // namespace pelora::store::cards
