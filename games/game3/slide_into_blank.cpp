/*
 * Plays a sliding puzzle on a graph of nodes. A click goes to choose(), which looks for the blank
 * beside the node; slide() animates the exchange while input is locked, then swaps the two frames
 * and asks solved(). The clips end where they began, so the frames alone carry the state.
 */
#include "games/game3/slide_into_blank.h"

namespace latchkey {

SlideIntoBlank::SlideIntoBlank(Table& table, Rules rules) : _table(table), _rules(std::move(rules)) {
    for (int number = 1; number <= std::ssize(_rules.start); ++number) {
        node(number).gotoAndStop(_rules.start[number - 1]);
        node(number).setButtonMode(true);
        if (table.gateOpen()) {
            node(number).onClick([this, number] { choose(number); });
        }
    }
    table.clip().find("seal").setVisible(!table.gateOpen());
}

void SlideIntoBlank::choose(int number) {
    // A click with no blank next to it does nothing. at() throws if the rules hold no list for the
    // node.
    for (const int neighbour : _rules.neighbours.at(number - 1)) {
        if (node(neighbour).currentFrame() == _rules.blank) {
            slide(node(number), node(neighbour));
            return;
        }
    }
}

void SlideIntoBlank::slide(const Clip& picture, const Clip& blank) {
    const Point pictureHome = picture.position();
    const Point blankHome = blank.position();
    // The [=] copies both clips, although they are references here, so the callback does not
    // depend on the temporaries that choose() passed.
    const auto arrive = [=, this] {
        picture.setPosition(pictureHome);
        blank.setPosition(blankHome);
        // The blank must take the picture's frame before the next line overwrites it.
        blank.gotoAndStop(picture.currentFrame());
        picture.gotoAndStop(_rules.blank);
        picture.setGlow(Glow::none);
        _table.lockInput(false);
        if (solved()) {
            _table.win(_rules.winDelay);
        }
    };
    _table.lockInput(true);
    picture.setGlow(Glow::outer);
    _table.scope().tween(blank, {.duration = _rules.moveTime, .position = pictureHome});
    _table.scope().tween(picture, {.duration = _rules.moveTime, .position = blankHome, .onComplete = arrive});
}

bool SlideIntoBlank::solved() const {
    for (int number = 1; number <= std::ssize(_rules.start); ++number) {
        if (node(number).currentFrame() != number) {
            return false;
        }
    }
    return true;
}

} // namespace latchkey
