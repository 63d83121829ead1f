// Decoded pictures, kept while they are in use and within a budget.
#pragma once

#include "platform/display_list.h"
#include "platform/sdl/image.h"

#include <list>

namespace latchkey {

class ImageCache {
public:
    // Decodes what is missing of a scene's pictures, side by side.
    void prepare(std::span<const Sprite> sprites);
    const Image& get(const Sprite::Art& art);
    const Image& get(const std::string& key, const std::function<Image()>& make);

private:
    struct Entry {
        std::string key;
        Image image;
    };

    Image* find(const std::string& key);
    Image& add(const std::string& key, Image image);
    // Spares the `inUse` entries that were used last.
    void makeRoom(std::size_t bytes, std::size_t inUse);

    // Most recently used first.
    std::list<Entry> _entries;
    std::map<std::string, std::list<Entry>::iterator> _index;
    std::size_t _bytes = 0;
};

} // namespace latchkey
