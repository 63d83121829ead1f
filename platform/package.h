// A package file in memory: a zip of timelines, still compressed pictures and sounds.
#pragma once

#include "platform/timeline.h"

#include <filesystem>
#include <memory>

namespace latchkey {

using Bytes = std::shared_ptr<const std::string>;

// Of every sound in a package.
constexpr int soundRate = 32000;
constexpr int soundChannels = 2;

class Package {
public:
    static constexpr std::string_view extension = ".latchkey";
    static constexpr std::string_view timelinesEntry = "timelines.json";
    static std::string soundEntry(std::string_view name) { return "sounds/" + std::string(name) + ".ogg"; }

    // Reads and checks all of it, and throws with the reason if it is missing or damaged.
    explicit Package(const std::filesystem::path& file);

    const Timelines& timelines() const { return _timelines; }
    // Null if there is no such entry.
    Bytes entry(std::string_view name) const;

private:
    std::map<std::string, Bytes, std::less<>> _entries;
    Timelines _timelines;
};

} // namespace latchkey
