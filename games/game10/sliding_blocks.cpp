/*
 * Slides a chosen block in one of four directions until it meets a wall or another block, or the
 * board is solved. A press on a block sets _chosen; a press on a direction button starts a frame
 * tick that calls step() until endSlide() cancels it. Input is off for the whole slide, so neither
 * the block nor the direction can change on the way.
 */
#include "games/game10/sliding_blocks.h"

#include <array>

namespace latchkey {
namespace {

constexpr std::uint32_t chosenColour = 0x2edaf7;

constexpr int blockCount = 11;
constexpr int markCount = 4;
// Distance per frame, and also the largest gap that can remain when a block stops.
constexpr double stepLength = 5;
// Directions 1 to 4: up, right, down and left.
constexpr std::array<Point, 4> steps{{{0, -stepLength}, {stepLength, 0}, {0, stepLength}, {-stepLength, 0}}};
// Each direction has its own walls: "h1a" to "h1e" stop a slide upward.
constexpr std::string_view wallLetters = "abcde";
constexpr Millis winDelay = 300ms;

} // namespace

SlidingBlocks::SlidingBlocks(Table& table) : _table(table), _slide(table.movie()) {
    // A reset may have cut a slide short.
    table.clip().setInputEnabled(true);
    for (int number = 1; number <= blockCount; ++number) {
        block(number).onPress([this, number] { choose(block(number)); });
    }
    for (int direction = 1; direction <= std::ssize(steps); ++direction) {
        table.clip().child("n", direction).onPress([this, direction] { slide(direction); });
    }
}

void SlidingBlocks::choose(const Clip& block) {
    _chosen.setGlow(Glow::none);
    _chosen = block;
    _chosen.setGlow(Glow::outer, chosenColour);
}

void SlidingBlocks::slide(int direction) {
    if (_chosen) {
        _table.clip().setInputEnabled(false);
        _slide.everyFrame([this, direction] { step(direction); });
    }
}

void SlidingBlocks::step(int direction) {
    const Point from = _chosen.position();
    _chosen.setPosition(from + steps.at(direction - 1));
    // The move is tried first and undone on contact: from x = 100 a slide right tests 105 and
    // returns to 100 if that overlaps. Only a position that passes can count as solved.
    if (meetsWall(direction) || meetsBlock()) {
        _chosen.setPosition(from);
        endSlide();
    } else if (solved()) {
        // The tick ends before the win is reported, so no later frame can report it again.
        endSlide();
        _table.win(winDelay);
    }
}

void SlidingBlocks::endSlide() {
    _slide.cancel();
    _table.clip().setInputEnabled(true);
}

bool SlidingBlocks::meetsWall(int direction) const {
    return std::ranges::any_of(wallLetters, [&](char letter) {
        return _chosen.hitTestObject(_table.clip().child("h" + std::to_string(direction) + letter));
    });
}

bool SlidingBlocks::meetsBlock() const {
    for (int number = 1; number <= blockCount; ++number) {
        // The chosen block overlaps itself, so without this exclusion no slide could begin.
        if (block(number) != _chosen && _chosen.hitTestObject(block(number))) {
            return true;
        }
    }
    return false;
}

bool SlidingBlocks::solved() const {
    for (int number = 1; number <= markCount; ++number) {
        if (!block(number).child("hit").hitTestObject(_table.clip().child("m", number))) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
