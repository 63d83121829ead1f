/*
 * Holds pixels in a pixman image and works on them directly. Pictures are decoded straight into
 * its memory, or their alpha is blurred and coloured to make a glow, and the result can be saved
 * without alpha. Each pixel is one 32-bit word with the alpha in its top byte.
 */
#include "platform/sdl/image.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <vector>

namespace latchkey {
namespace {

constexpr int glowStrength = 3;

// Blurs along the rows and returns the result transposed, so that two calls blur both ways.
std::vector<int> blurAndTranspose(const std::vector<int>& values, int width, int radius) {
    const int height = static_cast<int>(values.size()) / width;
    std::vector<int> result(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        int sum = 0;
        // A running sum over 2 * radius + 1 values, with zeros beyond the edges. It starts left of
        // the row so that the window is filled by column 0. With radius 1 the row 0, 9, 0 becomes
        // 3, 3, 3.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) {
                result[x * height + y] = sum / (2 * radius + 1);
            }
        }
    }
    return result;
}

} // namespace

Image::Image(int width, int height) : _image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0)) {
    if (!_image) {
        throw std::bad_alloc();
    }
}

// Pixman does not free pixels that it was given, so they must outlive this view.
Image::Image(int width, int height, void* pixels, int bytesPerRow)
    : _image(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height, static_cast<std::uint32_t*>(pixels), bytesPerRow)) {}

void Image::decode(const std::string& webp) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_threads = 1;
    config.options.alpha_dithering_strength = 100;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels().data()), width() * 4, pixels().size_bytes()};
    if (WebPDecode(reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size(), &config) != VP8_STATUS_OK) {
        // A failed decode may have written some rows already.
        std::ranges::fill(pixels(), 0);
    }
}

void Image::turnIntoGlow(int radius, bool inner, std::uint32_t colour) {
    std::vector<int> shape(pixels().size());
    std::ranges::transform(pixels(), shape.begin(), [](std::uint32_t pixel) { return static_cast<int>(pixel >> 24); });
    std::vector<int> soft = shape;
    for (int pass = 0; pass < 2; ++pass) {
        // The first call's rows are as long as the picture is high, so the second takes the height
        // as its width and turns it upright again.
        soft = blurAndTranspose(blurAndTranspose(soft, width(), radius), height(), radius);
    }
    std::ranges::transform(shape, soft, pixels().begin(), [inner, colour](int alpha, int blurred) {
        // A blurred alpha of 60 gives 180 outside. Inside, 200 gives 55 * 3 = 165, which is then
        // scaled by the shape's own alpha so that nothing spills over its edge.
        const int glow = std::min((inner ? 0xff - blurred : blurred) * glowStrength, 0xff);
        const auto cover = static_cast<std::uint32_t>(inner ? glow * alpha / 0xff : glow);
        std::uint32_t pixel = cover << 24;
        for (const int shift : {0, 8, 16}) {
            pixel |= ((colour >> shift & 0xff) * cover / 0xff) << shift;
        }
        return pixel;
    });
}

void Image::writePng(const std::filesystem::path& file) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width()),
                  .height = static_cast<png_uint_32>(height()),
                  .format = PNG_FORMAT_BGR,
                  .flags = PNG_IMAGE_FLAG_FAST};
    std::vector<std::uint8_t> bgr;
    for (const std::uint32_t pixel : pixels()) {
        // Lowest byte first, which is blue, green, red; the alpha is dropped.
        for (const int shift : {0, 8, 16}) {
            bgr.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    if (png_image_write_to_file(&png, file.c_str(), 0, bgr.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
}

} // namespace latchkey
