// The SVG files of a package, read and vetted, and the one set of ids that they share.
#pragma once

#include "tools/pack/element.h"
#include "tools/pack/files.h"

#include <deque>
#include <set>

namespace latchkey::pack {

// The files with this extension that lie directly in the folder, by name.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension);

class Sources {
public:
    // An id of a later folder replaces the same id of an earlier one.
    explicit Sources(const std::vector<fs::path>& folders);
    Sources(const Sources&) = delete;
    Sources& operator=(const Sources&) = delete;

    const std::deque<Element>& documents() const { return _documents; }
    bool hasFeature(const std::string& name) const { return _features.contains(name); }

    const Element* find(const std::string& id) const;
    // `reference` is "#id"; `user` is blamed if there is none.
    const Element& resolve(const std::string& reference, const Element& user) const;
    // The <defs> that the markup needs in order to stand alone.
    std::string definitionsFor(const std::string& markup, const Element& user) const;

private:
    void index(const Element& element, std::map<std::string, const Element*>& ids);
    void gather(const std::string& markup, const Element& user, std::set<std::string>& seen, std::string& out) const;

    std::deque<Element> _documents;
    std::map<std::string, const Element*> _ids;
    std::set<std::string> _features;
    std::string _styles;
    mutable std::map<std::string, std::string> _markupById;
};

} // namespace latchkey::pack
