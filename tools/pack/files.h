// Whole-file reading and writing, and names made from content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace latchkey::pack {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file);
// A reader sees the old file or the new one, never a part, so several packers can share a cache.
void writeFile(const fs::path& file, std::string_view bytes);
std::string fingerprint(std::string_view content);

} // namespace latchkey::pack
