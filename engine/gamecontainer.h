// One running game: the parts of the engine put together, and each label of the timeline bound to its handler.
#pragma once

#include "engine/play_screen.h"
#include "engine/puzzle_frame.h"
#include "engine/scenes.h"
#include "engine/title_screens.h"

namespace latchkey {

class gamecontainer : public Program {
public:
    gamecontainer(Movie& movie, const Game& game);

private:
    void addFrameScriptsToLabels();
    void bind(std::string_view label, Action handler);

    GameContext _context;
    Inventory _inventory;
    PlayScreen _play;
    Scenes _scenes;
    TitleScreens _titles;
    PuzzleFrame _puzzle61;
    PuzzleFrame _puzzle62;
};

} // namespace latchkey
