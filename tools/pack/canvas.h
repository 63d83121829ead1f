// A surface of premultiplied pixels, and what the baker does with one.
#pragma once

#include "platform/owned.h"
#include "tools/pack/baker.h"

#include <cairo.h>

#include <span>

namespace latchkey::pack {

// The box of a stroke's shapes, by their geometry.
Rect shapeBounds(const Stroke& stroke);
// The whole pixels that a rectangle touches.
Rect wholePixels(const Rect& rect);

class Canvas {
public:
    // It shows `area`, in whole pixels, of an endless plane.
    explicit Canvas(const Rect& area);

    const Rect& area() const { return _area; }

    void rasterise(const Stroke& stroke, const Matrix& toPixels);
    void fillBlack();
    void lay(const Canvas& other);
    // Tints what is there and leaves the rest clear.
    void layAtop(const Canvas& other, const Matrix& toOther);
    void blur(double deviation);

    // The box, on the plane, of the pixels that are at least this opaque.
    Rect bounds(unsigned leastAlpha) const;
    Picture describe() const;
    std::string toWebp(Recipe::Kind kind) const;

private:
    Owned<cairo_t, cairo_destroy> context() const;
    std::span<std::uint32_t> pixels() const;

    Rect _area;
    int _width;
    int _height;
    Owned<cairo_surface_t, cairo_surface_destroy> _surface;
};

} // namespace latchkey::pack
