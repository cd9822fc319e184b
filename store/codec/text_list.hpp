#pragma once
// A column that keeps a JSON list of texts (ids, names, towns, firms) and is
// read leniently: a text that is not a JSON list of texts reads as the empty
// list, never as an error. For a `company_ids` column the empty list means
// every firm.
#include <string>
#include <string_view>
#include <vector>

namespace pelora::store {

std::vector<std::string> text_list_of(std::string_view column);
// The column's text of a list: a compact JSON array of the texts, "[]" for none.
std::string write_text_list(const std::vector<std::string>& list);

}  // namespace pelora::store
