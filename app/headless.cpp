/*
 * Runs a stage with this object as its speaker and device, so sounds and links end up as log lines
 * and the music volume as a plain value. For input, at() searches the stage for a point where a
 * press lands on a given clip. Pictures are drawn from the display list on request.
 */
#include "app/headless.h"

#include "platform/sdl/painter.h"

namespace latchkey {
namespace {

// Climbs the parents until it meets the ancestor or runs out. A clip counts as lying in itself,
// and an empty clip lies in nothing.
bool liesIn(Clip clip, const Clip& ancestor) {
    while (clip && clip != ancestor) {
        clip = clip.parent();
    }
    return static_cast<bool>(clip);
}

// Whole points of a grid over the box, nearest to its middle first.
std::vector<Point> gridOver(const Rect& box, int steps) {
    // At least one point apart, so that rounding cannot give the same point twice in a small box.
    const Point step{std::max(box.width / steps, 1.0), std::max(box.height / steps, 1.0)};
    std::vector<Point> points;
    // The division drops the fraction: 9 steps run from -4 to 4, and 1 step gives the middle
    // alone.
    for (int row = -steps / 2; row <= steps / 2; ++row) {
        for (int column = -steps / 2; column <= steps / 2; ++column) {
            const Point point{std::round(box.centre().x + column * step.x), std::round(box.centre().y + row * step.y)};
            if (box.contains(point)) {
                points.push_back(point);
            }
        }
    }
    std::ranges::stable_sort(points, {}, [middle = box.centre()](Point point) {
        const Point off = point - middle;
        return off.x * off.x + off.y * off.y;
    });
    return points;
}

} // namespace

Headless::Headless(const Options& options)
    : _journal([this](const std::string& entry) { _log.push_back(entry); }), _portal(_journal),
      _stage({*this, *this, _portal, options.packages, options.saves},
             options.catalogue ? options.catalogue : catalogue(options.games, options.advertising, _journal)) {
    if (!_stage.start(options.root)) {
        throw std::runtime_error("the app cannot start");
    }
}

Headless::~Headless() = default;

std::optional<Point> Headless::at(const Clip& clip) const {
    const Rect box = clip.bounds().intersected(stageRect);
    std::optional<Point> inside;
    // From coarse to fine, so that most searches can end early. A point that reaches something
    // inside the clip is kept, but returned only when no grid finds the clip itself.
    for (const int steps : {1, 9, 81}) {
        for (const Point point : gridOver(box, steps)) {
            const Clip target = _stage.targetAt(point);
            if (target == clip) {
                return point;
            }
            if (!inside && liesIn(target, clip)) {
                inside = point;
            }
        }
    }
    return inside;
}

void Headless::shot(const std::filesystem::path& file, double scale) {
    // Made at the first picture, so a run without pictures needs no painter.
    if (!_painter) {
        _painter = std::make_unique<Painter>(_stage.services().packageFolder);
    }
    _painter->picture(displayList(_stage.root()), scale).writePng(file);
}

void Headless::playEffect(const Sound& sound, double) {
    _log.push_back("sound " + sound.name);
}

void Headless::playMusic(const Sound& sound, double volume) {
    _log.push_back("sound " + sound.name);
    _musicVolume = volume;
}

void Headless::setMusicVolume(double volume) {
    // Without music the volume stays empty, which is how musicVolume() tells silence from music at
    // volume 0.
    if (_musicVolume) {
        _musicVolume = volume;
    }
}

} // namespace latchkey
