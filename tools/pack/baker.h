// Turns recipes into WebP pictures, and keeps them in a cache folder by their content.
//
// A picture is drawn stroke by stroke, each on a canvas no larger than itself: the rasteriser spends a whole canvas on
// every filter and every translucent shape, and a close-up needs only the few strokes of its room that it can see.
#pragma once

#include "platform/timeline.h"
#include "tools/pack/files.h"

#include <future>
#include <mutex>

namespace latchkey::pack {

// A piece of SVG that stands alone.
struct Stroke {
    Stroke(std::string markup, std::string place);

    std::string markup;
    std::string place;
    std::string key;
};

struct Placed {
    std::shared_ptr<const Stroke> stroke;
    Matrix matrix;
};

// What lies over everything in a scene, placed on the stage.
using Light = std::vector<Placed>;

using Strokes = std::vector<std::shared_ptr<const Stroke>>;

struct Recipe {
    // A backdrop is opaque and fills the stage.
    enum class Kind { sprite, lettering, backdrop };

    Kind kind = Kind::sprite;
    Strokes strokes;
    // From the strokes' coordinates.
    Matrix toPixels;
    Matrix toStage;
    std::shared_ptr<const Light> light;
    // The first `softStrokes` are blurred by `blur` stage pixels.
    std::size_t softStrokes = 0;
    double blur = 0;
    // Of a backdrop: the part of the stage where it is ever seen. The rest is left black.
    Rect seen = stageRect;
    // Of a patch for a backdrop: only as much is baked as these strokes reach.
    std::optional<Strokes> patched;
};

struct Baked {
    Picture picture;
    // From its pixels to the strokes' coordinates.
    Matrix fromPixels;
    // Empty if nothing shows.
    std::string webp;
};

constexpr double pixelsPerUnit = 2;

class Canvas;

class Baker {
public:
    // `name` tells this package's measurements from those of others in the cache.
    Baker(fs::path cache, const std::string& name);

    // The box of a stroke's shapes, and that of all that it paints, filters included.
    struct Extent {
        Rect shapes;
        Rect paint;
    };
    Extent measure(const Stroke& stroke);

    // On all cores.
    std::vector<Baked> bake(const std::vector<Recipe>& recipes);

private:
    Rect reachOf(const Strokes& strokes, const Matrix& toPixels);
    Baked bakeOne(const Recipe& recipe);
    void paint(Canvas& canvas, const Placed& placed);
    std::shared_ptr<const Canvas> lightCanvas(const Light& light, const std::string& key);
    void saveExtents() const;

    fs::path _cache;
    fs::path _extentsFile;
    std::mutex _mutex;
    std::map<std::string, Extent> _knownExtents;
    std::map<std::string, Extent> _extents;
    std::map<std::string, std::shared_future<std::shared_ptr<const Canvas>>> _lights;
};

} // namespace latchkey::pack
