#pragma once

#include <string>
#include <string_view>

namespace pelora::text {

// Percent-encoding of a URL component (path segment, query value, header value made of ids): the
// unreserved characters A-Z, a-z, 0-9, "-", ".", "_" and "~" stay; every other byte of the UTF-8
// text, each byte of a multi-byte character too, becomes "%" and two upper-case hex digits.
std::string percent_encode_component(std::string_view text);

}  // namespace pelora::text
