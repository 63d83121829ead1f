/*
 * Adds the music and the effects into the buffer that fill is given. Each voice decodes its own
 * file piece by piece as samples are asked for, and reads the compressed bytes from memory. One
 * mutex guards the voices, as fill may run on another thread than the other calls. Effects are
 * dropped when they end, while music starts over.
 */
#include "platform/sdl/mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace latchkey {
namespace {

constexpr std::size_t mostEffects = 8;

} // namespace

// One Ogg Vorbis file being played. One that cannot be decoded is silent.
class Mixer::Voice {
public:
    Voice(Bytes ogg, double volume, bool loops) : _ogg(std::move(ogg)), _loops(loops) {
        setVolume(volume);
        open();
    }
    ~Voice() { close(); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void setVolume(double volume) { _volume = static_cast<float>(std::clamp(volume, 0.0, loudest)); }

    // False once it has ended.
    bool addTo(std::span<float> samples) {
        // A loop that yields nothing right after it was opened stays closed, or this would go
        // round for ever.
        for (bool justOpened = false; _open && !samples.empty();) {
            float** channels = nullptr;
            const long count = ov_read_float(&_file, &channels, static_cast<int>(samples.size()) / soundChannels, nullptr);
            // Zero is the end and a negative count an error. Both end this pass, as does a file
            // that is not stereo.
            if (count > 0 && ov_info(&_file, -1)->channels == soundChannels) {
                for (long at = 0; at < count * soundChannels; ++at) {
                    // Interleaves: sample 5 is frame 2 of channel 1.
                    samples[at] += channels[at % soundChannels][at / soundChannels] * _volume;
                }
                samples = samples.subspan(count * soundChannels);
                justOpened = false;
                continue;
            }
            close();
            if (_loops && !justOpened) {
                open();
                justOpened = true;
            }
        }
        return _open;
    }

private:
    void open() {
        // Vorbisfile gets this object's address, so a voice must not move. Copying nothing at the
        // end of the data tells it that the file is over.
        const auto read = [](void* buffer, std::size_t size, std::size_t count, void* source) {
            Voice& voice = *static_cast<Voice*>(source);
            const std::size_t copied = voice._ogg->copy(static_cast<char*>(buffer), size * count, voice._position);
            voice._position += copied;
            return copied / size;
        };
        _position = 0;
        // Without a seek function the stream only runs forward, so a loop opens it anew.
        _open = ov_open_callbacks(this, &_file, nullptr, 0, {.read_func = read}) == 0;
    }

    void close() {
        if (_open) {
            ov_clear(&_file);
        }
        _open = false;
    }

    Bytes _ogg;
    bool _loops;
    float _volume = 0;
    std::size_t _position = 0;
    OggVorbis_File _file{};
    bool _open = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::playEffect(const Sound& sound, double volume) {
    // Opened before the lock is taken, so that the audio thread need not wait for it.
    auto voice = std::make_unique<Voice>(sound.ogg, volume, false);
    const std::scoped_lock lock(_mutex);
    _effects.push_back(std::move(voice));
    if (_effects.size() > mostEffects) {
        _effects.pop_front();
    }
}

void Mixer::playMusic(const Sound& sound, double volume) {
    auto voice = std::make_unique<Voice>(sound.ogg, volume, true);
    const std::scoped_lock lock(_mutex);
    _music = std::move(voice);
}

void Mixer::setMusicVolume(double volume) {
    const std::scoped_lock lock(_mutex);
    if (_music) {
        _music->setVolume(volume);
    }
}

void Mixer::stopAll() {
    const std::scoped_lock lock(_mutex);
    _music.reset();
    _effects.clear();
}

void Mixer::fill(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(_mutex);
    if (_music) {
        _music->addTo(samples);
    }
    _effects.remove_if([samples](const auto& effect) { return !effect->addTo(samples); });
    for (float& sample : samples) {
        // Loud voices can add up to more than full scale.
        sample = std::clamp(sample, -1.0F, 1.0F);
    }
}

} // namespace latchkey
