/*
 * Keeps decoded images in a list ordered by use, with an index by key, and drops the ones unused
 * longest when the budget is exceeded. Before a scene is drawn, prepare makes room and decodes
 * missing pictures on several threads; get returns one image and makes it if need be. A returned
 * reference holds only until a later call drops that entry.
 */
#include "platform/sdl/image_cache.h"

#include <atomic>
#include <thread>

namespace latchkey {
namespace {

// Enough for a room and a close-up with their clips.
constexpr std::size_t budget = 22 << 20;
constexpr std::size_t mostDecoders = 3;

std::size_t bytesOf(const Sprite::Art* art) {
    return sizeof(std::uint32_t) * art->width * art->height;
}

} // namespace

void ImageCache::prepare(std::span<const Sprite> sprites) {
    std::vector<const Sprite::Art*> missing;
    std::size_t present = 0;
    std::size_t needed = 0;
    for (const Sprite& sprite : sprites) {
        const auto* art = std::get_if<Sprite::Art>(&sprite.content);
        if (art == nullptr || std::ranges::count(missing, art->file, &Sprite::Art::file) > 0) {
            continue;
        }
        // Finding an entry also moves it to the front, which is where makeRoom spares it.
        if (find(art->file) != nullptr) {
            ++present;
        } else if (needed + bytesOf(art) <= budget) {
            missing.push_back(art);
            needed += bytesOf(art);
        }
    }
    makeRoom(needed, present);

    std::ranges::sort(missing, std::greater(), bytesOf);
    std::vector<Image*> images;
    images.reserve(missing.size());
    for (const Sprite::Art* art : missing) {
        // List nodes stay where they are, so the pointers hold while more are added. The threads
        // then touch neither list nor index and only write to images of their own.
        images.push_back(&add(art->file, Image(art->width, art->height)));
    }
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t index = next++; index < missing.size(); index = next++) {
            images[index]->decode(*missing[index]->webp);
        }
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(missing.size(), mostDecoders)) {
        others.emplace_back(decode);
    }
    // This thread decodes too. On return the others are joined before what they refer to goes
    // away.
    decode();
}

const Image& ImageCache::get(const Sprite::Art& art) {
    return get(art.file, [&art] {
        Image image(art.width, art.height);
        image.decode(*art.webp);
        return image;
    });
}

const Image& ImageCache::get(const std::string& key, const std::function<Image()>& make) {
    if (const Image* image = find(key)) {
        return *image;
    }
    // The size of the new image is not known yet, so it may exceed the budget until the next call.
    makeRoom(0, 0);
    return add(key, make());
}

Image* ImageCache::find(const std::string& key) {
    const auto found = _index.find(key);
    if (found == _index.end()) {
        return nullptr;
    }
    _entries.splice(_entries.begin(), _entries, found->second);
    return &_entries.front().image;
}

Image& ImageCache::add(const std::string& key, Image image) {
    _bytes += image.pixels().size_bytes();
    _entries.push_front({key, std::move(image)});
    _index[key] = _entries.begin();
    return _entries.front().image;
}

void ImageCache::makeRoom(std::size_t bytes, std::size_t inUse) {
    while (_bytes + bytes > budget && _entries.size() > inUse) {
        _bytes -= _entries.back().image.pixels().size_bytes();
        _index.erase(_entries.back().key);
        _entries.pop_back();
    }
}

} // namespace latchkey
