/*
 * Draws SVG strokes with librsvg onto Cairo surfaces, combines and blurs them, and packs the
 * result as WebP. Each canvas remembers which rectangle of a larger pixel plane it covers, and the
 * drawing methods shift by the corners of these areas, so callers keep to one set of coordinates.
 * Pixels hold colours premultiplied by alpha until toWebp() straightens a copy of them. Code that
 * touches pixels directly goes through pixels(), which flushes Cairo first, and has to mark the
 * surface dirty after writing.
 */
#include "tools/pack/canvas.h"

#include "tools/pack/values.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <utility>

namespace latchkey::pack {
namespace {

// Shadows and glows stay below this, so they are neither tapped nor measured.
constexpr unsigned solidAlpha = 180;
// Pictures are seen at less than the size they are baked at, which hides what these qualities lose.
constexpr float backdropQuality = 58;
constexpr float spriteQuality = 58;
// In lossless mode libwebp takes the quality as the effort to spend on size, not as a degree of
// loss.
constexpr float losslessEffort = 90;
constexpr int alphaQuality = 70;
// Three steps leave four values of alpha: 0, 85, 170 and 255.
constexpr unsigned letteringAlphaSteps = 3;

unsigned alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// The markup goes in as it stands, so it must be well formed by itself. shapeBounds() finds the
// group again by its id, and `place` serves only the error messages.
Owned<RsvgHandle, g_object_unref> parse(const Stroke& stroke, int width, int height, const Matrix& transform) {
    const std::string document = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans" width=")" +
                                 std::to_string(width) + R"(" height=")" + std::to_string(height) +
                                 R"("><g id="lk-stroke" transform=")" + toSvg(transform) + R"(">)" + stroke.markup +
                                 "</g></svg>";
    Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr));
    if (!handle) {
        throw std::runtime_error(stroke.place + ": the rasteriser cannot read this");
    }
    return handle;
}

// One pass of a box blur along `count` pixels that lie `step` apart.
void blurLine(std::uint32_t* line, std::ptrdiff_t count, std::ptrdiff_t step, int radius) {
    std::vector<std::uint32_t> source(count);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // Zeros are left behind because the channels are put back one at a time with OR.
        source[i] = std::exchange(line[i * step], 0);
    }
    for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [&](std::ptrdiff_t i) {
            // Beyond either end the outermost pixel is repeated, so edges do not fade.
            return source[std::clamp<std::ptrdiff_t>(i, 0, count - 1)] >> shift & 0xff;
        };
        // Starting at half the window rounds to nearest: with a radius of 2, a sum of 13 becomes
        // 15 / 5 = 3 instead of 2.
        unsigned sum = radius;
        for (int i = -radius; i <= radius; ++i) {
            sum += channel(i);
        }
        for (std::ptrdiff_t i = 0; i < count; ++i) {
            line[i * step] |= sum / (2 * radius + 1) << shift;
            // Moves the window on by one, so the cost does not grow with the radius. The unsigned
            // difference may wrap, but the sum still comes out right.
            sum += channel(i + radius + 1) - channel(i - radius);
        }
    }
}

std::uint32_t straightened(std::uint32_t pixel) {
    const unsigned alpha = alphaOf(pixel);
    // Zero would divide by zero, and full alpha has nothing to undo.
    if (alpha == 0 || alpha == 0xff) {
        return pixel;
    }
    const auto channel = [&](int shift) {
        // With alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. The limit stops a
        // channel from spilling into the next.
        return std::min(((pixel >> shift & 0xff) * 0xff + alpha / 2) / alpha, 0xffU) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Lettering in one ink packs far smaller, without loss, as a few shades of that ink. False if it has several.
bool reduceToOneInk(std::vector<std::uint32_t>& pixels) {
    // Alpha is the top byte, so the largest pixel is one of the most solid, where the colour is
    // most exact. There must be at least one pixel.
    const std::uint32_t ink = std::ranges::max(pixels) & 0xffffff;
    const auto differs = [ink](std::uint32_t pixel) {
        const auto apart = [=](int shift) { return std::abs(int(pixel >> shift & 0xff) - int(ink >> shift & 0xff)) > 8; };
        // Faint pixels are passed over, since few levels of colour survive premultiplying at low
        // alpha. Elsewhere a channel may be off by up to 8.
        return alphaOf(pixel) > 0x40 && (apart(0) || apart(8) || apart(16));
    };
    if (std::ranges::any_of(pixels, differs)) {
        return false;
    }
    for (std::uint32_t& pixel : pixels) {
        // Rounds alpha to the nearest step: 100 gives 427 / 255 = 1 and so 85, while 200 gives 727
        // / 255 = 2 and so 170. Every pixel gets the same ink, even a transparent one.
        pixel = (alphaOf(pixel) * letteringAlphaSteps + 0x7f) / 0xff * 0xff / letteringAlphaSteps << 24 | ink;
    }
    return true;
}

} // namespace

Rect shapeBounds(const Stroke& stroke) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    rsvg_handle_get_geometry_for_layer(parse(stroke, 1, 1, {}).get(), "#lk-stroke", &viewport, &ink, nullptr, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

Rect wholePixels(const Rect& rect) {
    if (rect.empty()) {
        return {};
    }
    const Point corner{std::floor(rect.x), std::floor(rect.y)};
    // The far edge is rounded, not the width: x = 1.8 and width 3.4 end at 5.2, so the result runs
    // from 1 to 6, which is 5 wide and not 4.
    return {corner.x, corner.y, std::ceil(rect.right()) - corner.x, std::ceil(rect.bottom()) - corner.y};
}

// The size is cut to whole numbers, so areas should come from wholePixels() or be whole already.
// Cairo hands out the surface fully transparent.
Canvas::Canvas(const Rect& area)
    : _area(area), _width(static_cast<int>(area.width)), _height(static_cast<int>(area.height)),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height)) {}

Owned<cairo_t, cairo_destroy> Canvas::context() const {
    return Owned<cairo_t, cairo_destroy>(cairo_create(_surface.get()));
}

std::span<std::uint32_t> Canvas::pixels() const {
    // Finishes any drawing that Cairo still holds back. The pixels form one unbroken span because
    // rows of four-byte pixels need no padding.
    cairo_surface_flush(_surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface.get())),
            static_cast<std::size_t>(_width) * _height};
}

void Canvas::rasterise(const Stroke& stroke, const Matrix& toPixels) {
    const RsvgRectangle viewport{0, 0, _area.width, _area.height};
    // After toPixels, the area's corner is moved to the surface's origin.
    const auto handle = parse(stroke, _width, _height, Matrix::translation({-_area.x, -_area.y}) * toPixels);
    if (rsvg_handle_render_document(handle.get(), context().get(), &viewport, nullptr) == 0) {
        throw std::runtime_error(stroke.place + ": the rasteriser cannot draw this");
    }
}

void Canvas::fillBlack() {
    // A new Cairo context has opaque black as its source.
    cairo_paint(context().get());
}

void Canvas::lay(const Canvas& other) {
    const auto cairo = context();
    // Both areas lie on the same plane: a scrap at x = 14 goes 4 pixels into a canvas at x = 10.
    cairo_set_source_surface(cairo.get(), other._surface.get(), other._area.x - _area.x, other._area.y - _area.y);
    cairo_paint(cairo.get());
}

void Canvas::layAtop(const Canvas& other, const Matrix& toOther) {
    // Cairo wants the way from the target to the pattern. Read from the right: this canvas's pixel
    // to the shared plane, through toOther, then to the other's own pixels.
    const Matrix m =
        Matrix::translation({-other._area.x, -other._area.y}) * toOther * Matrix::translation({_area.x, _area.y});
    const cairo_matrix_t toPattern{m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Threads share `other`, and Cairo's surfaces are not made for that, so each wraps the pixels anew.
    const Owned<cairo_surface_t, cairo_surface_destroy> view(
        cairo_image_surface_create_for_data(cairo_image_surface_get_data(other._surface.get()), CAIRO_FORMAT_ARGB32,
                                            other._width, other._height, other._width * 4));
    const Owned<cairo_pattern_t, cairo_pattern_destroy> pattern(cairo_pattern_create_for_surface(view.get()));
    cairo_pattern_set_matrix(pattern.get(), &toPattern);
    // Past its edge the other canvas repeats its last pixels, so the border does not blend into
    // transparency.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
    const auto cairo = context();
    // Paints only where this canvas already has paint and keeps its alpha, so the light does not
    // fill the empty parts around a sprite.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source(cairo.get(), pattern.get());
    cairo_paint(cairo.get());
}

// Three box blurs come close to a Gaussian one.
void Canvas::blur(double deviation) {
    // The deviation can serve as the radius: three passes of radius r have a deviation of the root
    // of r * (r + 1), about 3.46 for 3.
    const int radius = std::max(static_cast<int>(deviation), 1);
    const auto all = pixels();
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t row = 0; row < all.size(); row += _width) {
            blurLine(&all[row], _width, 1, radius);
        }
        for (int column = 0; column < _width; ++column) {
            // A column is a line whose pixels lie one row's width apart.
            blurLine(&all[column], _height, _width, radius);
        }
    }
    // Cairo has to be told that the pixels were changed without it.
    cairo_surface_mark_dirty(_surface.get());
}

Rect Canvas::bounds(unsigned leastAlpha) const {
    const auto shows = [leastAlpha](std::uint32_t pixel) { return alphaOf(pixel) >= leastAlpha; };
    Rect box;
    for (int y = 0; y < _height; ++y) {
        const auto row = pixels().subspan(static_cast<std::size_t>(y) * _width, _width);
        const auto left = std::ranges::find_if(row, shows) - row.begin();
        // In a row of 8 with pixels 3 to 5 showing, left is 3 and right is 6. If none shows, left
        // is 8 and right is 0, and this relies on united() to pass over a box of negative width.
        const auto right = row.rend() - std::find_if(row.rbegin(), row.rend(), shows);
        box = box.united({_area.x + static_cast<double>(left), _area.y + y, static_cast<double>(right - left), 1});
    }
    return box.empty() ? Rect() : box;
}

Picture Canvas::describe() const {
    const auto all = pixels();
    Picture picture{.width = _width,
                    .height = _height,
                    .opaque = std::ranges::all_of(all, [](std::uint32_t pixel) { return alphaOf(pixel) == 0xff; }),
                    .solid = Matrix::translation({-_area.x, -_area.y}) * bounds(solidAlpha)};
    // An opaque picture is solid throughout, so it needs no cells.
    if (!picture.opaque && !picture.solid.empty()) {
        picture.cells.resize(static_cast<std::size_t>(picture.columns()) * picture.rows());
        for (int at = 0; const std::uint32_t pixel : all) {
            if (alphaOf(pixel) >= solidAlpha) {
                // One solid pixel is enough to mark its whole cell. The cells run row by row.
                picture.cells[at / _width / Picture::cellSize * picture.columns() + at % _width / Picture::cellSize] = true;
            }
            ++at;
        }
    }
    return picture;
}

std::string Canvas::toWebp(Recipe::Kind kind) const {
    std::vector<std::uint32_t> straight(pixels().size());
    std::ranges::transform(pixels(), straight.begin(), straightened);

    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_PICTURE, kind == Recipe::Kind::backdrop ? backdropQuality : spriteQuality);
    // The reduction is tried on lettering alone, and changes `straight` only when it succeeds.
    // Lettering in several inks is packed with loss, like a sprite.
    config.lossless = kind == Recipe::Kind::lettering && reduceToOneInk(straight) ? 1 : 0;
    config.quality = config.lossless != 0 ? losslessEffort : config.quality;
    // The slowest and most thorough of libwebp's methods.
    config.method = 6;
    config.alpha_quality = alphaQuality;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    WebPPicture picture;
    WebPPictureInit(&picture);
    const Owned<WebPMemoryWriter, WebPMemoryWriterClear> writerMemory(&writer);
    // This frees only what libwebp allocated itself; the pixels lent to it below still belong to
    // `straight`, which must outlive the encoding.
    const Owned<WebPPicture, WebPPictureFree> pictureMemory(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = _width;
    picture.height = _height;
    picture.argb = straight.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    if (WebPEncode(&config, &picture) == 0) {
        throw std::runtime_error("a picture could not be encoded");
    }
    // The bytes are copied into the string before writerMemory releases them.
    return {reinterpret_cast<const char*>(writer.mem), writer.size};
}

} // namespace latchkey::pack
