/*
 * Turns presses, releases and clicks into scene changes, examine views and item drops. A press on
 * a slot goes to downFun, which either starts a drag or opens the scene that examines the item;
 * upFun or upFun1 ends it, and _pressed ties the two halves together. Clicks on the movie go to
 * zoomFun by the name of the clip hit. start() and stop() bracket a play.
 */
#include "engine/hand.h"

#include <utility>

namespace latchkey {

// Aliases win over the general rule: "zoom21A" leads to "zoom22", while "zoom5" leads to itself. A
// name with "zoom" in it that begins with f counts only if isRoom accepts it.
std::string destinationOf(const std::string& name) {
    static const std::map<std::string, std::string> aliases{{"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};
    if (const auto alias = aliases.find(name); alias != aliases.end()) {
        return alias->second;
    }
    return isRoom(name) || (name.find("zoom") != std::string::npos && !name.starts_with('f')) ? name : "";
}

void Hand::start() {
    // Clearing the old handlers first lets start() be called again without a stop() between.
    stop();
    for (int number = 1; number <= Inventory::inventaryitemcount; ++number) {
        const Clip slot = _inventory.slot(number);
        slot.onPress([this, slot] { downFun(slot); });
    }
    _scope.onStageRelease([this] { upFun(); });
    _scope.onStageLeave([this] { upFun1(); });
    _context.gameMc.on(Pointer::click, [this](const Clip& target) { zoomFun(target.name()); });
}

void Hand::stop() {
    _scope.cancel();
    // A drag that is cut short ends here without its drop rules being run; the slot just goes
    // home.
    if (const Clip slot = std::exchange(_pressed, {})) {
        _inventory.sendHome(slot);
    }
    for (int number = 1; number <= Inventory::inventaryitemcount; ++number) {
        _inventory.slot(number).off(Pointer::press);
    }
    _context.gameMc.off(Pointer::click);
}

void Hand::zoomFun(const std::string& name) {
    if (name == "closeBtn") {
        closeExamineView();
        return;
    }
    const bool goesBack = name == "downbtn";
    const std::string destination = goesBack ? _context.backFrame : destinationOf(name);
    if (_context.gameMc.frameOf(destination) == 0) {
        return;
    }
    _context.sound.playsound("arrowsnd");
    _context.gameMc.gotoAndStop(destination);
    if (goesBack) {
        showHudOrnaments(true);
        if (_context.game.settings.usedUpOnDownArrow) {
            _inventory.inerwindowfun();
        }
    } else if (destination == name && !isRoom(name)) {
        showHudOrnaments(false);
    }
}

void Hand::closeExamineView() {
    showHudOrnaments(true);
    // The item is shown again before the used-up list is applied, so the list has the last word on
    // it.
    _inventory.visibletrue(_lastobj);
    _context.sound.playsound("arrowsnd");
    _inventory.inerwindowfun();
    _context.gameMc.gotoAndStop(_lastFrame);
}

void Hand::showHudOrnaments(bool shown) const {
    for (const char* name : {"mcNewGameInfotxt", "mcNewGameInfo", "bar"}) {
        _context.hud().child(name).setVisible(shown);
    }
}

void Hand::downFun(const Clip& slot) {
    if (_pressed) {
        return;
    }
    const ItemId item = slot.currentFrame();
    const auto& scenes = _context.game.scenes;
    const auto view =
        std::ranges::find_if(scenes, [item](const Scene& s) { return std::ranges::count(s.examines, item) > 0; });
    _pressed = slot;
    _dragged.reset();
    _inventory.showName(slot);
    slot.bringToFront();
    if (view == scenes.end()) {
        _dragged = item;
        _scope.startDrag(slot);
        return;
    }
    showHudOrnaments(false);
    // Pressing another examinable item inside an examine view must not overwrite _lastFrame, or
    // closing would lead back to a view instead of the scene.
    if (!isExamineView(_context.scene())) {
        _lastFrame = _context.scene();
        _lastobj = item;
        _inventory.holdBack(item);
        _context.gameMc.gotoAndStop(view->scene);
    }
}

void Hand::upFun() {
    const Clip slot = std::exchange(_pressed, {});
    if (!slot) {
        return;
    }
    _inventory.clearName();
    _scope.stopDrag();
    if (_dragged) {
        // The drop is judged while the slot still lies where it was released, so sendHome must
        // come after.
        _rules.drop(*_dragged, slot);
    }
    _inventory.sendHome(slot);
}

// The slot stays where it was left, but wholly on the stage, so that it can be pressed again.
void Hand::upFun1() {
    _scope.stopDrag();
    const Clip slot = std::exchange(_pressed, {});
    if (slot && _dragged) {
        const Rect box = slot.bounds();
        // The bounds are clamped, not the position, since a clip's origin need not be its corner.
        // A box at x = -20 gets corner 0, and the slot moves right by 20.
        const Point corner{std::max(0.0, std::min(box.x, stageWidth - box.width)),
                           std::max(0.0, std::min(box.y, stageHeight - box.height))};
        slot.setPosition(slot.position() + corner - Point{box.x, box.y});
    }
}

} // namespace latchkey
