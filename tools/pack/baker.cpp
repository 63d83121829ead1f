/*
 * Works out which pixels a recipe needs, draws them unless a cache file already holds them, and
 * returns the picture with the matrix from its pixels back to the strokes. bake() spreads the
 * recipes over threads that run bakeOne(), which measures the strokes, drops those out of view and
 * hashes the rest into a file name. On a miss it paints, blurs and lights a canvas, then crops and
 * encodes it. The threads share measurements and light canvases under one mutex. Drawn and cached
 * pictures both pass through fromEntry(), so they come out alike.
 */
#include "tools/pack/baker.h"

#include "tools/pack/canvas.h"
#include "tools/pack/values.h"

#include <atomic>
#include <sstream>

namespace latchkey::pack {
namespace {

// Raise it when the same recipe should give another picture.
constexpr std::string_view bakerVersion = "4";
// A package holds so many small pictures that their names count.
constexpr std::size_t pictureNameLength = 12;
// In pixels. A larger sprite is shrunk to this, and its matrix with it.
constexpr double longestSide = 3200;
// The longer side of the small drawing by which paintedBounds() measures a filter.
constexpr double probeSide = 96;
// A filter also reads what lies just outside the picture.
constexpr double filterMargin = 48;
// Pixels with less alpha than this do not count when a sprite or lettering is cropped.
constexpr unsigned faintestAlpha = 2;

bool isFiltered(const Stroke& stroke) {
    return stroke.markup.find("<filter") != std::string::npos;
}

// How far a filter spreads is found by drawing the stroke small.
Rect paintedBounds(const Stroke& stroke, const Rect& shapes) {
    if (shapes.empty() || !isFiltered(stroke)) {
        return shapes;
    }
    // A guess at how far a filter may spread: shapes of 100 by 40 grow by 74 on each side to 248
    // by 188, and are then drawn at a scale of 96 / 248, about 0.39.
    const Rect region = shapes.grown(std::max(shapes.width, shapes.height) * 0.7 + 4);
    const double scale = probeSide / std::max(region.width, region.height);
    const Matrix toPixels = Matrix::scaling(scale, scale);
    Canvas probe(wholePixels(toPixels * region));
    probe.rasterise(stroke, toPixels);
    const Rect painted = probe.bounds(1);
    // One pixel of the probe covers several units, so 1.5 of them are added against its
    // coarseness. The shapes are always included, and stand alone if the probe stays blank.
    return painted.empty() ? shapes : shapes.united(toPixels.inverse() * painted.grown(1.5));
}

std::string keyOf(const std::vector<Placed>& strokes) {
    std::string key;
    for (const Placed& placed : strokes) {
        key += placed.stroke->key + toSvg(placed.matrix);
    }
    return key;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << ' ';
}

std::istream& operator>>(std::istream& in, Rect& r) {
    return in >> r.x >> r.y >> r.width >> r.height;
}

// A cache entry: a line that describes the picture and where it lies among the recipe's pixels, then the WebP file.
std::string toEntry(const Canvas& canvas, Recipe::Kind kind) {
    const Picture picture = canvas.describe();
    std::ostringstream entry;
    // The colon keeps the last word from being empty when there are no cells; fromEntry() cuts it
    // off again.
    entry << canvas.area() << picture.solid << picture.opaque << " :";
    for (const bool cell : picture.cells) {
        entry << cell;
    }
    entry << '\n' << canvas.toWebp(kind);
    return entry.str();
}

Baked fromEntry(const std::string& entry, const Matrix& toPixels) {
    // An empty entry records that the recipe shows nothing.
    if (entry.empty()) {
        return {};
    }
    // Only the first line break separates; the WebP bytes may hold others.
    Baked baked{.webp = entry.substr(entry.find('\n') + 1)};
    std::istringstream line(entry.substr(0, entry.find('\n')));
    Rect area;
    std::string cells;
    line >> area >> baked.picture.solid >> baked.picture.opaque >> cells;
    for (const char cell : cells.substr(1)) {
        baked.picture.cells.push_back(cell == '1');
    }
    // The name comes from the bytes, so recipes that give the same file share one name.
    baked.picture.file = fingerprint(baked.webp).substr(0, pictureNameLength) + ".webp";
    baked.picture.width = static_cast<int>(area.width);
    baked.picture.height = static_cast<int>(area.height);
    // Adds the crop's corner first and then undoes toPixels: at a scale of 2 with the area at x =
    // 10, pixel 0 leads to x = 5.
    baked.fromPixels = toPixels.inverse() * Matrix::translation({area.x, area.y});
    return baked;
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Each thread takes the next free index, so a slow job holds up only its own thread. The
    // counter must be declared before the workers: if get() rethrows a job's exception, their
    // futures are destroyed first and wait for threads that still use it.
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                job(index);
            }
        });
    }
    for (auto& worker : workers) {
        worker.get();
    }
}

} // namespace

// The key must read the member, as the parameter has been moved from by then. `place` is not part
// of it, so equal markup from two places shares one measurement.
Stroke::Stroke(std::string markup, std::string place)
    : markup(std::move(markup)), place(std::move(place)), key(fingerprint(this->markup)) {}

Baker::Baker(fs::path cache, const std::string& name)
    : _cache(std::move(cache)), _extentsFile(_cache / (name + ".extents")) {
    fs::create_directories(_cache);
    // A missing file counts as an empty one, and everything is measured anew.
    std::istringstream lines(readFile(_extentsFile).value_or(""));
    std::string key;
    for (Extent extent; lines >> key >> extent.shapes >> extent.paint;) {
        _knownExtents[key] = extent;
    }
}

void Baker::saveExtents() const {
    std::ostringstream lines;
    // With 17 digits a double survives the way to text and back unchanged.
    lines.precision(17);
    // Only what was asked for in this run is written, so measurements of strokes no longer used
    // drop out of the file.
    for (const auto& [key, extent] : _extents) {
        lines << key << ' ' << extent.shapes << extent.paint << '\n';
    }
    writeFile(_extentsFile, lines.str());
}

Baker::Extent Baker::measure(const Stroke& stroke) {
    std::unique_lock lock(_mutex);
    if (!_knownExtents.contains(stroke.key)) {
        // Drawing happens without the lock, so other threads can go on. Two may measure the same
        // stroke at once, which costs time but stores the same result twice.
        lock.unlock();
        const Rect shapes = shapeBounds(stroke);
        const Extent extent{shapes, paintedBounds(stroke, shapes)};
        lock.lock();
        _knownExtents[stroke.key] = extent;
    }
    return _extents[stroke.key] = _knownExtents[stroke.key];
}

std::vector<Baked> Baker::bake(const std::vector<Recipe>& recipes) {
    std::vector<Baked> baked(recipes.size());
    // The vector has its full size beforehand and each job writes only its own place, so this
    // needs no lock and keeps the order of the recipes.
    inParallel(recipes.size(), [&](std::size_t index) { baked[index] = bakeOne(recipes[index]); });
    // Reads _extents without the lock, so it must wait until inParallel() has joined its threads.
    saveExtents();
    return baked;
}

Rect Baker::reachOf(const Strokes& strokes, const Matrix& toPixels) {
    Rect reach;
    for (const auto& stroke : strokes) {
        reach = reach.united(toPixels * measure(*stroke).paint);
    }
    return reach;
}

Baked Baker::bakeOne(const Recipe& recipe) {
    const bool isBackdrop = recipe.kind == Recipe::Kind::backdrop;
    // As far as Canvas::blur() spreads: a blur of 1.5 is a radius of 3 pixels, which three passes
    // carry 9 pixels.
    const double blurReach = std::ceil(3 * recipe.blur * pixelsPerUnit);
    Matrix toPixels = recipe.toPixels;
    Rect wanted{0, 0, stageWidth * pixelsPerUnit, stageHeight * pixelsPerUnit};
    Rect area = Matrix::scaling(pixelsPerUnit, pixelsPerUnit) * recipe.seen;
    if (recipe.patched) {
        wanted = wholePixels(reachOf(*recipe.patched, toPixels).grown(blurReach)).intersected(area);
        // Blurring reads the neighbours, so they are drawn too; for a backdrop the crop to
        // `wanted` removes them again.
        area = wanted.grown(blurReach).intersected(area);
    } else if (!isBackdrop) {
        const Rect painted = reachOf(recipe.strokes, toPixels);
        // Only ever shrinks: a sprite 6400 pixels wide gets 0.5, a small one 1.
        const double fit = painted.empty() ? 1 : std::min(longestSide / std::max(painted.width, painted.height), 1.0);
        toPixels = Matrix::scaling(fit, fit) * toPixels;
        wanted = wholePixels(Matrix::scaling(fit, fit) * painted);
        area = wanted;
    }
    if (wanted.empty()) {
        return {};
    }

    std::vector<Placed> soft;
    std::vector<Placed> sharp;
    for (std::size_t index = 0; const auto& stroke : recipe.strokes) {
        // The index is raised first, even for strokes then left out, because softStrokes counts
        // all strokes and not just the visible ones.
        auto& layer = index++ < recipe.softStrokes && recipe.blur > 0 ? soft : sharp;
        // A stroke out of view is kept out of the key as well, so changing it leaves this
        // picture's cache entry valid.
        if ((toPixels * measure(*stroke).paint).meets(area)) {
            layer.push_back({stroke, toPixels});
        }
    }
    const Matrix pixelsToStage = recipe.toStage * toPixels.inverse();
    const std::string lightKey = recipe.light && pixelsToStage.invertible() ? keyOf(*recipe.light) : "";
    std::ostringstream key;
    // Everything that affects the pixels has to go in here, or an outdated picture would be found.
    // The matrix to the stage matters only to the light, so it is added only with one.
    key << bakerVersion << static_cast<int>(recipe.kind) << wanted << area << keyOf(soft) << recipe.blur << keyOf(sharp)
        << lightKey << (lightKey.empty() ? "" : toSvg(pixelsToStage));
    const fs::path file = _cache / fingerprint(key.str());
    if (const auto entry = readFile(file)) {
        return fromEntry(*entry, toPixels);
    }

    Canvas canvas(area);
    if (isBackdrop) {
        canvas.fillBlack();
    }
    for (const Placed& placed : soft) {
        paint(canvas, placed);
    }
    // The blur covers the whole canvas, so it must run before the sharp strokes are painted.
    if (!soft.empty()) {
        canvas.blur(recipe.blur * pixelsPerUnit);
    }
    for (const Placed& placed : sharp) {
        paint(canvas, placed);
    }
    if (!lightKey.empty()) {
        canvas.layAtop(*lightCanvas(*recipe.light, lightKey), pixelsToStage);
    }
    std::string entry;
    // A backdrop keeps its full extent, black where nothing was drawn; other pictures are cut to
    // what shows.
    if (const Rect shown = isBackdrop ? wanted : canvas.bounds(faintestAlpha); !shown.empty()) {
        Canvas cropped(shown);
        if (isBackdrop) {
            cropped.fillBlack();
        }
        cropped.lay(canvas);
        entry = toEntry(cropped, recipe.kind);
    }
    // Written even when empty, so that a recipe that shows nothing is not drawn again next time.
    writeFile(file, entry);
    return fromEntry(entry, toPixels);
}

void Baker::paint(Canvas& canvas, const Placed& placed) {
    const Rect reach = (placed.matrix * measure(*placed.stroke).paint).grown(1);
    // A stroke that misses the canvas leaves an empty area and is skipped.
    const Rect area = wholePixels(reach.intersected(canvas.area().grown(isFiltered(*placed.stroke) ? filterMargin : 0)));
    if (!area.empty()) {
        Canvas scrap(area);
        scrap.rasterise(*placed.stroke, placed.matrix);
        canvas.lay(scrap);
    }
}

// Light is soft, so one pixel to the stage unit is enough.
std::shared_ptr<const Canvas> Baker::lightCanvas(const Light& light, const std::string& key) {
    const auto draw = [this, &light]() -> std::shared_ptr<const Canvas> {
        auto canvas = std::make_shared<Canvas>(stageRect);
        for (const Placed& placed : light) {
            paint(*canvas, placed);
        }
        return canvas;
    };
    std::unique_lock lock(_mutex);
    // Under the lock the drawing is only registered. The first get() runs it and other threads
    // wait for that result; if the key is known, the new future is dropped without running.
    const auto drawn = _lights.try_emplace(key, std::async(std::launch::deferred, draw)).first->second;
    // paint() takes the same mutex through measure(), so drawing before this unlock would
    // deadlock.
    lock.unlock();
    return drawn.get();
}

} // namespace latchkey::pack
