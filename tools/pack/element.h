// An element of an SVG source, which remembers where it was written.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace latchkey::pack {

struct Element {
    // Empty for a run of text.
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<Element> children;
    std::string text;
    // "file:line"
    std::string place;

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    // Removes the attribute and returns its value.
    std::string take(std::string_view name);
    // Whether it carries any attribute of our namespace.
    bool isMarked() const;

    // Plain SVG, without ids or our attributes.
    std::string openingTag() const;
    std::string markup() const;

    [[noreturn]] void fail(const std::string& reason) const { throw std::runtime_error(place + ": " + reason); }
};

} // namespace latchkey::pack
