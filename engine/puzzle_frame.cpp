#include "engine/puzzle_frame.h"

namespace latchkey {

PuzzleFrame::PuzzleFrame(GameContext& context, Inventory& inventory, int number, const FramedPuzzle& puzzle)
    : _context(context), _inventory(inventory), _number(number), _puzzle(puzzle), _label("zoom" + std::to_string(number)),
      _solved("puzzle" + std::to_string(number)), _boardScope(context.movie), _winDelay(context.movie) {}

void PuzzleFrame::enter() {
    Progress& progress = _context.progress;
    progress.enterScene(_label);
    _context.backFrame = _puzzle.room;
    _context.gameMc.child("mcSkip").setVisible(false);
    _context.gameMc.child("downbtn").setButtonMode(true);
    if (!_puzzle.firstEntry.empty() && !progress.isSet(_puzzle.firstEntry)) {
        progress.setUnstored(_puzzle.firstEntry, 1);
        _context.links.showbanner();
    }

    const bool playable = !progress.isSet(_solved) && gateOpen();
    for (const char* button : {"hint_btn", "reset_btn", "skip_btn"}) {
        _context.gameMc.child(button).setVisible(playable);
    }
    if (playable) {
        wireButtons();
    }
    if (!progress.isSet(_solved)) {
        clip().addFrameScript(1, [this] {
            _context.enabletrue();
            deal();
        });
    }
}

void PuzzleFrame::leave() {
    if (_board) {
        _board.reset();
        _boardScope.cancel();
        lockInput(false);
    }
}

void PuzzleFrame::deal() {
    leave();
    clip().restoreAsDrawn();
    _board = _puzzle.deal(*this);
}

void PuzzleFrame::wireButtons() {
    const Clip& gameMc = _context.gameMc;
    const Clip hint = gameMc.child("hint_btn");
    hint.onClick([hint] { hint.gotoAndStop(hint.currentFrame() == 1 ? 2 : 1); });
    gameMc.child("reset_btn").onClick([this] {
        if (_puzzle.resetThrough.empty()) {
            deal();
        } else {
            _context.gameMc.gotoAndStop(_puzzle.resetThrough);
        }
    });
    gameMc.child("skip_btn").onClick([this] { skipfun(); });
    if (_context.game.settings.skipButtonTranslated) {
        _context.translate(gameMc, {"skip_btn"});
    }
}

void PuzzleFrame::skipfun() {
    const Clip dialog = _context.gameMc.child("mcSkip");
    dialog.setVisible(true);
    dialog.gotoAndStop(2);
    _context.translate(dialog, {"txt1"});
    _context.enabletrue();
    dialog.child("btn2").onPress([dialog] { dialog.setVisible(false); });
    dialog.child("btn1").onPress([this] {
        if (_context.game.settings.skipBanner) {
            _context.links.showbanner();
        }
        _context.links.openSkipPage(_number, _puzzle.skipLink);
        recordSolved();
        returnToHost();
    });
}

// The win is stored before the delay, so that leaving, going home or a kill in the meantime cannot lose it.
void PuzzleFrame::win(Millis delay) {
    clip().setInputEnabled(false);
    if (_puzzle.locksAtWin) {
        _context.enablefalse();
    }
    recordSolved();
    _winDelay.after(delay, [this] { returnToHost(); });
}

void PuzzleFrame::recordSolved() {
    for (const char* name : {"mcSkip", "skip_btn", "reset_btn"}) {
        _context.gameMc.child(name).setVisible(false);
    }
    _context.progress.set(_solved);
    _inventory.visiblefalse(_puzzle.removes);
}

// Puzzle 61 leads to its host only while it is still shown, and locks input, which the host's entry clip releases.
// Puzzle 62 leads there from wherever the player has gone in the meantime, but not out of an examine view, whose closing
// would then find no scene to return to and leave the heads-up display hidden.
void PuzzleFrame::returnToHost() {
    if (_number == 61 ? _context.scene() != _label : isExamineView(_context.scene())) {
        return;
    }
    if (_number == 61) {
        _context.enablefalse();
    }
    _context.gameMc.gotoAndStop(_puzzle.host);
}

} // namespace latchkey
