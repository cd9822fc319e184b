#include "desktop/commands/runners.hpp"

#include <array>
#include <span>

#include "support/json/json.hpp"

namespace pelora::desktop {
namespace {

constexpr std::string_view kCard[] = {
    "card_photo_cutout", "card_photo_adjust", "card_photo_add", "card_apply_design", "card_preview", "card_save",
    "card_create", "card_get", "card_list", "card_catalogue", "card_order_print", "card_print_order_defaults",
    "card_print_shop_retire", "card_print_shop_edit", "card_print_shop_add", "card_send_newspaper",
    "card_newspaper_mail_defaults", "card_create_from_drafts", "card_ai_usage", "card_ai_proofread", "card_ai_edit",
    "card_ai_write", "card_ai_propose", "card_library_offer", "card_symbol_retire", "card_symbol_rename",
    "card_symbol_add", "card_text_retire", "card_text_edit", "card_text_add", "card_design_retire",
    "card_design_rename", "card_design_from_card", "card_library", "card_design_thumbnail", "card_thumbnail",
    "card_design_previews", "card_delete", "card_set_status", "card_photo_file", "card_font",
    "card_take_case_values", "card_duplicate", "card_paper_motif_remove", "card_paper_motif_file",
    "card_newspaper_retire", "card_newspaper_edit", "card_newspaper_add", "card_printer_retire",
    "card_printer_edit", "card_printer_add", "card_paper_retire", "card_paper_edit", "card_paper_add",
    "card_papers_list", "card_share_logo_set", "card_share_logo", "card_share_settings_set",
    "card_share_settings_get", "card_comment_done", "card_comments", "card_share_revoke", "card_share_list",
    "card_share_send", "card_check", "card_variant_delete", "card_variant_promote", "card_variant_list"};
constexpr std::string_view kLayout[] = {"rename_layout",       "publish_layout",  "save_layout_draft",
                                        "copy_layout",         "copy_default_layout", "set_layout_companies",
                                        "set_layout_slot",     "set_layout_offer", "create_blank_layout",
                                        "retire_layout"};
constexpr std::string_view kInvoice[] = {"correct_invoice", "cancel_invoice", "transfer_payments",
                                         "remove_payment",  "record_refund",  "record_payment",
                                         "issue_invoice",   "new_invoice",    "new_deposit_invoice"};
constexpr std::string_view kInvoiceRecord[] = {"send_invoice", "retry_invoice_pdf", "delete_invoice"};
constexpr std::string_view kOffer[] = {"duplicate_offer", "set_offer_status", "new_offer"};
constexpr std::string_view kOfferPdf[] = {"save_offer_pdf", "open_offer_pdf"};
constexpr std::string_view kBank[] = {"list_bank_credits", "import_bank_statement"};
constexpr std::string_view kBankCredit[] = {"ignore_bank_credit", "assign_bank_credit"};
constexpr std::string_view kClergy[] = {"set_clergy_active", "update_clergy", "add_clergy"};
constexpr std::string_view kParishOffice[] = {"set_town_parts", "set_parish_office_active", "update_parish_office",
                                              "add_parish_office"};
constexpr std::string_view kCemeteryOffice[] = {"set_cemetery_office_active", "update_cemetery_office",
                                                "add_cemetery_office"};
constexpr std::string_view kRole[] = {"update_role", "add_role", "delete_role"};
constexpr std::string_view kStaff[] = {"discard_waiting_staff", "set_staff_personal", "set_staff_branches",
                                       "set_staff_firm",        "set_account_kind",   "set_roles",
                                       "reset_access",          "reset_totp",         "send_invitation_sms",
                                       "invitation_link",       "resend_invitation",  "invite_user",
                                       "set_active",            "delete_user"};
constexpr std::string_view kBulk[] = {"bulk_staff_activities", "bulk_staff_task_types", "bulk_locations_kind",
                                      "bulk_locations_active", "bulk_products_category", "bulk_products_active"};

struct Group {
  Runner runner;
  std::span<const std::string_view> commands;
};
constexpr std::array<Group, 14> kGroups{{
    {Runner::card, kCard},
    {Runner::layout, kLayout},
    {Runner::invoice, kInvoice},
    {Runner::invoice_record, kInvoiceRecord},
    {Runner::offer, kOffer},
    {Runner::offer_pdf, kOfferPdf},
    {Runner::bank, kBank},
    {Runner::bank_credit, kBankCredit},
    {Runner::clergy, kClergy},
    {Runner::parish_office, kParishOffice},
    {Runner::cemetery_office, kCemeteryOffice},
    {Runner::role, kRole},
    {Runner::staff, kStaff},
    {Runner::bulk, kBulk},
}};

// Whether the reply is the bank credit reply tagged "list".
bool is_credit_list(std::string_view reply) {
  auto parsed = json::parse(reply);
  if (!parsed || !parsed->is_object()) return false;
  const json::Value* tag = parsed->find("reply");
  return tag != nullptr && tag->is_string() && tag->as_string() == "list";
}

}  // namespace

std::optional<Runner> runner_of(std::string_view command) {
  for (const auto& group : kGroups)
    for (std::string_view name : group.commands)
      if (name == command) return group.runner;
  return std::nullopt;
}

std::expected<std::string, UiError> finish_online(Runner runner, std::expected<std::string, UiError> result) {
  if (!result) return result;
  switch (runner) {
    case Runner::clergy:
    case Runner::parish_office:
    case Runner::cemetery_office:
      return std::string("null");
    case Runner::bank_credit:
      if (!is_credit_list(*result)) return std::unexpected(UiError::internal(std::string(kUnexpectedReply)));
      return result;
    default:
      return result;
  }
}

}  // namespace pelora::desktop
