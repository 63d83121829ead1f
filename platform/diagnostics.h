// The one way in which trouble is told: a line on stderr.
#pragma once

#include <cstdio>
#include <string>

namespace latchkey {

inline void warn(const std::string& message) {
    std::fprintf(stderr, "latchkey: %s\n", message.c_str());
}

} // namespace latchkey
