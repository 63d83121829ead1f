/*
 * Looks up attributes of an SVG element and writes the element back as plain SVG. markup descends
 * through the children, takes each start tag from openingTag and passes text and values through
 * escaped, while showsInPlainArt decides which children take part. The element that markup is
 * called on is written whatever its own marks say.
 */
#include "tools/pack/element.h"

#include <algorithm>

namespace latchkey::pack {
namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Plain art may borrow from a room; it then gets what the room shows at first.
bool showsInPlainArt(const Element& element) {
    // Frame 1 is what shows at first: "1", "1-3" and "1 4" pass, while "2" and "10" do not.
    const std::string on = element.get("lk:on", "1");
    return element.get("lk:only") != "near" && (on == "1" || on.starts_with("1-") || on.starts_with("1 "));
}

} // namespace

std::string Element::get(std::string_view name, std::string_view fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(fallback) : found->second;
}

std::string Element::take(std::string_view name) {
    // The value is copied before the erase destroys it; a missing attribute gives an empty string.
    std::string value = get(name);
    attributes.erase(std::string(name));
    return value;
}

bool Element::isMarked() const {
    return std::ranges::any_of(attributes, [](const auto& attribute) { return attribute.first.starts_with("lk:"); });
}

std::string Element::openingTag() const {
    std::string out = "<" + tag;
    for (const auto& [name, value] : attributes) {
        // The colon test drops our lk: names together with other prefixed ones.
        if (name != "id" && name != "xmlns" && (name.find(':') == std::string::npos || name == "xml:space")) {
            out += " " + name + "=\"" + escaped(value) + "\"";
        }
    }
    return out + ">";
}

std::string Element::markup() const {
    if (tag.empty()) {
        return escaped(text);
    }
    std::string out = openingTag();
    for (const Element& child : children) {
        if (showsInPlainArt(child)) {
            out += child.markup();
        }
    }
    return out + "</" + tag + ">";
}

} // namespace latchkey::pack
