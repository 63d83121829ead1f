/*
 * Turns an element into groups whose frames are chosen by lk:on, and leaves other art without
 * marks as it stands. expand settles the condition and the repeats first, then has asGroup wrap
 * the element and addFaces append its frames, and calls itself on the resulting children, which
 * may be shorthands themselves. The font gathered on the way down travels as an argument, because
 * lettering and fields need it settled.
 */
#include "tools/pack/expander.h"

#include "platform/languages.h"
#include "tools/pack/values.h"

#include <iterator>
#include <utility>

namespace latchkey::pack {
namespace {

// Art that reaches itself through a use has no end, so both recursions stop at this depth and
// report the element.
constexpr int deepestNesting = 64;

bool isDrawing(const Element& element) {
    static const auto tags = words("g use path rect circle ellipse line polyline polygon text");
    return std::ranges::count(tags, element.tag) > 0;
}

Element useOf(const std::string& reference, const Element& user) {
    return {.tag = "use", .attributes = {{"href", reference}}, .place = user.place};
}

void append(std::vector<Element>& to, std::vector<Element> more) {
    std::ranges::move(more, std::back_inserter(to));
}

} // namespace

bool holdsMarks(const Element& element) {
    return element.isMarked() || std::ranges::any_of(element.children, holdsMarks);
}

// Unlike holdsMarks, this follows a use to its target, so a plain use of marked art counts too.
bool Expander::usesMarks(const Element& element, int depth) const {
    if (depth > deepestNesting) {
        element.fail("this drawing contains itself");
    }
    return element.isMarked() ||
           (element.tag == "use" && usesMarks(_sources.resolve(element.get("href"), element), depth + 1)) ||
           std::ranges::any_of(element.children, [&](const Element& child) { return usesMarks(child, depth + 1); });
}

std::vector<Element> Expander::expand(Element element, Element font, int depth) const {
    if (depth > deepestNesting) {
        element.fail("this drawing contains itself");
    }
    const std::string feature = element.take("lk:if");
    const bool negated = feature.starts_with('!');
    // With "!x" and x present, both sides of the comparison are true and the element is dropped;
    // with "x" it stays. Runs of text have an empty tag and are dropped here too.
    if (!isDrawing(element) || (!feature.empty() && _sources.hasFeature(feature.substr(negated ? 1 : 0)) == negated)) {
        return {};
    }
    if (element.has("lk:repeat")) {
        return repeated(std::move(element), font, depth);
    }
    for (const char* inherited : {"font-family", "font-size", "font-weight", "font-style", "text-anchor", "fill"}) {
        if (element.has(inherited)) {
            font.attributes[inherited] = element.get(inherited);
        }
    }
    if (element.has("lk:field")) {
        // merge adds what is missing, so the field's own font settings win over inherited ones.
        element.attributes.merge(font.attributes);
        return {element};
    }
    if (element.has("lk:from") || (element.tag != "g" && !usesMarks(element, depth))) {
        return {element};
    }
    Element group = asGroup(std::move(element), font, depth);
    addFaces(group);
    // The old list is moved out first, since the results are appended to group.children during the
    // loop.
    for (Element& child : std::exchange(group.children, {})) {
        append(group.children, expand(std::move(child), font, depth + 1));
    }
    std::vector<Element> result;
    result.push_back(std::move(group));
    return result;
}

std::vector<Element> Expander::repeated(Element element, const Element& font, int depth) const {
    const auto n = numbersOf(element, "lk:repeat", 3, 4);
    // Left in place, it would make expand repeat each copy again.
    element.take("lk:repeat");
    const int columns = n.size() == 4 ? std::max(static_cast<int>(n[3]), 1) : 0;
    std::vector<Element> copies;
    for (int index = 0; index < n[0]; ++index) {
        // With "5 20 30 3" the copy at index 4 lands in column 1, row 1 and moves by (20, 30).
        // Without the fourth number both factors equal the index, so it moves by (80, 120), along
        // a slanted line.
        const int column = columns > 0 ? index % columns : index;
        const int row = columns > 0 ? index / columns : index;
        Element copy = element;
        // The step is applied after the element's own transform, so a rotated or scaled element
        // still moves by the plain distance.
        copy.attributes["transform"] = toSvg(Matrix::translation({column * n[1], row * n[2]}) * transformOf(element));
        if (const std::size_t mark = copy.get("lk:name").find('#'); mark != std::string::npos) {
            copy.attributes["lk:name"].replace(mark, 1, std::to_string(index + 1));
        }
        append(copies, expand(std::move(copy), font, depth));
    }
    return copies;
}

Element Expander::asGroup(Element element, const Element& font, int depth) const {
    if (element.tag == "g") {
        return element;
    }
    Element group{.tag = "g", .place = element.place};
    if (element.tag == "use") {
        // x and y act inside the use's own transform. Once folded in here they are taken off the
        // group, or they would count twice.
        const Matrix placed =
            transformOf(element) * Matrix::translation({numberOf(element, "x", 0), numberOf(element, "y", 0)});
        const std::string reference = element.take("href");
        const Element& target = _sources.resolve(reference, element);
        // Marked art is copied in so that expand can reach its marks; other art stays a reference.
        group.children.push_back(usesMarks(target, depth) ? target : useOf(reference, element));
        group.attributes = element.attributes;
        group.attributes["transform"] = toSvg(placed);
        group.take("x");
        group.take("y");
    } else if (element.has("lk:string")) {
        group.attributes = element.attributes;
        // The group has its attributes by now, so the inherited font goes to the outlines alone.
        element.attributes.merge(Element(font).attributes);
        for (int frame = 1; const std::string& path : _lettering.outlines(element)) {
            const std::string number = std::to_string(frame);
            const std::string label = std::string(LanguageArray[frame++ - 1]) + "=" + number;
            group.children.push_back(
                {"path", {{"d", path}, {"lk:on", number}, {"lk:labels", label}}, {}, {}, element.place});
        }
    } else {
        // Walks a copy, because take erases from the original.
        for (const auto& [name, value] : Element(element).attributes) {
            if (name.starts_with("lk:") || name == "transform") {
                group.attributes[name] = element.take(name);
            }
        }
        group.children.push_back(std::move(element));
    }
    return group;
}

void Expander::addFaces(Element& group) const {
    const bool isDial = group.has("lk:dial");
    std::vector<std::string> faces;
    for (const std::string& term : words(group.take(isDial ? "lk:dial" : "lk:faces"))) {
        if (!term.ends_with('*')) {
            faces.push_back(term);
            continue;
        }
        // "#face*" gives the stem "face", then #face1, #face2 and so on, up to the first number
        // that is not found.
        const std::string stem = term.substr(1, term.size() - 2);
        for (int number = 1; _sources.find(stem + std::to_string(number)) != nullptr; ++number) {
            faces.push_back("#" + stem + std::to_string(number));
        }
    }
    // A dial gets one more frame after its faces, an empty group.
    if (isDial) {
        faces.emplace_back("-");
    }
    for (int frame = 1; const std::string& face : faces) {
        Element& child =
            group.children.emplace_back(face == "-" ? Element{.tag = "g", .place = group.place} : useOf(face, group));
        child.attributes["lk:on"] = std::to_string(frame++);
    }
}

} // namespace latchkey::pack
