// latchkey-look PACKAGE OUT.png [--boxes] SCENE[@FRAME]...: shows a game's art as drawn, without its rules.
// A SCENE may end in *, and "items" shows every item. FRAME is a number, a label, "last", or "hint" on a board.

#include "app/headless.h"
#include "platform/node.h"
#include "platform/sdl/painter.h"

#include <iostream>

namespace latchkey {
namespace {

// For clips whose name starts with "zoom"; the other outlined clips get the colour below.
constexpr std::uint32_t hotspotColour = 0xff00ff60;
constexpr std::uint32_t clipColour = 0xffff40ff;

// One app and one _gameMc serve all requests, so picture() has to set up again whatever an earlier
// picture may have changed.
class Looker {
public:
    explicit Looker(const std::string& package)
        : _app({.catalogue = [](Movie&) { return std::make_unique<Program>(); }, .root = package}),
          _painter(packageFolder()), _gameMc(_app.stage().root().child("gamecontainer").child("gameMc")) {}

    // Each request with the scenes that it matches in the place of its pattern.
    std::vector<std::string> expand(const std::string& request) const {
        // Without a star the request is passed on as it stands, whether or not such a label
        // exists.
        const std::size_t star = request.find('*');
        if (star == std::string::npos) {
            return {request};
        }
        std::vector<std::string> requests;
        for (const Label& label : _gameMc.node()->symbol().labels) {
            // What precedes the star must begin the label, and what follows it is appended: with
            // labels room1 and room2, "room*@last" gives "room1@last" and "room2@last". A pattern
            // that matches nothing adds no picture.
            if (label.name.starts_with(request.substr(0, star))) {
                requests.push_back(label.name + request.substr(star + 1));
            }
        }
        return requests;
    }

    Image picture(const std::string& request, double scale, bool boxes) {
        const std::size_t at = request.find('@');
        // Each request goes by way of "start" instead of straight from the scene drawn before it.
        _gameMc.gotoAndStop("start");
        // Without an @, `at` is npos and substr() gives the whole request.
        _gameMc.gotoAndStop(request == "items" ? "game" : request.substr(0, at));
        if (request == "items") {
            return _painter.picture(items(), scale);
        }
        _gameMc.find("mcGamePlayUiContainer").attach("fGamePlayUI", {318.25, 136});
        for (const char* panel : {"_tween1", "mcSkip", "Fbmc", "mcLang", "Titlecontinue"}) {
            _gameMc.find(panel).setVisible(false);
        }
        // Each slot goes to the frame of its own number, so that neighbouring slots show different
        // frames.
        for (const Clip& slot : _gameMc.find("mcContent").find("mcContainer").children()) {
            slot.gotoAndStop(slot.number());
        }
        for (const Clip& clip : _gameMc.children()) {
            if (clip.name().starts_with("after")) {
                // Set both ways: "room@last" shows these clips, while "room" and "room@5" hide
                // them.
                clip.setVisible(request.ends_with("@last"));
            }
        }
        // This has to come before the display list is taken, or the picture would still show the
        // old frames.
        if (at != std::string::npos) {
            showFrame(request.substr(at + 1));
        }
        std::vector<Sprite> sprites = displayList(_gameMc);
        // The request is written into the picture, so that the pictures on a sheet can be told
        // apart.
        sprites.push_back(caption(request, {260, 4}));
        Image image = _painter.picture(sprites, scale);
        if (boxes) {
            outlineChildren(image, _gameMc, scale);
        }
        return image;
    }

private:
    static Sprite caption(const std::string& text, Point corner) {
        return {Sprite::Text{text, {.width = 240, .height = 24, .fontSize = 18, .colour = 0xffff80}},
                {Matrix::translation(corner)}};
    }

    void showFrame(const std::string& frame) const {
        for (const Clip& clip : _gameMc.children()) {
            const std::string name = clip.name();
            // For "hint" only the hint button moves; for other frames it is the clips with one of
            // these name patterns.
            if (frame == "hint" ? name == "hint_btn"
                                : name.ends_with("_mc") || name.starts_with("puzz") || name == "loadMc1") {
                // "last" is taken for each clip by itself, since their lengths may differ.
                // Otherwise the frame is tried as a label first, and a result of 0 means that it
                // is read as a number: "7" without such a label goes to frame 7.
                const int number = frame == "last" || frame == "hint" ? clip.totalFrames() : clip.frameOf(frame);
                clip.gotoAndStop(number != 0 ? number : std::atoi(frame.c_str()));
            }
        }
    }

    std::vector<Sprite> items() const {
        constexpr int columns = 10;
        const Clip fly = _gameMc.child("_tween1");
        std::vector<Sprite> sprites;
        fly.setScale(0.75);
        // A single clip is stepped through its frames and moved along the grid, and its sprites
        // are collected at every stop. Item 23 falls in row 2, column 2, so it lies at (200, 234)
        // with its number at (190, 266).
        for (int item = 1; item <= fly.totalFrames(); ++item) {
            const int row = (item - 1) / columns;
            fly.gotoAndStop(item);
            fly.setPosition({40.0 + (item - 1) % columns * 80, 42.0 + row * 96});
            std::ranges::copy(displayList(fly), std::back_inserter(sprites));
            sprites.push_back(caption(std::to_string(item), fly.position() + Point{-10, 32}));
        }
        return sprites;
    }

    static void outlineChildren(Image& image, const Clip& parent, double scale) {
        for (const Clip& clip : parent.children()) {
            // Skipping a clip here also skips everything inside it.
            if (!clip.visible() || clip.name().starts_with("mc")) {
                continue;
            }
            const Rect box = Matrix::scaling(scale, scale) * clip.bounds();
            const std::uint32_t colour = clip.name().starts_with("zoom") ? hotspotColour : clipColour;
            for (int at = 0; std::uint32_t & pixel : image.pixels()) {
                const auto [y, x] = std::div(at++, image.width());
                const Point point{1.0 * x, 1.0 * y};
                // Inside the box but outside the same box shrunk by one leaves a border one pixel
                // wide.
                pixel = box.contains(point) && !box.grown(-1).contains(point) ? colour : pixel;
            }
            // Children come after their parent, so their outlines win where the two overlap.
            outlineChildren(image, clip, scale);
        }
    }

    // Members are initialised in this order, and _gameMc is looked up in _app, so _app has to stay
    // ahead of it.
    Headless _app;
    Painter _painter;
    Clip _gameMc;
};

void look(const std::string& package, const std::string& file, const std::vector<std::string>& arguments) {
    Looker looker(package);
    std::vector<std::string> requests;
    for (const std::string& argument : arguments) {
        std::ranges::copy(looker.expand(argument), std::back_inserter(requests));
    }
    // The flag holds no star and so comes through expand() unchanged. Taken out here, it may stand
    // anywhere among the scenes and is not counted as one.
    const bool boxes = std::erase(requests, "--boxes") > 0;
    const int count = static_cast<int>(requests.size());
    // Seven requests make 3 columns at a scale of 2/3, in (7 + 3 - 1) / 3 = 3 rows. The sheet
    // stays about two stages wide whatever the count.
    const int columns = count <= 1 ? 1 : count <= 6 ? 2 : count <= 12 ? 3 : count <= 24 ? 4 : 5;
    const double scale = 2.0 / columns;
    const int width = static_cast<int>(stageWidth * scale);
    const int height = static_cast<int>(stageHeight * scale);
    // At least one row, so that the sheet has a height even when no scene matched.
    const Image sheet(width * columns, height * std::max((count + columns - 1) / columns, 1));
    for (int index = 0; index < count; ++index) {
        // Small pictures are drawn twice as large and halved, since the painter itself is not made to shrink so far.
        const int enlargement = scale < 1 ? 2 : 1;
        const Image picture = looker.picture(requests[index], scale * enlargement, boxes);
        pixman_transform halving;
        // Pixman's transform leads from the sheet back to the picture, so a factor of 2 halves it,
        // and the bilinear filter then averages blocks of two by two pixels. A factor of 1 changes
        // nothing.
        pixman_transform_init_scale(&halving, pixman_int_to_fixed(enlargement), pixman_int_to_fixed(enlargement));
        pixman_image_set_transform(picture.get(), &halving);
        pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1.
        pixman_image_composite32(PIXMAN_OP_SRC, picture.get(), nullptr, sheet.get(), 0, 0, 0, 0, index % columns * width,
                                 index / columns * height, width, height);
    }
    sheet.writePng(file);
}

} // namespace
} // namespace latchkey

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: latchkey-look PACKAGE OUT.png [--boxes] SCENE[@FRAME]...\n";
        return 2;
    }
    try {
        latchkey::look(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "latchkey-look: " << error.what() << '\n';
        return 1;
    }
}
