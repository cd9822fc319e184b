// Every public store operation runs the tenant guard before anything else.
// Called for another tenant than the one the store is enrolled to, each one
// fails with the tenant's error and writes nothing; on a store that is not
// enrolled it fails with `NotEnrolled`. The table names every operation; a
// second test reads the store's headers so that a new operation without a
// row here fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "store/access/access_checks.hpp"
#include "store/access/access_notes.hpp"
#include "store/accounting/bank_accounts.hpp"
#include "store/appointments/appointment_reads.hpp"
#include "store/appointments/seat_refresh.hpp"
#include "store/appointments/travel_times.hpp"
#include "store/attachments/attachment_rows.hpp"
#include "store/attachments/device_access_notes.hpp"
#include "store/attachments/refused_attachments.hpp"
#include "store/attachments/stored_files.hpp"
#include "store/cards/card_printing.hpp"
#include "store/cards/cards.hpp"
#include "store/cases/case_events.hpp"
#include "store/cases/case_list.hpp"
#include "store/cases/case_reads.hpp"
#include "store/cases/case_view.hpp"
#include "store/cases/cremation_reads.hpp"
#include "store/documents/document_versions.hpp"
#include "store/documents/layouts.hpp"
#include "store/documents/signatures.hpp"
#include "store/family/family_signatures.hpp"
#include "store/invoices/invoice_records.hpp"
#include "store/invoices/invoice_scope.hpp"
#include "store/invoices/offer_reads.hpp"
#include "store/invoices/offer_records.hpp"
#include "store/mail/mail_accounts.hpp"
#include "store/mail/outbox.hpp"
#include "store/mail/outbox_checks.hpp"
#include "store/mail/recipients.hpp"
#include "store/masterdata/branches.hpp"
#include "store/masterdata/cemetery_offices.hpp"
#include "store/masterdata/payers.hpp"
#include "store/masterdata/product_prices.hpp"
#include "store/places/cemetery_recipients.hpp"
#include "store/places/grave_kinds.hpp"
#include "store/places/locations.hpp"
#include "store/places/rooms.hpp"
#include "store/products/catalogue.hpp"
#include "store/settings/held_captures.hpp"
#include "store/settings/place_kinds.hpp"
#include "store/settings/settings_readers.hpp"
#include "store/settings/staffing_records.hpp"
#include "store/settings/tenant_settings.hpp"
#include "store/settings/vehicle_papers.hpp"
#include "store/sight/sight_reads.hpp"
#include "store/tasks/task_series.hpp"
#include "store/vehicles/carriers.hpp"
#include "tests/store/store_fixture.hpp"

namespace pelora::store {
namespace {

using testing::TempStore;

// One call of an operation for `tenant`, every further argument value-
// initialised; gives the error, or none when the call succeeds.
using Call = std::function<std::optional<Error>(Store&, std::string_view tenant)>;

// The tenant id is the first text parameter after the store.
template <class R, class... A>
Call call_of(R (*op)(Store&, A...)) {
  return [op](Store& store, std::string_view tenant) -> std::optional<Error> {
    std::tuple<std::decay_t<A>...> args{};
    bool placed = false;
    std::apply(
        [&](auto&... a) {
          auto place = [&](auto& arg) {
            if constexpr (std::is_same_v<std::decay_t<decltype(arg)>, std::string_view>) {
              if (!placed) arg = tenant, placed = true;
            }
          };
          (place(a), ...);
        },
        args);
    auto r = std::apply([&](auto&... a) { return op(store, static_cast<A&&>(a)...); }, args);
    if (r) return std::nullopt;
    return r.error();
  };
}

struct Operation {
  std::string_view name;
  Call call;
};

#define OP(f) Operation{#f, call_of(&f)}

const std::vector<Operation>& operations() {
  static const std::vector<Operation> list = {
    OP(may_see_appointment),
    OP(note_access),
    OP(access_notes),
    OP(right_requests),
    OP(accounting::bank_accounts),
    OP(accounting::company_bank_accounts),
    OP(appointment_for_actor),
    OP(case_appointments),
    OP(appointments_between),
    OP(appointments_of_cases),
    OP(seated_appointments_from),
    OP(appointment_types),
    OP(flow_appointment_types),
    OP(outside_busy_blocks),
    OP(refresh_appointment_seats),
    OP(drop_refused_booking),
    OP(is_trip_appointment),
    OP(travel_time),
    OP(attachments::attachment_state),
    OP(attachments::before_removal),
    OP(attachments::before_title),
    OP(attachments::attachment_exists),
    OP(attachments::attachment_removed),
    OP(attachments::live_attachment_count),
    OP(attachments::field_attachments),
    OP(attachments::has_field_attachment),
    OP(attachments::hint_confirmed),
    OP(attachments::papierkorb),
    OP(attachments::kept_in_papierkorb),
    OP(attachments::attachment_mails),
    OP(attachments::keep_access_note),
    OP(attachments::access_notes_to_send),
    OP(attachments::forget_sent_access_notes),
    OP(attachments::refused_attachments),
    OP(attachments::refused_case),
    OP(attachments::record_refusal),
    OP(attachments::discard_refused),
    OP(attachments::notice),
    OP(attachments::store_file),
    OP(attachments::file_bytes),
    OP(attachments::file_length),
    OP(attachments::file_stored),
    OP(attachments::file_in_use),
    OP(attachments::unnamed_files),
    OP(attachments::unsent_file_actions),
    OP(attachments::collect_files),
    OP(attachments::missing_product_images),
    OP(cards::take_send_lock),
    OP(cards::free_send_lock),
    OP(cards::set_default_print_shop),
    OP(cards::default_print_shop),
    OP(cards::case_print_orders),
    OP(cards::add_music_track),
    OP(cards::music_for_case),
    OP(cards::music_bytes),
    OP(cards::remove_music_track),
    OP(cards::share_settings),
    OP(cards::save_draft),
    OP(cards::delete_card),
    OP(cards::shared_link),
    OP(cards::detail::server_only),
    OP(case_events),
    OP(case_created_event),
    OP(case_rows),
    OP(case_list_with_counts),
    OP(active_case_rows),
    OP(trashed_case_rows),
    OP(archived_case_rows),
    OP(searchable_case_rows),
    OP(case_field_values),
    OP(cooling_only_cases),
    OP(case_label_parts),
    OP(case_flag),
    OP(field_change_times),
    OP(option_request_rows),
    OP(attachment_mailings),
    OP(case_print_orders),
    OP(case_view),
    OP(case_view_with_cooling),
    OP(cremation_candidates),
    OP(rule_task_state),
    OP(driver_settings),
    OP(trips_from),
    OP(documents::insert_version),
    OP(documents::set_pdf),
    OP(documents::record_render_error),
    OP(documents::pdf_bytes),
    OP(documents::pdf_owner),
    OP(documents::case_has_version_without_pdf),
    OP(documents::cases_with_version_without_pdf),
    OP(documents::document_of_version),
    OP(documents::missing_pdfs),
    OP(documents::layout),
    OP(documents::published_layout),
    OP(documents::layout_name_and_paths),
    OP(documents::slot_bound_paths),
    OP(documents::offered_layouts),
    OP(documents::layout_asset),
    OP(documents::store_layout_asset),
    OP(documents::upsert_layout),
    OP(documents::insert_layout_version),
    OP(documents::set_slot),
    OP(documents::clear_slot),
    OP(documents::delete_layout),
    OP(documents::case_signatures),
    OP(documents::signed_pdf),
    OP(documents::signature_exists),
    OP(documents::role_signed),
    OP(documents::document_signed),
    OP(documents::sign_document),
    OP(family::sign_family_request),
    OP(invoices::by_id),
    OP(invoices::visible),
    OP(set_invoice_scope),
    OP(offers::numbers_by_invoice),
    OP(offers::under_other_firm),
    OP(offers::move_case_to_firm),
    OP(offers::by_id),
    OP(offers::visible),
    OP(mail_account_for),
    OP(mail::insert_send),
    OP(mail::cancel_reminders),
    OP(mail::key_exists),
    OP(mail::send_in_progress),
    OP(mail::held_confirmed_sends),
    OP(mail::hourly_recipients),
    OP(mail::sent_mail_names_file),
    OP(mail::inbound_mail_names_file),
    OP(mail::inbound_repeat),
    OP(task_type_action_by_key),
    OP(mail::task_rule),
    OP(mail::open_rule_tasks),
    OP(mail::active_task_type),
    OP(mail::case_number),
    OP(mail::recipient_place),
    OP(mail::vehicle_workshop),
    OP(mail::recipient_parish_office),
    OP(mail::recipient_branch),
    OP(mail::cemetery_office),
    OP(mail::branch),
    OP(mail::all_branches),
    OP(mail::task_recipient_place),
    OP(mail::place_emails),
    OP(branches::branch),
    OP(branches::all),
    OP(cemetery::administrations),
    OP(cemetery::administration),
    OP(cemetery::assignment),
    OP(cemetery::group_of),
    OP(cemetery::administration_of),
    OP(payers::all),
    OP(payers::of_case),
    OP(payers::chosen),
    OP(payer_prices),
    OP(places::cemetery_recipients),
    OP(places::seed_grave_kinds),
    OP(places::locations),
    OP(places::location_kinds),
    OP(places::rooms),
    OP(places::grave_kind_catalogue),
    OP(products::categories),
    OP(products::all),
    OP(products::stock_products),
    OP(products::currency),
    OP(products::photo),
    OP(products::suppliers),
    OP(hold_capture),
    OP(held_captures),
    OP(held_capture_pages),
    OP(drop_held_capture),
    OP(own_fields),
    OP(kind_works),
    OP(kind_and_works),
    OP(town_parts),
    OP(vehicle_kinds),
    OP(parish_offices),
    OP(clergy),
    OP(cemetery_works_by_calendar),
    OP(close_setups),
    OP(close_setup),
    OP(case_close_document),
    OP(invoice_sequences),
    OP(staffing_answers),
    OP(replan_refusals),
    OP(add_staffing_note),
    OP(settings::notification_settings),
    OP(settings::push_devices),
    OP(settings::mail_ready),
    OP(vehicle_papers),
    OP(vehicle_paper_bytes),
    OP(has_vehicle_paper_file),
    OP(put_vehicle_paper_file),
    OP(missing_vehicle_paper_files),
    OP(sight::free_tasks),
    OP(sight::free_appointments),
    OP(sight::absences_with_details),
    OP(sight::cases_with_deregistrations),
    OP(sight::any_deregistration),
    OP(sight::customers_by_firms),
    OP(sight::absences_involving),
    OP(sight::own_free_tasks),
    OP(sight::free_task_with_request),
    OP(sight::ids_held),
    OP(task_series::by_id),
    OP(task_series::list),
    OP(vehicles::carriers),
  };
  return list;
}

#undef OP

std::int64_t changes(TempStore& db) {
  return query_row(db.c(), "SELECT total_changes()", {}, col_integer).value_or(-1);
}

TEST(TenantGuard, EveryOperationRefusesAnotherTenantAndAStoreNotEnrolled) {
  TempStore enrolled;
  ASSERT_TRUE(enrolled.open(1, true));
  TempStore fresh;
  ASSERT_TRUE(fresh.open(2));
  for (const Operation& op : operations()) {
    SCOPED_TRACE(std::string(op.name));
    const std::int64_t before = changes(enrolled);
    auto foreign = op.call(enrolled.store(), "t2");
    EXPECT_EQ(foreign ? foreign->debug() : "success", Error::tenant_mismatch("t1", "t2").debug());
    EXPECT_EQ(changes(enrolled), before) << "writes before the guard";
    auto unenrolled = op.call(fresh.store(), "t1");
    EXPECT_EQ(unenrolled ? unenrolled->debug() : "success", Error::not_enrolled().debug());
  }
}

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

// A header's text with comments and string literals blanked out, so that
// neither braces nor names in them count.
std::string code_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream raw;
  raw << in.rdbuf();
  std::string text = raw.str();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "//") == 0) {
      for (; i < text.size() && text[i] != '\n'; ++i) text[i] = ' ';
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
      for (; i < end; ++i) text[i] = ' ';
    } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !is_name_char(text[i - 1])))) {
      const char quote = text[i];
      for (++i; i < text.size() && text[i] != quote; ++i) {
        if (text[i] == '\\') text[i++] = ' ';
        if (i < text.size()) text[i] = ' ';
      }
    }
  }
  return text;
}

// The word that ends just before `end` (blanks skipped), e.g. a function's
// or a namespace's name; `end` becomes its start.
std::string word_before(const std::string& text, std::size_t& end) {
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::size_t start = end;
  while (start > 0 && is_name_char(text[start - 1])) --start;
  std::string word = text.substr(start, end - start);
  end = start;
  return word;
}

// The public operations as the headers declare them: every function outside
// a class whose first parameter is the store, by its name qualified below
// `pelora::store`.
std::set<std::string> declared_operations() {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PELORA_STORE_DIR)) {
    if (entry.path().extension() != ".hpp") continue;
    const std::string text = code_of(entry.path());
    std::vector<std::string> scopes;  // one per open brace: a namespace's name, or empty for anything else
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{') {
        std::size_t at = i;
        std::string name = word_before(text, at);
        if (name == "namespace") name.clear();                   // an unnamed namespace
        else if (word_before(text, at) != "namespace") name = "-";  // not a namespace at all
        scopes.push_back(name);
      } else if (text[i] == '}') {
        if (!scopes.empty()) scopes.pop_back();
      } else if (text[i] == '(') {
        std::size_t after = i + 1;
        while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
        if (text.compare(after, 5, "Store") != 0 || (after + 5 < text.size() && is_name_char(text[after + 5])))
          continue;
        std::size_t amp = after + 5;
        while (amp < text.size() && std::isspace(static_cast<unsigned char>(text[amp]))) ++amp;
        if (amp >= text.size() || text[amp] != '&') continue;
        std::size_t at = i;
        const std::string function = word_before(text, at);
        // Operations are plain functions in namespaces, never templates.
        const std::size_t statement = text.find_last_of(";{}", at);
        const std::size_t from = statement == std::string::npos ? 0 : statement;
        if (text.substr(from, at - from).find("template") != std::string::npos) continue;
        std::string name;
        bool in_namespace = true;
        for (const std::string& s : scopes) {
          if (s == "-") in_namespace = false;
          if (!s.empty()) name += s + "::";
        }
        if (!in_namespace || function.empty()) continue;
        name += function;
        constexpr std::string_view kRoot = "pelora::store::";
        if (name.starts_with(kRoot)) name.erase(0, kRoot.size());
        found.insert(name);
      }
    }
  }
  return found;
}

TEST(TenantGuard, TheTableNamesEveryDeclaredOperation) {
  std::set<std::string> listed;
  for (const Operation& op : operations()) listed.insert(std::string(op.name));
  const std::set<std::string> declared = declared_operations();
  for (const std::string& name : declared) EXPECT_TRUE(listed.contains(name)) << name << " has no row in the table";
  for (const std::string& name : listed) EXPECT_TRUE(declared.contains(name)) << name << " is not declared as an operation";
}

}  // namespace
}  // namespace pelora::store
