// latchkey [--data DIR]: the app. DIR takes the place of the user's own save folder.

#include "app/games.h"
#include "platform/diagnostics.h"
#include "platform/sdl/window.h"
#include "platform/stand_ins.h"

#include <csignal>

int main(int argc, char** argv) {
    using namespace latchkey;
    const bool ownFolder = argc == 3 && std::string_view(argv[1]) == "--data";
    if (argc != 1 && !ownFolder) {
        warn("usage: latchkey [--data DIR]");
        return 2;
    }
    // A save that outgrows a file size limit is a failed write, and no reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const Journal unrecorded = [](const std::string&) {};
        LocalPortal portal(unrecorded);
        Window window("Latchkey", packageFolder());
        Stage stage({window.speaker(), window, portal, packageFolder(), ownFolder ? argv[2] : Window::saveFolder()},
                    catalogue(allGames(), LATCHKEY_ADVERTISING, unrecorded));
        if (!stage.start(shellPackage)) {
            return 1;
        }
        window.run(stage);
        return 0;
    } catch (const std::exception& error) {
        warn(error.what());
        return 1;
    }
}
