/*
 * Plays music and effects at one shared volume, which a draggable knob on the panel sets. init
 * must come first, because it stores the panel and the knob that the other methods work on. While
 * the panel is in use the volume is read back from the knob's place, so the knob's position is the
 * real setting.
 */
#include "engine/sound_panel.h"

#include <utility>

namespace latchkey {
namespace {

// On either track, so the longer one goes beyond full volume.
constexpr double pixelsAtFullVolume = 200;

int frameFor(bool on) {
    return on ? 1 : 2;
}

} // namespace

void soundMc::init(const Clip& panel) {
    std::exchange(_panel, panel).remove();
    _volume = 1;
    _bgsoundon = _effctsound = true;

    panel.child("bgsoundBtn").onClick([this] {
        _bgsoundon = !_bgsoundon;
        Soundinit();
    });
    panel.child("effectsoundBtn").onClick([this] {
        _effctsound = !_effctsound;
        _panel.child("effectsoundBtn").gotoAndStop(frameFor(_effctsound));
    });
    panel.child("_closeBtn").onClick([this] { close(); });

    _knob = panel.child("volumeslider").child("mc");
    // The left edge is taken from the knob before it is moved, and the height of 0 keeps the drag
    // on a horizontal line.
    _bounds = {_knob.position().x, _knob.position().y, _track.length, 0};
    _knob.setPosition({_volume * _track.knobStart, _bounds.y});
    _knob.onPress([this] { dragSlider(); });

    Soundinit();
    close();
}

void soundMc::open(std::string_view language) {
    _panel.setVisible(true);
    for (const char* caption : {"musicMc", "effectMc", "_soundmc1"}) {
        _panel.child(caption).gotoAndStop(language);
    }
    checkSlider();
}

void soundMc::close() {
    // The drag ends with the panel, or a hidden knob would go on following the pointer.
    _drag.cancel();
    _panel.setVisible(false);
}

void soundMc::playsound(std::string_view linkage) const {
    if (_effctsound) {
        _movie.playEffect(linkage, _volume);
    }
}

void soundMc::Soundinit() {
    if (_bgsoundon) {
        _movie.playMusic("soundBg", _volume);
    } else {
        _movie.stopAllSounds();
    }
    _panel.child("bgsoundBtn").gotoAndStop(frameFor(_bgsoundon));
}

void soundMc::dragSlider() {
    const auto dropSlider = [this] {
        checkSlider();
        _drag.cancel();
    };
    // A drag still running is ended first, so its handlers do not pile up.
    _drag.cancel();
    _drag.startDrag(_knob, _bounds);
    _drag.everyFrame([this] { checkSlider(); });
    _drag.onStageRelease(dropSlider);
    _drag.onStageLeave(dropSlider);
}

void soundMc::checkSlider() {
    // A knob 150 pixels right of the left edge gives 0.75. The music follows at once, an effect
    // when it is next played.
    _volume = std::round(_knob.position().x - _bounds.x) / pixelsAtFullVolume;
    _movie.setMusicVolume(_volume);
}

} // namespace latchkey
