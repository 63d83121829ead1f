/*
 * Plays the board with no model beside the clips: which piece stands where is read back from the
 * cells' frames by isFree(), step() and solved(). The constructor lays out the pieces and connects
 * the presses; after that select() marks a piece, and step() moves it and tests for the win.
 */
#include "games/game6/stepped_pieces.h"

#include <array>

namespace latchkey {
namespace {

constexpr std::uint32_t chosenColour = 0x0ff3ff;

constexpr Millis winDelay = 400ms;

} // namespace

SteppedPieces::SteppedPieces(Table& table, Rules rules) : _table(table), _rules(std::move(rules)) {
    for (int row = 0; row < std::ssize(_rules.grid); ++row) {
        for (int column = 0; column < std::ssize(_rules.grid[row]); ++column) {
            const Place place{row, column};
            if (const int number = numberAt(place); number != 0) {
                cell(number).gotoAndStop(emptyFrame());
                cell(number).onPress([this, place] { select(place); });
            }
        }
    }
    // Runs after the loop above has emptied the cells; the other way round, the pieces would be
    // wiped.
    for (int piece = 1; piece <= std::ssize(_rules.start); ++piece) {
        cell(_rules.start[piece - 1]).gotoAndStop(piece);
    }
    constexpr std::array<Place, 4> directions{{{.column = -1}, {.column = 1}, {.row = -1}, {.row = 1}}};
    for (int button = 1; button <= std::ssize(directions); ++button) {
        table.clip().child("s", button).onClick([this, direction = directions[button - 1]] { step(direction); });
    }
}

int SteppedPieces::numberAt(Place place) const {
    const bool inside = place.row >= 0 && place.row < std::ssize(_rules.grid) && place.column >= 0 &&
                        place.column < std::ssize(_rules.grid[place.row]);
    return inside ? _rules.grid[place.row][place.column] : 0;
}

bool SteppedPieces::isFree(Place place) const {
    const int number = numberAt(place);
    return number != 0 && cell(number).currentFrame() == emptyFrame();
}

void SteppedPieces::select(Place place) {
    // A press on an empty cell keeps the earlier choice, so _selected, once set, points at a cell
    // with a piece.
    if (isFree(place)) {
        return;
    }
    if (_selected) {
        cell(numberAt(*_selected)).setGlow(Glow::none);
    }
    _selected = place;
    cell(numberAt(place)).setGlow(Glow::inner, chosenColour);
}

void SteppedPieces::step(Place direction) {
    if (!_selected) {
        return;
    }
    const Place next{_selected->row + direction.row, _selected->column + direction.column};
    if (!isFree(next)) {
        return;
    }
    // The piece's frame has to be copied to the next cell before this one is emptied, or the piece
    // would be lost.
    const Clip from = cell(numberAt(*_selected));
    cell(numberAt(next)).gotoAndStop(from.currentFrame());
    from.gotoAndStop(emptyFrame());
    // Must follow the frame changes: while next is still empty, select() would return early and
    // leave the choice on the old cell.
    select(next);
    if (solved()) {
        _table.win(winDelay);
    }
}

bool SteppedPieces::solved() const {
    for (int piece = 1; piece <= std::ssize(_rules.goal); ++piece) {
        if (cell(_rules.goal[piece - 1]).currentFrame() != piece) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
