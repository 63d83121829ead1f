/*
 * Keeps a clip's children in step with its timeline, runs its frame scripts and finds its bounds
 * and pointer hits. A change of frame first rebuilds the art and children, then runs the frame's
 * script, then the first scripts of the new children. A child made for a layer is recognised by
 * the layer's address; one without a layer outlasts frame changes. Scripts can alter the tree
 * while it is being walked, so the code works on copies and holds shared pointers.
 */
#include "platform/node.h"

#include "platform/movie.h"
#include "platform/stage.h"

#include <utility>

namespace latchkey {
namespace {

// Art that has faded further than this lets taps through.
constexpr double leastSolidAlpha = 0.5;

// The point and the window are both in the coordinates of the parent that holds the layer.
bool showsAt(const Layer* layer, Point point) {
    return layer == nullptr || !layer->window || layer->window->contains(point);
}

} // namespace

Node::Ptr Node::create(Movie& movie, const Symbol& symbol) {
    auto node = std::make_shared<Node>(movie, symbol);
    // These steps wait until the shared pointer exists, because setPlaying calls shared_from_this.
    node->buildFrame();
    node->setPlaying(symbol.plays);
    return node;
}

Node::Node(Movie& movie, const Symbol& symbol) : _movie(movie), _symbol(symbol), _id(movie.stage().newNodeId()) {}

std::string Node::label() const {
    std::string nearest;
    // The last match wins, which needs labels in rising frame order: with labels at 1 and 10,
    // frame 12 gets the second.
    for (const Label& label : _symbol.labels) {
        if (label.frame <= _frame) {
            nearest = label.name;
        }
    }
    return nearest;
}

void Node::goTo(int frame, bool playing) {
    // The script may remove this clip and with it the last owner, while the newcomers still have
    // to run.
    const Ptr keptAlive = shared_from_this();
    // Comes before the early return, so that a go-to to the frame shown still starts or stops the
    // clip.
    setPlaying(playing);
    frame = std::clamp(frame, 1, _symbol.frames);
    if (frame == _frame) {
        return;
    }
    _frame = frame;
    const std::vector<Ptr> newcomers = buildFrame();
    runScript();
    for (const Ptr& child : newcomers) {
        child->runFirstScripts();
    }
}

void Node::setPlaying(bool playing) {
    _playing = playing && _symbol.frames > 1;
    if (_playing) {
        _movie.stage().keepPlaying(shared_from_this());
    }
}

void Node::advanceFrame() {
    if (playing()) {
        // Wraps round: of 5 frames, 4 leads to 4 % 5 + 1 = 5, and 5 to 1.
        goTo(_frame % _symbol.frames + 1, true);
    }
}

void Node::runFirstScripts() {
    // Cleared by whichever script call comes first, so a clip that a go-to has already moved on
    // does not run a script again here.
    if (_firstScriptDue) {
        runScript();
    }
    for (const Ptr& child : std::vector(_children)) {
        child->runFirstScripts();
    }
}

void Node::runScript() {
    _firstScriptDue = false;
    if (const auto found = scripts.find(_frame); found != scripts.end()) {
        // A copy, because a script may replace itself or remove its clip.
        const Action script = found->second;
        script();
    }
}

// Brings the children in line with the current frame, and returns those that it made.
std::vector<Node::Ptr> Node::buildFrame() {
    // A copy, because remove() erases from _children.
    for (const Ptr& child : std::vector(_children)) {
        if (child->_layer != nullptr && !child->_layer->isOn(_frame)) {
            child->remove();
        }
    }
    _art.clear();
    _areas.clear();
    std::vector<Ptr> newcomers;
    for (const Layer& layer : _symbol.layers) {
        if (!layer.isOn(_frame)) {
            continue;
        }
        // A child already made for this layer is kept with its state. Its pose is rewritten only
        // if the layer has several poses, so on a layer with one pose a change made by code lasts.
        const auto* placed = std::get_if<Layer::Child>(&layer.content);
        if (placed == nullptr) {
            (std::holds_alternative<Layer::Art>(layer.content) ? _art : _areas).push_back(&layer);
        } else if (const auto old = std::ranges::find(_children, &layer, &Node::_layer); old == _children.end()) {
            Ptr child = create(_movie, _movie.timelines().symbols[placed->symbol]);
            child->name = placed->name;
            child->mouseEnabled = !placed->inert;
            child->pose = layer.pose(_frame);
            child->_parent = this;
            child->_layer = &layer;
            // Goes in before the first child that is not under this layer. That keeps placed
            // children in layer order, below those marked _onTop; visit relies on it.
            _children.insert(std::ranges::find_if(_children, [&](const Ptr& other) { return !other->isUnder(layer); }),
                             child);
            newcomers.push_back(std::move(child));
        } else if (layer.poses.size() > 1) {
            (*old)->pose = layer.pose(_frame);
        }
    }
    return newcomers;
}

void Node::add(Ptr child) {
    child->_parent = this;
    // Takes the child out of the layer order, so that it is drawn above all art of this clip, even
    // if a layer placed it.
    child->_onTop = true;
    _children.push_back(std::move(child));
}

void Node::bringToFront() {
    if (_parent != nullptr) {
        Ptr self = shared_from_this();
        std::erase(_parent->_children, self);
        _parent->add(std::move(self));
    }
}

void Node::remove() {
    // The parent's list may hold the last reference, and depart() still needs the node.
    const Ptr keptAlive = shared_from_this();
    if (_parent != nullptr) {
        std::erase(_parent->_children, keptAlive);
    }
    depart();
}

void Node::depart() {
    _departed = true;
    _parent = nullptr;
    scripts.clear();
    handlers.clear();
    // The list is emptied first, and the temporary keeps the children alive until the loop ends.
    for (const Ptr& child : std::exchange(_children, {})) {
        child->depart();
    }
}

void Node::restoreAsDrawn() {
    // Set directly instead of through goTo, so that no script runs.
    _frame = 1;
    _playing = false;
    buildFrame();
    visible = mouseChildren = true;
    buttonMode = false;
    glow = Glow::none;
    handlers.clear();
    if (_layer != nullptr) {
        // The parent's frame decides the pose. In the recursion the parent is already back at
        // frame 1.
        pose = _layer->pose(_parent->_frame);
        mouseEnabled = !std::get<Layer::Child>(_layer->content).inert;
    }
    for (const Ptr& child : _children) {
        // A placed child that was brought to the front returns to its layer; an added one stays on
        // top.
        child->_onTop = child->_layer == nullptr;
        child->restoreAsDrawn();
    }
    // Placed children come first, by layer address. Added ones all have a null layer, so the
    // stable sort keeps their order.
    std::ranges::stable_sort(_children, {}, [](const Ptr& child) { return std::pair(child->_onTop, child->_layer); });
}

Matrix Node::toStage() const {
    return _parent != nullptr ? _parent->toStage() * pose.matrix : pose.matrix;
}

Rect Node::bounds(const Matrix& toTarget) const {
    Rect box;
    for (const Layer* area : _areas) {
        box = box.united(toTarget * area->pose(_frame).matrix * std::get<Layer::HitArea>(area->content).rect);
    }
    // Hit areas alone make the box if there are any; text, art and children then do not count.
    if (!_areas.empty()) {
        return box;
    }
    if (_symbol.field) {
        box = toTarget * Rect{0, 0, _symbol.field->width, _symbol.field->height};
    }
    for (const Layer* art : _art) {
        const Picture& picture = _movie.timelines().pictures[std::get<Layer::Art>(art->content).picture];
        box = box.united(toTarget * art->pose(_frame).matrix * picture.solid);
    }
    for (const Ptr& child : _children) {
        if (child->visible) {
            box = box.united(child->bounds(toTarget * child->pose.matrix));
        }
    }
    return box;
}

Node* Node::hitTest(Point point) {
    // The layer's window is tested before the point is converted, since it is in the parent's
    // coordinates. A flat matrix has no inverse, so it ends the test.
    if (!visible || (!mouseEnabled && !mouseChildren) || pose.alpha == 0 || !pose.matrix.invertible() ||
        !showsAt(_layer, point)) {
        return nullptr;
    }
    const Point local = pose.matrix.inverse() * point;
    // Hit areas lie below everything else. The visit goes upwards and each hit overwrites the one
    // before, so the last is the topmost.
    Node* topmost = mouseEnabled && hasAreaAt(local) ? this : nullptr;
    visit(
        [&](const Layer& art) {
            if (mouseEnabled && _areas.empty() && covers(art, local)) {
                topmost = this;
            }
        },
        [&](Node& child) {
            if (Node* hit = child.hitTest(local)) {
                // With mouseChildren off, a hit on a child counts as a hit on this clip.
                topmost = mouseChildren ? hit : this;
            }
        });
    return topmost;
}

bool Node::covers(const Layer& art, Point point) const {
    const auto& content = std::get<Layer::Art>(art.content);
    // This alpha is the layer's own: at 0.4 the art lets the point through, at 0.5 it can take it.
    // The clip's alpha is not multiplied in.
    const Pose& placed = art.pose(_frame);
    return content.takesTaps && placed.alpha >= leastSolidAlpha && placed.matrix.invertible() && showsAt(&art, point) &&
           _movie.timelines().pictures[content.picture].solidAt(placed.matrix.inverse() * point);
}

bool Node::hasAreaAt(Point point) const {
    return std::ranges::any_of(_areas, [&](const Layer* area) {
        // The point goes back into the area's own coordinates, so a turned area is tested exactly,
        // not by its upright box.
        const Matrix& matrix = area->pose(_frame).matrix;
        return matrix.invertible() && std::get<Layer::HitArea>(area->content).rect.contains(matrix.inverse() * point);
    });
}

} // namespace latchkey
