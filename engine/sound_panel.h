// A game's music and effects, and the panel that switches them and sets their volume.
#pragma once

#include "engine/game.h"
#include "platform/movie.h"

namespace latchkey {

class soundMc {
public:
    soundMc(Movie& movie, VolumeTrack track) : _movie(movie), _track(track), _drag(movie) {}

    // Takes a new panel, hides it, and starts with music and effects on at full volume.
    void init(const Clip& panel);
    void open(std::string_view language);
    void close();
    void playsound(std::string_view linkage) const;
    // Starts the music from its beginning if it is on, and otherwise stops all sound.
    void Soundinit();

private:
    void dragSlider();
    void checkSlider();

    Movie& _movie;
    VolumeTrack _track;
    Scope _drag;
    Clip _panel;
    Clip _knob;
    Rect _bounds;
    double _volume = 1;
    bool _bgsoundon = false;
    bool _effctsound = false;
};

} // namespace latchkey
