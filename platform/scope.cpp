/*
 * Passes each request on to the stage: waiting actions and tweens to its schedule, drags to the
 * stage itself. Entries are tagged with this scope and its movie, so that either can end them. The
 * stage must outlive the scope, whose destructor still calls it.
 */
#include "platform/scope.h"

#include "platform/movie.h"
#include "platform/stage.h"

namespace latchkey {

Scope::Scope(Movie& movie) : _stage(movie.stage()), _movie(movie) {}

Scope::~Scope() {
    cancel();
}

void Scope::after(Millis delay, Action action) {
    _stage.schedule().addTimer({this, &_movie}, delay, 0ms, std::move(action));
}

void Scope::every(Millis interval, Action action) {
    // The first run comes after one interval. An interval of zero would make it a one-shot timer.
    _stage.schedule().addTimer({this, &_movie}, interval, interval, std::move(action));
}

void Scope::everyFrame(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::frame, std::move(action));
}

void Scope::tween(const Clip& clip, Tween tween) {
    _stage.schedule().addTween({this, &_movie}, clip, std::move(tween));
}

void Scope::startDrag(const Clip& clip, std::optional<Rect> limits) {
    _stage.startDrag(*this, clip, limits);
}

void Scope::stopDrag() {
    _stage.stopDrag(*this);
}

Point Scope::pointer() const {
    return _stage.pointer();
}

void Scope::onStageRelease(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::stageRelease, std::move(action));
}

void Scope::onStageLeave(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::stageLeave, std::move(action));
}

void Scope::onActivate(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::activate, std::move(action));
}

void Scope::onDeactivate(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::deactivate, std::move(action));
}

void Scope::onPackageLoaded(Action action) {
    _stage.schedule().addListener({this, &_movie}, Signal::packageLoaded, std::move(action));
}

void Scope::cancel() {
    // The movie stays null, since naming it would end the work of its other scopes too.
    _stage.schedule().cancel({.scope = this});
    stopDrag();
}

} // namespace latchkey
