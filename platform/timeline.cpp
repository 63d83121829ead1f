/*
 * Turns timelines into JSON and back, and answers what a layer shows on a given frame and where a
 * picture is solid. Reading goes from pictures to symbols to the root and library, because each
 * step checks its indexes against the tables already filled. Bad numbers, dangling indexes and
 * oversized trees end in an exception, so the lookups at the top can index without checks of their
 * own. The writers and readers must agree on key names, defaults and array order.
 */
#include "platform/timeline.h"

#include <nlohmann/json.hpp>

namespace latchkey {

bool Picture::solidAt(Point pixel) const {
    if (!solid.contains(pixel)) {
        return false;
    }
    // Cells are counted row by row. In a picture 20 wide there are 4 columns, so pixel (13, 7)
    // lies in row 1, column 2, and gives cell 6.
    const int cell = static_cast<int>(pixel.y) / cellSize * columns() + static_cast<int>(pixel.x) / cellSize;
    return cells.empty() || cells[cell];
}

bool Layer::isOn(int frame) const {
    // Both ends of a range count, so 3 to 5 covers three frames.
    return frames.empty() ||
           std::ranges::any_of(frames, [frame](FrameRange range) { return frame >= range.first && frame <= range.last; });
}

const Pose& Layer::pose(int frame) const {
    // With firstPosed 5 and three poses, frame 3 gives index 0, frame 6 gives 1 and frame 20 gives
    // 2. There must be at least one pose, or the clamp would have its bounds the wrong way round;
    // readLayer requires it.
    return poses[std::clamp(frame - firstPosed, 0, static_cast<int>(poses.size()) - 1)];
}

namespace {

using Json = nlohmann::json;

constexpr int formatVersion = 1;
// The limits from here to maxNesting bound what a document may ask for; a value past one is
// refused, not clamped.
constexpr int maxFrames = 10000;
constexpr int maxPictureSide = 4096;
constexpr double maxCoordinate = 100000;
constexpr double maxFontSize = 200;
constexpr long maxClipsInSymbol = 50000;
constexpr int maxNesting = 32;
constexpr std::string_view hexDigits = "0123456789abcdef";

// The name completes the sentence, as in "its timelines hold a bad tree".
void require(bool sound, const char* what) {
    if (!sound) {
        throw std::runtime_error(std::string("its timelines hold a bad ") + what);
    }
}

double number(const Json& json, double least = -maxCoordinate, double most = maxCoordinate) {
    const auto value = json.get<double>();
    require(value >= least && value <= most, "number");
    return value;
}

int integer(const Json& json, long least, long most) {
    // The range is checked before the fraction is cut off, so 2.7 becomes 2 where 3 is allowed but
    // fails where 2 is the most.
    return static_cast<int>(number(json, static_cast<double>(least), static_cast<double>(most)));
}

// Five decimals are finer than a pixel at any scale, and whole numbers are written without a fraction.
Json brief(double value) {
    // For example, 0.1234567 becomes 0.12346, and 3.0000001 becomes a plain 3.
    const double rounded = std::round(value * 1e5) / 1e5;
    return rounded == std::floor(rounded) ? Json(static_cast<long>(rounded)) : Json(rounded);
}

Json write(const Rect& r) {
    return {brief(r.x), brief(r.y), brief(r.width), brief(r.height)};
}

Rect readRect(const Json& json) {
    return {number(json.at(0)), number(json.at(1)), number(json.at(2), 0), number(json.at(3), 0)};
}

Json write(const Picture& picture) {
    // Four cells share one hex digit, the first in the lowest bit. Cells 1, 0, 1, 1, 1 need two
    // digits: 1 + 4 + 8 makes d, and the last cell makes 1, so the text is "d1".
    std::string cells((picture.cells.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < picture.cells.size(); ++i) {
        cells[i / 4] = static_cast<char>(cells[i / 4] | (picture.cells[i] ? 1 << (i % 4) : 0));
    }
    std::ranges::transform(cells, cells.begin(), [](char nibble) { return hexDigits[nibble]; });
    return {{"file", picture.file},
            {"size", {picture.width, picture.height}},
            {"opaque", picture.opaque},
            {"solid", write(picture.solid)},
            {"cells", cells}};
}

Picture readPicture(const Json& json) {
    Picture picture{.file = json.at("file"),
                    .width = integer(json.at("size").at(0), 1, maxPictureSide),
                    .height = integer(json.at("size").at(1), 1, maxPictureSide),
                    .opaque = json.at("opaque"),
                    .solid = readRect(json.at("solid"))};
    for (const char digit : json.at("cells").get_ref<const std::string&>()) {
        const std::size_t nibble = hexDigits.find(digit);
        for (int bit = 0; bit < 4; ++bit) {
            picture.cells.push_back((nibble >> bit & 1) != 0);
        }
    }
    const Rect& solid = picture.solid;
    require(solid.x >= 0 && solid.y >= 0 && solid.right() <= picture.width && solid.bottom() <= picture.height, "outline");
    // More cells than needed are accepted, since the last digit may carry up to three padding
    // bits. solidAt relies on there being no fewer.
    require(picture.cells.empty() || std::ssize(picture.cells) >= long{picture.columns()} * picture.rows(), "outline");
    return picture;
}

// The kind of content is told by which key is present: "picture", "symbol" or else "area".
// Optional parts are left out when they hold nothing, and readLayer then keeps the default.
Json write(const Layer& layer) {
    Json json;
    if (const auto* art = std::get_if<Layer::Art>(&layer.content)) {
        json = {{"picture", art->picture}, {"taps", art->takesTaps}};
    } else if (const auto* child = std::get_if<Layer::Child>(&layer.content)) {
        json = {{"symbol", child->symbol}, {"name", child->name}, {"inert", child->inert}};
    } else {
        json = {{"area", write(std::get<Layer::HitArea>(layer.content).rect)}};
    }
    for (const FrameRange range : layer.frames) {
        json["on"].push_back({range.first, range.last});
    }
    for (const auto& [m, alpha] : layer.poses) {
        json["poses"].push_back({brief(m.a), brief(m.b), brief(m.c), brief(m.d), brief(m.tx), brief(m.ty), brief(alpha)});
    }
    // A single pose holds on every frame, so where it starts makes no difference.
    if (layer.poses.size() > 1) {
        json["from"] = layer.firstPosed;
    }
    if (layer.window) {
        json["window"] = write(*layer.window);
    }
    return json;
}

// The timelines passed in are still being filled and hold only the symbols before this one. While
// symbol 3 is read, a child may be 0 to 2, which rules out cycles. With an empty table the upper
// bound is -1, so no index passes.
Layer readLayer(const Json& json, const Timelines& earlier) {
    // The default pose is removed here; otherwise it would stay in front of the ones read below.
    Layer layer{.content = Layer::HitArea{}, .poses = {}};
    if (json.contains("picture")) {
        layer.content = Layer::Art{integer(json["picture"], 0, std::ssize(earlier.pictures) - 1), json.at("taps")};
    } else if (json.contains("symbol")) {
        const int symbol = integer(json["symbol"], 0, std::ssize(earlier.symbols) - 1);
        layer.content = Layer::Child{symbol, json.at("name"), json.at("inert")};
    } else {
        layer.content = Layer::HitArea{readRect(json.at("area"))};
    }
    // The JSON is const, where [] requires the key to exist, so optional keys are tested first.
    if (json.contains("on")) {
        for (const Json& range : json["on"]) {
            layer.frames.push_back({integer(range.at(0), 1, maxFrames), integer(range.at(1), 1, maxFrames)});
        }
    }
    for (const Json& pose : json.at("poses")) {
        const auto at = [&pose](int i) { return number(pose.at(i)); };
        layer.poses.push_back({{at(0), at(1), at(2), at(3), at(4), at(5)}, number(pose.at(6), 0, 1)});
    }
    require(!layer.poses.empty(), "layer");
    if (json.contains("from")) {
        layer.firstPosed = integer(json["from"], 1, maxFrames);
    }
    if (json.contains("window")) {
        layer.window = readRect(json["window"]);
    }
    return layer;
}

Json write(const Symbol& symbol) {
    Json json{{"frames", symbol.frames}, {"labels", Json::array()}, {"layers", Json::array()}};
    if (!symbol.className.empty()) {
        json["class"] = symbol.className;
    }
    if (symbol.plays) {
        json["plays"] = true;
    }
    for (const Label& label : symbol.labels) {
        json["labels"].push_back({label.name, label.frame});
    }
    for (const Layer& layer : symbol.layers) {
        json["layers"].push_back(write(layer));
    }
    if (const auto& field = symbol.field) {
        json["field"] = {field->width, field->height, field->fontSize, field->colour, field->align};
    }
    return json;
}

Symbol readSymbol(const Json& json, const Timelines& earlier) {
    Symbol symbol{.className = json.value("class", ""),
                  .frames = integer(json.at("frames"), 1, maxFrames),
                  .plays = json.value("plays", false)};
    for (const Json& label : json.at("labels")) {
        // A label must lie within the symbol's own frames, so the frame count is read before the
        // labels.
        symbol.labels.push_back({label.at(0), integer(label.at(1), 1, symbol.frames)});
    }
    for (const Json& layer : json.at("layers")) {
        symbol.layers.push_back(readLayer(layer, earlier));
    }
    if (json.contains("field")) {
        const Json& field = json["field"];
        symbol.field = TextField{number(field.at(0), 1), number(field.at(1), 1), number(field.at(2), 1, maxFontSize),
                                 static_cast<std::uint32_t>(integer(field.at(3), 0, 0xffffff)),
                                 static_cast<TextField::Align>(integer(field.at(4), 0, 2))};
    }
    return symbol;
}

// A few lines of nested symbols could otherwise ask for more clips than there is memory.
void requireBoundedTrees(const std::vector<Symbol>& symbols) {
    std::vector<long> clips;
    std::vector<int> depths;
    for (const Symbol& symbol : symbols) {
        long count = 1;
        int depth = 1;
        for (const Layer& layer : symbol.layers) {
            if (const auto* child = std::get_if<Layer::Child>(&layer.content)) {
                count += clips[child->symbol];
                depth = std::max(depth, depths[child->symbol] + 1);
            }
        }
        require(count <= maxClipsInSymbol && depth <= maxNesting, "tree");
        clips.push_back(count);
        depths.push_back(depth);
    }
}

} // namespace

std::string toJson(const Symbol& symbol) {
    return write(symbol).dump();
}

std::string toJson(const Timelines& timelines) {
    Json json{
        {"format", formatVersion}, {"root", timelines.root}, {"library", timelines.library}, {"pictures", Json::array()}};
    for (const Picture& picture : timelines.pictures) {
        json["pictures"].push_back(write(picture));
    }
    for (const Symbol& symbol : timelines.symbols) {
        json["symbols"].push_back(write(symbol));
    }
    return json.dump();
}

Timelines timelinesFromJson(std::string_view text) {
    const Json json = Json::parse(text);
    // Checked before anything else is read, so a file in another format fails with this message
    // and not on some missing key.
    require(json.at("format") == formatVersion, "format version");
    Timelines timelines;
    for (const Json& picture : json.at("pictures")) {
        timelines.pictures.push_back(readPicture(picture));
    }
    for (const Json& symbol : json.at("symbols")) {
        timelines.symbols.push_back(readSymbol(symbol, timelines));
    }
    // Must follow the loop above, since the counts index children directly and depend on readLayer
    // having checked them.
    requireBoundedTrees(timelines.symbols);
    const long lastSymbol = std::ssize(timelines.symbols) - 1;
    timelines.root = integer(json.at("root"), 0, lastSymbol);
    for (const auto& [name, symbol] : json.at("library").items()) {
        timelines.library[name] = integer(symbol, 0, lastSymbol);
    }
    return timelines;
}

} // namespace latchkey
