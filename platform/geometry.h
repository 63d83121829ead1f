// Points, boxes and affine transforms in stage units.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace latchkey {

constexpr int stageWidth = 800;
constexpr int stageHeight = 480;

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Negative sizes count as empty too; intersected relies on this for boxes that lie apart.
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so of two boxes side by side only one contains a
    // point on the shared edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool meets(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Boxes that lie apart give a negative size instead of a special value: x 0 to 10 against x 20
    // to 25 gives left 20 and width 10 - 20 = -10, which empty() catches.
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    }

    // An empty box adds nothing, so a union can start from Rect{} without being stretched to the
    // origin.
    Rect united(const Rect& other) const {
        if (empty() || other.empty()) {
            return empty() ? other : *this;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

constexpr Rect stageRect{0, 0, stageWidth, stageHeight};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). In a product the right-hand transform applies first.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // With y pointing down, positive degrees turn clockwise: 90 takes (1, 0) to (0, 1).
    static Matrix rotation(double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box round the mapped rectangle.
    Rect operator*(const Rect& r) const {
        // The position of an empty box is lost: the result lies at the origin.
        if (r.empty()) {
            return {};
        }
        // The centre maps to the centre, and absolute values give the extent whatever the signs. A
        // 10 by 4 box turned by 90 degrees gets width 0 * 10 + 1 * 4 = 4 and height 10.
        const Point middle = *this * r.centre();
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    double determinant() const { return a * d - b * c; }
    // The limit applies to the area factor, so a uniform scale of 0.00001, with determinant 1e-10,
    // already counts as flat.
    bool invertible() const { return std::abs(determinant()) > 1e-9; }
    // A length, so a mirroring sign is lost: scaling(-2, 1) reads as scaleX 2 and degrees 180.
    double scaleX() const { return std::hypot(a, b); }
    double scaleY() const { return std::hypot(c, d); }
    double degrees() const { return std::atan2(b, a) * 180 / std::numbers::pi; }

    // Requires invertible(), since it divides by the determinant.
    Matrix inverse() const {
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

} // namespace latchkey
