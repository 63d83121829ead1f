/*
 * Turns input and passing time into turns. Pointer events go to the clip that is hit and bubble up
 * through its parents, while advanceTo runs timers and frames one by one in order of time. Signals
 * for the whole stage go out through the schedule. The input methods, start and each due moment
 * finish with endTurn, which commits the stores and then destroys packages that have ended, so a
 * movie stays alive for the rest of the turn in which it ends.
 */
#include "platform/stage.h"

#include "platform/diagnostics.h"
#include "platform/node.h"

#include <utility>

namespace latchkey {
namespace {

// The handlers are gathered first, so that one registered meanwhile does not receive this event.
void bubble(Pointer event, const Clip& target) {
    std::vector<std::pair<Clip, PointerHandler>> path;
    for (Clip clip = target; clip; clip = clip.parent()) {
        const Node::Ptr node = clip.node();
        if (const auto found = node->handlers.find(event); found != node->handlers.end()) {
            path.emplace_back(clip, found->second);
        }
    }
    for (const auto& [clip, handler] : path) {
        // An earlier handler may have removed this clip, so it is tested again. The handler is
        // given the clip that was hit, not the one it is registered on.
        if (clip) {
            handler(target);
        }
    }
}

bool isPlaying(const Clip& clip) {
    return clip && clip.node()->playing();
}

} // namespace

Stage::Stage(Services services, Catalogue catalogue) : _services(std::move(services)), _catalogue(std::move(catalogue)) {}

// Oldest first: a package's code ends the packages that it loaded.
Stage::~Stage() {
    // A vector promises no order for destroying its elements, so they are reset by hand.
    for (auto& movie : _movies) {
        movie.reset();
    }
}

bool Stage::start(const std::string& package) {
    const bool loaded = load(package) != nullptr;
    endTurn();
    return loaded;
}

std::filesystem::path Stage::packageFile(const std::string& name) const {
    return _services.packageFolder / (name + std::string(Package::extension));
}

// The movie joins the list after its code has run, so a failure there leaves no entry behind. The
// returned pointer survives growth of the list, which holds owning pointers, but not the endTurn
// that finds the movie ended.
Movie* Stage::load(const std::string& package) {
    try {
        auto movie = std::make_unique<Movie>(*this, package);
        movie->run(_catalogue(*movie));
        Movie* const loaded = _movies.emplace_back(std::move(movie)).get();
        // Raised once the movie is in the list, so that listeners calling front() can already find
        // it.
        _schedule.raise(Signal::packageLoaded);
        return loaded;
    } catch (const std::exception& error) {
        warn("cannot load " + packageFile(package).string() + ": " + error.what());
        return nullptr;
    }
}

void Stage::pointerDown(Point point) {
    movePointer(point);
    _pressed = _hovered;
    bubble(Pointer::press, _pressed);
    endTurn();
}

void Stage::pointerMove(Point point) {
    movePointer(point);
    endTurn();
}

void Stage::pointerUp(Point point) {
    movePointer(point);
    const Clip target = _hovered;
    // A click needs press and release on the same clip. The press is forgotten before handlers
    // run. If both fell on nothing this is true as well, but bubble then has no clip to visit.
    const bool clicked = target == std::exchange(_pressed, {});
    bubble(Pointer::release, target);
    _schedule.raise(Signal::stageRelease);
    if (clicked) {
        bubble(Pointer::click, target);
    }
    endTurn();
}

void Stage::pointerLeave() {
    // Without this, a press could still become a click after the pointer left and came back. The
    // hovered clip gets no out event here; listeners have stageLeave instead.
    _pressed = {};
    _schedule.raise(Signal::stageLeave);
    _hovered = {};
    endTurn();
}

void Stage::activate() {
    _schedule.raise(Signal::activate);
    endTurn();
}

void Stage::deactivate() {
    _schedule.raise(Signal::deactivate);
    endTurn();
}

void Stage::movePointer(Point point) {
    _pointer = point;
    // The dragged clip moves before the hit test, so hovering is judged by its new place.
    followPointer();
    hover(targetAt(point));
}

void Stage::hover(const Clip& target) {
    if (target != _hovered) {
        // _hovered already holds the new target when the out handlers run.
        bubble(Pointer::out, std::exchange(_hovered, target));
        bubble(Pointer::over, target);
    }
}

void Stage::startDrag(const Scope& owner, const Clip& clip, std::optional<Rect> limits) {
    // The grip is the clip's offset from the pointer in its parent's coordinates. A clip at x = 50
    // taken at 60 has a grip of -10, and goes to 90 when the pointer is at 100. A new drag
    // replaces the one under way.
    _drag = Drag{&owner, clip, clip.position() - clip.parent().globalToLocal(_pointer), limits};
}

void Stage::stopDrag(const Scope& owner) {
    if (_drag && _drag->owner == &owner) {
        _drag.reset();
    }
}

void Stage::followPointer() const {
    if (!_drag) {
        return;
    }
    Point position = _drag->clip.parent().globalToLocal(_pointer) + _drag->grip;
    if (const auto& limits = _drag->limits) {
        // std::clamp requires that the left limit is not beyond the right, nor the top beyond the
        // bottom.
        position = {std::clamp(position.x, limits->x, limits->right()), std::clamp(position.y, limits->y, limits->bottom())};
    }
    _drag->clip.setPosition(position);
}

void Stage::advanceTo(Millis time) {
    // The next moment is looked up afresh after each turn, since that turn may have added or
    // cancelled timers. A timer goes before a frame due at the same time.
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        const bool timerFirst = _schedule.nextTimer() == due;
        _schedule.moveTo(*due);
        if (timerFirst) {
            _schedule.runNextTimer();
        } else {
            runFrame();
        }
        endTurn();
    }
    // A host time earlier than the present does not turn the clock back.
    _schedule.moveTo(std::max(time, now()));
    followPointer();
}

std::optional<Millis> Stage::nextDue() const {
    const std::optional<Millis> timer = _schedule.nextTimer();
    return wantsFrames() ? std::min(timer.value_or(Millis::max()), nextFrame()) : timer;
}

bool Stage::wantsFrames() const {
    return std::ranges::any_of(_playing, isPlaying) || _schedule.awaits(Signal::frame);
}

// Frames fall on a fixed grid, however long the timelines have rested.
Millis Stage::nextFrame() const {
    // Rounds up to the next grid frame, at least 1 ms after the last. At 30 frames per second, a
    // last frame at 33 ms gives earliest 34, frame number 2 and a time of 66 ms.
    const auto earliest = std::max(now(), _lastFrame + 1ms).count();
    const auto frame = (earliest * framesPerSecond + 999) / 1000;
    return Millis(frame * 1000 / framesPerSecond);
}

void Stage::keepPlaying(const Node::Ptr& node) {
    // A second entry would advance the same node twice in one frame.
    if (std::ranges::find(_playing, Clip(node)) == _playing.end()) {
        _playing.emplace_back(node);
    }
}

void Stage::runFrame() {
    // Set first, so that nextFrame looks past this frame and advanceTo does not find it again.
    _lastFrame = now();
    std::erase_if(_playing, std::not_fn(isPlaying));
    // Works on a copy, because advancing a node may call keepPlaying and grow the list. A clip
    // added that way waits for the next frame.
    for (const Clip& clip : std::vector(_playing)) {
        if (const Node::Ptr node = clip.node()) {
            node->advanceFrame();
        }
    }
    _schedule.raise(Signal::frame);
}

// An unloaded package is destroyed only here, since its own code may have been running when it was unloaded.
void Stage::endTurn() {
    // Stores are committed before ended movies go, so a package's last writes are kept.
    for (const auto& movie : _movies) {
        if (Store* store = movie->store()) {
            store->commit();
        }
    }
    std::erase_if(_movies, [](const auto& movie) { return movie->ended(); });
}

Clip Stage::root() const {
    return _movies.empty() ? Clip() : _movies.front()->root();
}

Clip Stage::targetAt(Point point) const {
    const Node::Ptr top = root().node();
    Node* hit = top && stageRect.contains(point) ? top->hitTest(point) : nullptr;
    return hit != nullptr ? Clip(hit->shared_from_this()) : Clip();
}

bool Stage::handCursor() const {
    // Hit-tests afresh instead of using _hovered, so a clip that moved under a resting pointer
    // counts.
    for (Clip clip = targetAt(_pointer); clip; clip = clip.parent()) {
        if (clip.node()->buttonMode) {
            return true;
        }
    }
    return false;
}

const Movie* Stage::front() const {
    // A movie that has ended stays in the list until endTurn, so it is passed over here.
    const auto running = std::find_if(_movies.rbegin(), _movies.rend(), [](const auto& movie) { return !movie->ended(); });
    return running == _movies.rend() ? nullptr : running->get();
}

const Store* Stage::store() const {
    return _movies.empty() ? nullptr : _movies.back()->store();
}

void Stage::reportFault(const std::string& message) {
    if (std::ranges::find(_faults, message) == _faults.end()) {
        warn(message);
        _faults.push_back(message);
    }
}

} // namespace latchkey
