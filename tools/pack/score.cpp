/*
 * Turns a score into a levelled Ogg sound and caches it. bakeScore returns the cached sound if
 * there is one; otherwise synthesise runs abc2midi, fluidsynth and sox in a scratch folder and
 * works on the raw samples before sox encodes them. Music is folded into a loop whose length
 * secondsOf takes from the MIDI file, and effects are trimmed. level comes after either step,
 * since both change the samples it measures.
 */
#include "tools/pack/score.h"

#include "platform/owned.h"
#include "platform/package.h"

#include <glib.h>

#include <cstring>
#include <numeric>

namespace latchkey::pack {
namespace {

// Part of the cache key: raise it when a change here alters the sound, or the old entries are used
// again.
constexpr std::string_view scoreVersion = "1";
constexpr std::size_t samplesPerSecond = std::size_t{soundRate} * soundChannels;
constexpr double musicLevel = 0.045;
constexpr double effectLevel = 0.11;
// Leaves the mixer room for an effect over the music at the highest volume.
constexpr double highestPeak = 0.5;
constexpr double shortestMusicSeconds = 30;

std::string run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    char* printed = nullptr;
    // A program that cannot be started leaves this at 1, so it counts as failed and the null
    // output is not read.
    int status = 1;
    g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed, nullptr, &status, nullptr);
    const Owned<char, g_free> output(printed);
    if (status != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
    return output.get();
}

// The playing time of a standard MIDI file as abc2midi writes it, to the nearest quaver.
double secondsOf(const std::string& midi) {
    // Skips the header's tag, length, format and track count, up to the time division.
    std::size_t at = 12;
    const auto fixed = [&](int bytes) {
        long value = 0;
        while (bytes-- > 0) {
            value = value << 8 | static_cast<unsigned char>(midi.at(at++));
        }
        return value;
    };
    const auto variable = [&] {
        long value = 0;
        for (long byte = 0x80; (byte & 0x80) != 0;) {
            byte = fixed(1);
            // Seven bits a byte, with the top bit set on all but the last: 0x81 0x48 gives 1 * 128
            // + 72 = 200.
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    };
    const long ticksPerCrotchet = fixed(2);
    std::map<long, long> microsecondsPerCrotchet{{0, 500000}};
    long end = 0;
    while (at < midi.size()) {
        at += 4;
        const std::size_t trackEnd = fixed(4) + at;
        for (long tick = 0; at < trackEnd;) {
            tick += variable();
            end = std::max(end, tick);
            const long status = fixed(1);
            // For 0xff the condition has read the type byte even when it is not a tempo, so both
            // branches go on at the length.
            if (status == 0xff && fixed(1) == 0x51) {
                microsecondsPerCrotchet[tick] = fixed(static_cast<int>(variable()));
            } else if (status >= 0xf0) {
                const long length = variable();
                at += length;
            } else {
                // Program change and channel pressure carry one data byte, other channel messages
                // two. Each event must bring its own status byte.
                at += (status & 0xe0) == 0xc0 ? 1 : 2;
            }
        }
    }
    const long quaver = ticksPerCrotchet / 2;
    // At 480 ticks a crotchet, 3700 becomes (3700 + 120) / 240 = 15 quavers, or 3600 ticks.
    end = (end + quaver / 2) / quaver * quaver;
    double seconds = 0;
    // Goes backwards, each tempo ruling from its tick to the start of the next. At 480 ticks a
    // crotchet, 960 ticks at 1000000 after 960 at 500000 make 2 + 1 seconds. A tempo set after the
    // rounded end adds nothing.
    for (auto tempo = microsecondsPerCrotchet.rbegin(); tempo != microsecondsPerCrotchet.rend(); ++tempo) {
        seconds += static_cast<double>(std::max(end - tempo->first, 0L) * tempo->second) / 1e6 /
                   static_cast<double>(ticksPerCrotchet);
        end = std::min(end, tempo->first);
    }
    return seconds;
}

void foldIntoLoop(std::vector<float>& samples, double seconds) {
    if (seconds < shortestMusicSeconds) {
        throw std::runtime_error("the music lasts only " + std::to_string(static_cast<int>(seconds)) + " s");
    }
    const std::size_t length = std::lround(seconds * soundRate) * soundChannels;
    // What rings on past the end is added to the start, where it sounds under the next pass. The
    // check above also keeps length from being zero.
    for (std::size_t at = length; at < samples.size(); ++at) {
        samples[at % length] += samples[at];
    }
    samples.resize(length);
}

double peakOf(const std::vector<float>& samples) {
    // max returns the sample with its sign, hence the outer abs. The samples must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

void trimEnd(std::vector<float>& samples) {
    constexpr std::size_t fade = samplesPerSecond / 20;
    const double audible = peakOf(samples) / 50;
    // One past the last sample louder than a fiftieth of the peak, or 0 if there is none.
    const std::size_t end =
        samples.rend() - std::find_if(samples.rbegin(), samples.rend(), [=](float s) { return std::abs(s) > audible; });
    samples.resize(end / soundChannels * soundChannels + fade);
    for (std::size_t left = 0; left < fade; ++left) {
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / fade;
    }
}

// An effect is judged by its first fifth of a second, as the ear does.
void level(std::vector<float>& samples, bool isMusic) {
    const auto judged =
        static_cast<std::ptrdiff_t>(isMusic ? samples.size() : std::min(samples.size(), samplesPerSecond / 5));
    const double power = std::inner_product(samples.begin(), samples.begin() + judged, samples.begin(), 0.0);
    if (power == 0) {
        throw std::runtime_error("it is silent");
    }
    const double wanted = (isMusic ? musicLevel : effectLevel) / std::sqrt(power / static_cast<double>(judged));
    // An effect with a level of 0.1 and a peak of 0.8 wants a gain of 1.1 but gets 0.5 / 0.8 =
    // 0.625.
    const auto gain = static_cast<float>(std::min(wanted, highestPeak / peakOf(samples)));
    for (float& sample : samples) {
        sample *= gain;
    }
}

std::string synthesise(const fs::path& score, bool isMusic, const fs::path& scratch) {
    const fs::path midi = scratch / "score.mid";
    const fs::path raw = scratch / "score.raw";
    const fs::path ogg = scratch / "score.ogg";
    const std::string rate = std::to_string(soundRate);
    if (const std::string said = run({"abc2midi", score, "-o", midi});
        said.find("Error") != std::string::npos || !fs::exists(midi)) {
        throw std::runtime_error(said);
    }
    run({"fluidsynth", "-niq", "-r", rate, "-T", "raw", "-O", "float", "-F", raw, LATCHKEY_SOUNDFONT, midi});
    const std::string bytes = readFile(raw).value_or("");
    // The extra frame of silence keeps the vector from being empty, which peakOf needs, and leaves
    // room for a last incomplete sample.
    std::vector<float> samples(bytes.size() / sizeof(float) + soundChannels);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    if (isMusic) {
        foldIntoLoop(samples, secondsOf(readFile(midi).value_or("")));
    } else {
        trimEnd(samples);
    }
    level(samples, isMusic);
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // Raw samples have no header, so their type, rate and channels are spelled out. -R makes sox
    // give the same result from run to run.
    run({"sox", "-R", "-t", "f32", "-r", rate, "-c", std::to_string(soundChannels), raw, "-C", "0", ogg});
    return readFile(ogg).value_or("");
}

} // namespace

std::string bakeScore(const fs::path& score, bool isMusic, const fs::path& cache) {
    // isMusic is not in the key itself; makePackage derives it from the stem, which is.
    const fs::path entry =
        cache / fingerprint(std::string(scoreVersion) + score.stem().string() + readFile(score).value_or(""));
    if (auto ogg = readFile(entry)) {
        return *ogg;
    }
    const Owned<char, g_free> scratch(g_dir_make_tmp("latchkey-XXXXXX", nullptr));
    try {
        std::string ogg = synthesise(score, isMusic, scratch.get());
        fs::remove_all(scratch.get());
        // A score that fails never gets here, so it is tried again on the next run.
        writeFile(entry, ogg);
        return ogg;
    } catch (const std::exception& error) {
        fs::remove_all(scratch.get());
        throw std::runtime_error(score.string() + ": " + error.what());
    }
}

} // namespace latchkey::pack
