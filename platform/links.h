// Building and vetting web addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

struct QueryVariable {
    std::string name;
    std::string value;
};

std::string percentEncoded(std::string_view text);
std::string withQuery(std::string url, const std::vector<QueryVariable>& variables);
// An http or https address without spaces or control characters.
bool isWebAddress(std::string_view url);

} // namespace latchkey
