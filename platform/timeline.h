// What a package says about its clips: written by the packer, read by the display tree.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace latchkey {

constexpr int framesPerSecond = 24;

// A baked picture. All its measures are in its own pixels.
struct Picture {
    static constexpr int cellSize = 6;

    std::string file;
    int width = 0;
    int height = 0;
    bool opaque = false;
    // The box round its nearly opaque pixels, and row by row which cells hold any. No cells: all of the box is solid.
    Rect solid;
    std::vector<bool> cells;

    int columns() const { return (width + cellSize - 1) / cellSize; }
    int rows() const { return (height + cellSize - 1) / cellSize; }
    bool solidAt(Point pixel) const;
};

struct Pose {
    Matrix matrix;
    double alpha = 1;

    friend bool operator==(const Pose&, const Pose&) = default;
};

struct FrameRange {
    int first = 1;
    int last = 1;

    friend bool operator==(FrameRange, FrameRange) = default;
};

// A box in which the code writes one line of text.
struct TextField {
    enum class Align { start, middle, end };

    double width = 0;
    double height = 0;
    double fontSize = 0;
    std::uint32_t colour = 0;
    Align align = Align::start;

    friend bool operator==(const TextField&, const TextField&) = default;
};

// One thing on a timeline.
struct Layer {
    struct Art {
        int picture = 0;
        bool takesTaps = true;
    };
    struct Child {
        int symbol = 0;
        std::string name;
        bool inert = false;
    };
    // Where a clip has any, they stand in for its art in hit tests and for all of it in its bounding box.
    struct HitArea {
        Rect rect;
    };

    std::variant<Art, Child, HitArea> content;
    // Empty: on every frame.
    std::vector<FrameRange> frames;
    // One pose for each frame from `firstPosed`; the first and the last hold before and after.
    std::vector<Pose> poses{Pose{}};
    int firstPosed = 1;
    std::optional<Rect> window;

    bool isOn(int frame) const;
    const Pose& pose(int frame) const;
};

struct Label {
    std::string name;
    int frame = 1;
};

struct Symbol {
    std::string className;
    int frames = 1;
    bool plays = false;
    // In frame order.
    std::vector<Label> labels;
    // Bottom first.
    std::vector<Layer> layers;
    std::optional<TextField> field;
};

// A symbol's children are earlier symbols, so no clip can contain itself.
struct Timelines {
    std::vector<Picture> pictures;
    std::vector<Symbol> symbols;
    int root = 0;
    std::map<std::string, int, std::less<>> library;
};

std::string toJson(const Symbol& symbol);
std::string toJson(const Timelines& timelines);
// Throws unless every number in it is sound, so that nothing later needs to check.
Timelines timelinesFromJson(std::string_view text);

} // namespace latchkey
