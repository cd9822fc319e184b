#pragma once
// Values derived from field declarations: placeholders in texts, slugs,
// option lookups and the keys of conditional rules.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/schema/field_decl.hpp"

namespace pelora::domain {

// The trimmed names between `{` and the next `}`; none for unbalanced braces.
std::optional<std::vector<std::string>> placeholders(std::string_view text);

// Lower-case words of ASCII letters and digits (umlauts and ß spelled out),
// joined by single hyphens.
std::string slug(std::string_view text);

namespace options {
// The first option whose key is the slug of the text or whose trimmed label
// equals the trimmed text, ASCII letters compared without case.
const ChoiceOption* find_by_key_or_label(const std::vector<ChoiceOption>& options, std::string_view text);
}  // namespace options

std::string rule_key_text(std::string_view text);
// The `one_of` values of a rule's conditions joined with "+", or the slug of its label.
std::string rule_key(const LabelRule& rule);

}  // namespace pelora::domain
