// The languages that every text exists in. Their names are the frame labels of text clips, in this order.
#pragma once

#include <array>
#include <string_view>

namespace latchkey {

// "chineses" is simplified Chinese, "chineseT" traditional.
constexpr std::array<std::string_view, 20> LanguageArray{
    "english", "arabic",     "danish",  "french",  "german",  "greek",   "italian",    "japanese", "korean",   "malay",
    "polish",  "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese", "chineses", "chineseT", "dutch"};

} // namespace latchkey
