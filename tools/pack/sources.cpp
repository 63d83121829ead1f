/*
 * Loads SVG files into Element trees through pugixml and fails on what could not be drawn. The
 * constructor takes the folders in order, has Reader turn each file into a checked tree, and
 * indexes the ids and styles in it. The id map points into the stored documents, so these must
 * stay in place. Later lookups go through that map, and definitionsFor follows references from a
 * piece of markup to collect the elements it needs.
 */
#include "tools/pack/sources.h"

#include "tools/pack/values.h"

#include <pugixml.hpp>

#include <algorithm>

namespace latchkey::pack {
namespace {

std::set<std::string> setOf(std::string_view list) {
    const auto names = words(list);
    return {names.begin(), names.end()};
}

// Checks one element alone; convert calls it for each tagged node it visits, so children get calls
// of their own. Attributes without the lk: prefix may have any name, save for what the last test
// refuses.
void vet(const Element& element) {
    static const auto drawable =
        setOf("svg g defs use path rect circle ellipse line polyline polygon text tspan title desc metadata style marker "
              "linearGradient radialGradient stop pattern clipPath mask filter feBlend feColorMatrix feComponentTransfer "
              "feFuncR feFuncG feFuncB feFuncA feComposite feConvolveMatrix feDiffuseLighting feSpecularLighting "
              "feDistantLight fePointLight feSpotLight feDisplacementMap feFlood feGaussianBlur feMerge feMergeNode "
              "feMorphology feOffset feTile feTurbulence");
    static const auto ours =
        setOf("scene closeup spot blur only light unlit front name frames labels on keys pivot window faces dial repeat hit "
              "inert play features if root scenes scenery seen backdrop class string fit field from");
    if (!drawable.contains(element.tag)) {
        element.fail("<" + element.tag + "> would not be drawn");
    }
    for (const auto& [name, value] : element.attributes) {
        if (name.starts_with("lk:") && !ours.contains(name.substr(3))) {
            element.fail("unknown attribute " + name);
        }
        if (value.find("var(") != std::string::npos || (name + value).find("mix-blend-mode") != std::string::npos) {
            element.fail("var() and mix-blend-mode would not be drawn");
        }
    }
}

class Reader {
public:
    explicit Reader(const fs::path& file) : _file(file), _text(readFile(file).value_or("")) {
        for (std::size_t at = _text.find('\n'); at != std::string::npos; at = _text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Element read() const {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_text.data(), _text.size()); !result) {
            throw std::runtime_error(placeOf(result.offset) + ": " + result.description());
        }
        return convert(document.document_element());
    }

private:
    std::string placeOf(std::ptrdiff_t offset) const {
        return _file.string() + ":" + std::to_string(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    Element convert(const pugi::xml_node& node) const {
        Element element{.tag = node.name(), .text = node.value(), .place = placeOf(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const std::string name = attribute.name();
            // Both spellings of href share one name, so an element that carries both fails as a
            // duplicate.
            if (!element.attributes.emplace(name == "xlink:href" ? "href" : name, attribute.value()).second) {
                element.fail("attribute " + name + " is given twice");
            }
        }
        if (!element.tag.empty()) {
            vet(element);
        }
        for (const pugi::xml_node& child : node.children()) {
            // What an editor adds in namespaces of its own is no concern of ours.
            if (std::string_view(child.name()).find(':') == std::string_view::npos) {
                element.children.push_back(convert(child));
            }
        }
        return element;
    }

    fs::path _file;
    std::string _text;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // directory_iterator has no fixed order; sorting keeps documents and styles in the same order
    // on every run.
    std::ranges::sort(files);
    return files;
}

Sources::Sources(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
        std::map<std::string, const Element*> ids;
        for (const fs::path& file : filesIn(folder, ".svg")) {
            // A deque does not move its elements when it grows at the end, so the pointers that
            // index() stores stay valid.
            Element& document = _documents.emplace_back(Reader(file).read());
            _features.merge(setOf(document.take("lk:features")));
            document.tag = "g";
            for (const char* viewport : {"viewBox", "width", "height"}) {
                document.take(viewport);
            }
            index(document, ids);
        }
        // Each folder fills a map of its own, so an id may repeat across folders but not within
        // one. merge() takes over only the ids that the new map lacks, which lets the later folder
        // win.
        ids.merge(_ids);
        _ids = std::move(ids);
    }
}

void Sources::index(const Element& element, std::map<std::string, const Element*>& ids) {
    if (element.has("id")) {
        if (const auto [earlier, isNew] = ids.emplace(element.get("id"), &element); !isNew) {
            element.fail("id \"" + earlier->first + "\" is already used at " + earlier->second->place);
        }
    }
    if (element.tag == "style") {
        _styles += element.markup();
    }
    for (const Element& child : element.children) {
        index(child, ids);
    }
}

const Element* Sources::find(const std::string& id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? nullptr : found->second;
}

const Element& Sources::resolve(const std::string& reference, const Element& user) const {
    const Element* element = reference.starts_with('#') ? find(reference.substr(1)) : nullptr;
    if (element == nullptr) {
        user.fail("unknown symbol \"" + reference + "\"");
    }
    // Counts on fail() not returning, as element may be null above.
    return *element;
}

std::string Sources::definitionsFor(const std::string& markup, const Element& user) const {
    std::set<std::string> seen;
    std::string definitions;
    gather(markup, user, seen, definitions);
    // Styles are added whole, once anything has a class. They may refer to elements too, so they
    // are searched with the same seen set, which keeps a definition from being added twice. The
    // leading space keeps lk:class= from counting.
    if ((markup + definitions).find(" class=") != std::string::npos) {
        gather(_styles, user, seen, definitions);
        definitions += _styles;
    }
    return "<defs>" + definitions + "</defs>";
}

// Appends what the markup refers to, then what those definitions refer to. In url(#glow) the
// reference is "#glow", cut before the bracket; a colour such as fill="#fff" is skipped for want
// of url( or href=" before it.
void Sources::gather(const std::string& markup, const Element& user, std::set<std::string>& seen, std::string& out) const {
    for (std::size_t at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
        const std::string_view before = std::string_view(markup).substr(0, at);
        if (!before.ends_with("url(") && !before.ends_with("href=\"")) {
            continue;
        }
        const std::string reference = markup.substr(at, markup.find_first_of(")\"", at) - at);
        // Marking the reference before descending ends cycles.
        if (seen.insert(reference).second) {
            const Element& element = resolve(reference, user);
            // This cache outlives the call. The recursion below adds to the map while still
            // reading this string, which works because std::map does not move its values.
            std::string& definition = _markupById[reference];
            if (definition.empty()) {
                // Inserts the id just past the opening bracket and the tag, so position 2 for a g.
                // Counts on markup() starting with these two and writing no id itself.
                definition = element.markup().insert(element.tag.size() + 1, " id=\"" + reference.substr(1) + "\"");
            }
            out += definition;
            gather(definition, element, seen, out);
        }
    }
}

} // namespace latchkey::pack
