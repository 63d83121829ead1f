/*
 * Ties a package's clips, store and program to the services of the stage. The constructor reads
 * the package and builds the root clip without running scripts; run takes the program and starts
 * them. Sounds and links are checked here, and a bad one is reported to the stage instead of being
 * passed on.
 */
#include "platform/movie.h"

#include "platform/node.h"
#include "platform/stage.h"

namespace latchkey {

// The order of the members matters: the package is found by _name, and the root is built from the
// timelines in _package.
Movie::Movie(Stage& stage, std::string name)
    : _stage(stage), _name(std::move(name)), _package(stage.packageFile(_name)),
      _root(Node::create(*this, timelines().symbols[timelines().root])) {}

Movie::~Movie() {
    // Clears scripts and handlers throughout the tree while _program still exists, as members are
    // destroyed after this body.
    _root->remove();
}

void Movie::run(std::unique_ptr<Program> program) {
    _program = std::move(program);
    _root->runFirstScripts();
}

// One package at a time makes sound, so its sounds are all the sounds.
void Movie::end() {
    _root->remove();
    _stage.schedule().cancel({.movie = this});
    stopAllSounds();
}

Store& Movie::openStore(std::string_view name) {
    // A second call replaces the store, so references from the first become invalid.
    _store = std::make_unique<Store>(_stage.services().saveFolder / (_name + "-" + std::string(name) + ".sqlite"));
    return *_store;
}

std::optional<Sound> Movie::sound(std::string_view name) const {
    if (Bytes ogg = _package.entry(Package::soundEntry(name))) {
        return Sound{std::string(name), std::move(ogg)};
    }
    _stage.reportFault(_name + " has no sound \"" + std::string(name) + "\"");
    return std::nullopt;
}

void Movie::playEffect(std::string_view name, double volume) const {
    if (const auto effect = sound(name)) {
        _stage.services().speaker.playEffect(*effect, volume);
    }
}

void Movie::playMusic(std::string_view name, double volume) const {
    if (const auto music = sound(name)) {
        _stage.services().speaker.playMusic(*music, volume);
    }
}

void Movie::setMusicVolume(double volume) const {
    _stage.services().speaker.setMusicVolume(volume);
}

void Movie::stopAllSounds() const {
    _stage.services().speaker.stopAll();
}

void Movie::openLink(const std::string& url, const std::vector<QueryVariable>& query) const {
    // Checking the bare address is enough, because withQuery percent-encodes spaces and control
    // characters in what it adds.
    if (isWebAddress(url)) {
        _stage.services().device.openInBrowser(withQuery(url, query));
    } else {
        _stage.reportFault("not a web address: " + url);
    }
}

void Movie::setKeepAwake(bool awake) const {
    _stage.services().device.setKeepAwake(awake);
}

Portal& Movie::portal() const {
    return _stage.services().portal;
}

} // namespace latchkey
