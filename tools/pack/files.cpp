/*
 * Reads files whole, replaces them in one step, and turns content into a name of hexadecimal
 * digits.
 */
#include "tools/pack/files.h"

#include <glib.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace latchkey::pack {

std::optional<std::string> readFile(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // The umask of the process narrows this for a new file.
    constexpr int permissions = 0666;
    if (g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, permissions,
                                 nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string fingerprint(std::string_view content) {
    std::ostringstream hex;
    // The digits come from std::hash, so another standard library may name the same content
    // differently.
    hex << std::hex << std::setfill('0') << std::setw(16) << std::hash<std::string_view>()(content);
    return hex.str();
}

} // namespace latchkey::pack
