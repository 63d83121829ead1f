/*
 * Joins the engine's parts into one running game and turns the timeline's labels into calls on
 * them. The script on frame 1 binds the handlers; from then on, entering a labelled frame is what
 * runs a screen, a scene or a puzzle. The parts are built from _context and _inventory, which is
 * why the header declares those two first.
 */
#include "engine/gamecontainer.h"

#include "engine/ending.h"

namespace latchkey {

gamecontainer::gamecontainer(Movie& movie, const Game& game)
    : _context(movie, game), _inventory(_context), _play(_context, _inventory),
      _scenes(_context, _inventory, [this] { _play.leave(); }), _titles(_context),
      _puzzle61(_context, _inventory, 61, game.puzzle61), _puzzle62(_context, _inventory, 62, game.puzzle62) {
    _context.gameMc.addFrameScript(1, [this] { addFrameScriptsToLabels(); });
}

void gamecontainer::addFrameScriptsToLabels() {
    bind("add", [this] { _titles.addHandler(); });
    bind("start", [this] { _titles.startHandler(); });
    bind("inst", [this] { _titles.instHandler(); });
    bind("game", [this] { _play.gameHandler(); });
    bind("cong", [this] { congHandler(_context); });
    // The handler keeps a reference into the game's own scene list, so that list must outlive this
    // object unchanged.
    for (const Scene& scene : _context.game.scenes) {
        bind(scene.scene, [this, &scene] { _scenes.enter(scene); });
    }
    for (PuzzleFrame* frame : {&_puzzle61, &_puzzle62}) {
        bind(frame->label(), [frame] { frame->enter(); });
    }
}

// Whatever is entered, a board that was being played has been left.
void gamecontainer::bind(std::string_view label, Action handler) {
    // A label that the timeline lacks gives frame 0 and is skipped, so a game need not have every
    // screen.
    if (const int frame = _context.gameMc.frameOf(label); frame != 0) {
        _context.gameMc.addFrameScript(frame, [this, handler = std::move(handler)] {
            _puzzle61.leave();
            _puzzle62.leave();
            handler();
        });
    }
}

} // namespace latchkey
