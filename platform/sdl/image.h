// Premultiplied 32-bit pixels in memory, and the few things that are done to them outside the painter.
#pragma once

#include "platform/owned.h"

#include <pixman.h>

#include <filesystem>
#include <span>
#include <string>

namespace latchkey {

class Image {
public:
    // Clear.
    Image(int width, int height);
    // An opaque view of pixels that someone else owns.
    Image(int width, int height, void* pixels, int bytesPerRow);

    int width() const { return pixman_image_get_width(get()); }
    int height() const { return pixman_image_get_height(get()); }
    pixman_image_t* get() const { return _image.get(); }
    // Of an image that owns them.
    std::span<std::uint32_t> pixels() const { return {pixman_image_get_data(get()), std::size_t{1} * width() * height()}; }

    // Leaves it clear if the file is damaged or too large.
    void decode(const std::string& webp);
    // Replaces the picture by the glow of its shape, outside it or inside it. The colour is 0xRRGGBB.
    void turnIntoGlow(int radius, bool inner, std::uint32_t colour);
    void writePng(const std::filesystem::path& file) const;

private:
    Owned<pixman_image_t, pixman_image_unref> _image;
};

} // namespace latchkey
