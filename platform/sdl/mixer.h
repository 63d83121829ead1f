// Mixes a music loop and effects, decoding them as they play.
#pragma once

#include "platform/services.h"

#include <list>
#include <mutex>
#include <span>

namespace latchkey {

// Safe to fill from the audio thread while another plays and stops sounds.
class Mixer : public Speaker {
public:
    Mixer();
    ~Mixer() override;

    void playEffect(const Sound& sound, double volume) override;
    void playMusic(const Sound& sound, double volume) override;
    void setMusicVolume(double volume) override;
    void stopAll() override;

    // Interleaved samples at `soundRate`.
    void fill(std::span<float> samples);

private:
    class Voice;

    std::mutex _mutex;
    std::unique_ptr<Voice> _music;
    std::list<std::unique_ptr<Voice>> _effects;
};

} // namespace latchkey
