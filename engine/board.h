// The contract between the puzzle frame and the boards that the games put in it.
#pragma once

#include "platform/scope.h"

namespace latchkey {

// What the frame lends to a board, from one deal to the next.
class Table {
public:
    virtual ~Table() = default;

    // puzz61 or puzz62. At every deal it is as the art has it: pieces in their places, no glow, no handlers.
    virtual Clip clip() const = 0;
    // For delays, tweens, ticks and drags. They end when the board is left or dealt again.
    virtual Scope& scope() = 0;
    // A scope whose life the board cuts shorter, such as a frame tick's, is a member made from this movie.
    virtual Movie& movie() = 0;
    virtual bool gateOpen() const = 0;
    // The container input lock: nothing in the game takes input while pieces move. It ends with the board.
    virtual void lockInput(bool locked) = 0;
    // The board takes no more input and the win is stored at once. After the delay the player goes to the host close-up,
    // if the puzzle is still shown. Call it as soon as the outcome is known, and add any pause to the delay.
    virtual void win(Millis delay) = 0;
};

// A board's constructor is its deal. The frame destroys it when the puzzle is left or dealt again, together with its
// pieces' handlers, so handlers and delays may capture `this`.
class Board {
public:
    Board() = default;
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
};

using Dealer = std::function<std::unique_ptr<Board>(Table&)>;

// Deals a `Kind`, constructed from the table and the given rules.
template <class Kind, class... Rules> Dealer deals(Rules... rules) {
    return [rules...](Table& table) { return std::make_unique<Kind>(table, rules...); };
}

} // namespace latchkey
