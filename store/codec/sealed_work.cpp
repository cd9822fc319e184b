#include "store/codec/sealed_work.hpp"

#include "domain/rights/rights_json.hpp"
#include "support/json/json.hpp"

namespace pelora::store {

const json::Tagged& json_tagged(json::Type<SqlCell>) {
  static constexpr std::string_view words[] = {"Null", "Int", "Real", "Text", "Blob"};
  static constexpr auto variants = json::variants<SqlCell>(words);
  static constexpr json::Tagged tagged{"SqlCell", json::Tagging::external, {}, {}, words, variants};
  return tagged;
}

const json::Record& json_record(json::Type<TableRows>) {
  static constexpr json::Field fields[] = {
      json::field<&TableRows::table>("table"),
      json::field<&TableRows::columns>("columns"),
      json::field<&TableRows::rows>("rows"),
  };
  static constexpr json::Record record{"TableRows", fields};
  return record;
}

const json::Record& json_record(json::Type<SealedFile>) {
  static constexpr json::Field fields[] = {
      json::field<&SealedFile::table>("table"),
      json::field<&SealedFile::sha256>("sha256"),
      json::field<&SealedFile::bytes>("bytes"),
  };
  static constexpr json::Record record{"SealedFile", fields};
  return record;
}

const json::Record& json_record(json::Type<SealedOp>) {
  static constexpr json::Field fields[] = {
      json::field<&SealedOp::case_id>("case_id"),
      json::field<&SealedOp::action_json>("action_json"),
      json::field<&SealedOp::seen_json>("seen_json"),
      json::field<&SealedOp::place>("place"),
      json::field<&SealedOp::files>("files"),
  };
  static constexpr json::Record record{"SealedOp", fields};
  return record;
}

const json::Record& json_record(json::Type<SealedRows>) {
  static constexpr json::Field fields[] = {
      json::field<&SealedRows::place>("place"),
      json::field<&SealedRows::tables>("tables"),
      json::field<&SealedRows::files>("files"),
  };
  static constexpr json::Record record{"SealedRows", fields};
  return record;
}

std::string write_sealed_op(const SealedOp& op) { return json::to_text(op); }
std::expected<SealedOp, json::Error> read_sealed_op(std::string_view text) { return json::from_text<SealedOp>(text); }
std::string write_sealed_rows(const SealedRows& rows) { return json::to_text(rows); }
std::expected<SealedRows, json::Error> read_sealed_rows(std::string_view text) {
  return json::from_text<SealedRows>(text);
}

bool restorable_file_table(std::string_view table) { return table == "pdf_files" || table == "attachment_files"; }

}  // namespace pelora::store
