// Plays any game from any state, by reading its table and its save, and skipping its boards. It shows that a state can
// still be won; that the table is right is for the games' own walkthroughs to show.
#pragma once

#include "tests/support/player.h"

namespace latchkey::test {

class Solver {
public:
    explicit Solver(Player& player) : _player(player) {}

    // Lets go of the pointer, comes back to the game, closes every panel and puts stray slots back.
    void tidy();
    bool ended() const;
    // Does one thing that brings the game on, and throws if there is none.
    void step();
    void win();
    // Plays on until this board ("zoom61" or "zoom62") is shown and takes moves, and leaves it to be solved by hand.
    void reach(std::string_view board);

private:
    bool holds(const Condition& condition) const;
    bool has(ItemId item) const;
    bool canReveal(const std::vector<Reveal>& reveals) const;
    // What there is to do in the scene once there; empty if nothing.
    Action taskIn(const Scene& scene);
    Action taskAt(const SceneClip& clip);
    Action taskAt(const PuzzleEntry& entry);
    Action useOneOf(const Items& items);

    Player& _player;
    // The board that is entered but not skipped.
    std::string _board;
};

} // namespace latchkey::test
