/*
 * Encodes query text byte by byte, appends it to addresses and checks the form of an address.
 */
#include "platform/links.h"

#include <algorithm>
#include <cctype>

namespace latchkey {

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view unreserved = "-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // The ctype functions need a non-negative value, and so do the hex digits: byte 195 gives
        // 12 and 3, hence "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || unreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string withQuery(std::string url, const std::vector<QueryVariable>& variables) {
    for (const auto& [name, value] : variables) {
        // Looked up afresh for each pair, so a query already in the address is continued with '&'.
        url += url.find('?') == std::string::npos ? '?' : '&';
        url += percentEncoded(name) + '=' + percentEncoded(value);
    }
    return url;
}

// The scheme must be in lower case.
bool isWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::all_of(url, [](unsigned char c) { return std::isgraph(c) != 0; });
}

} // namespace latchkey
