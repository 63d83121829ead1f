/*
 * Maps a movie's package name to the program that runs it, and finds the folder that holds the
 * packages. The shell's name gets the shell program with its house ads, a name that packageOf
 * gives for a listed game gets the engine, and any other name throws.
 */
#include "app/games.h"
#include "engine/gamecontainer.h"
#include "platform/stand_ins.h"
#include "shell/root.h"

namespace latchkey {

std::string packageOf(const Game& game) {
    return "Game" + std::to_string(game.number);
}

Catalogue catalogue(const std::vector<const Game*>& games, bool advertising, const Journal& journal) {
    // The list is captured by copy, so the caller's may go, but the games behind its pointers must
    // outlive the result.
    return [=](Movie& movie) -> std::unique_ptr<Program> {
        if (movie.name() == shellPackage) {
            return std::make_unique<AdMobPushExample>(movie, std::make_unique<HouseAds>(movie, advertising, journal));
        }
        for (const Game* game : games) {
            if (movie.name() == packageOf(*game)) {
                return std::make_unique<gamecontainer>(movie, *game);
            }
        }
        throw std::runtime_error("this app has no such game");
    };
}

std::filesystem::path packageFolder() {
    std::error_code unknown;
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    const std::filesystem::path installed = beside / LATCHKEY_INSTALLED_PACKAGES;
    // A shell package beside the program wins over an installed folder.
    const bool isInstalled = !exists(beside / (shellPackage + std::string(Package::extension))) && is_directory(installed);
    return isInstalled ? installed.lexically_normal() : beside;
}

} // namespace latchkey
