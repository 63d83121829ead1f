// The table of strings, and their setting as outlines in each language.
#pragma once

#include "tools/pack/element.h"
#include "tools/pack/files.h"

namespace latchkey::pack {

class Lettering {
public:
    // Reads "strings.txt" of each folder that has one, and fails if a text lacks a language.
    explicit Lettering(const std::vector<fs::path>& folders);

    // Path data for a <text lk:string> in each language, in their order. The element carries its inherited font.
    std::vector<std::string> outlines(const Element& text) const;

private:
    void read(const fs::path& file, const std::string& content);

    std::map<std::string, std::vector<std::string>> _strings;
};

} // namespace latchkey::pack
