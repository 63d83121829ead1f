// The frame round a board: hint, reset, skip, and the way back to the host close-up.
#pragma once

#include "engine/inventory.h"

namespace latchkey {

class PuzzleFrame : private Table {
public:
    // `number` is 61 or 62.
    PuzzleFrame(GameContext& context, Inventory& inventory, int number, const FramedPuzzle& puzzle);

    const std::string& label() const { return _label; }
    void enter();
    // Ends the board and all that it started.
    void leave();

private:
    Clip clip() const override { return _context.gameMc.child("puzz", _number); }
    Scope& scope() override { return _boardScope; }
    Movie& movie() override { return _context.movie; }
    bool gateOpen() const override { return _context.progress.holds(_puzzle.gate); }
    void lockInput(bool locked) override { _context.container.setInputEnabled(!locked); }
    void win(Millis delay) override;

    void deal();
    void wireButtons();
    void skipfun();
    void recordSolved();
    void returnToHost();

    GameContext& _context;
    Inventory& _inventory;
    int _number;
    const FramedPuzzle& _puzzle;
    std::string _label;
    Variable _solved;
    Scope _boardScope;
    Scope _winDelay;
    std::unique_ptr<Board> _board;
};

} // namespace latchkey
