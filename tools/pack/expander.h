// Writes out the format's shorthands (lk:if, lk:repeat, lk:faces, lk:dial, lk:string, and <use> of marked art), so that
// afterwards only groups carry our attributes, apart from lk:field and lk:from.
#pragma once

#include "tools/pack/lettering.h"
#include "tools/pack/sources.h"

namespace latchkey::pack {

// Whether the element or anything in it carries our attributes.
bool holdsMarks(const Element& element);

class Expander {
public:
    Expander(const Sources& sources, const Lettering& lettering) : _sources(sources), _lettering(lettering) {}

    // The element becomes none, one or several.
    std::vector<Element> expand(const Element& element) const { return expand(element, {}, 0); }

private:
    std::vector<Element> expand(Element element, Element font, int depth) const;
    std::vector<Element> repeated(Element element, const Element& font, int depth) const;
    Element asGroup(Element element, const Element& font, int depth) const;
    void addFaces(Element& group) const;
    bool usesMarks(const Element& element, int depth) const;

    const Sources& _sources;
    const Lettering& _lettering;
};

} // namespace latchkey::pack
