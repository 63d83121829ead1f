/*
 * Gives game code a handle on a node of the display tree without owning it. Clip keeps a weak
 * reference; node() turns it into a live pointer, and the methods reach the node through with(),
 * so a call on an empty or departed clip does nothing or returns a default value. The methods can
 * be const because they change the node and not the handle. Children are looked up by name through
 * find(), with child() adding a fault report when nothing is found.
 */
#include "platform/clip.h"

#include "platform/movie.h"
#include "platform/node.h"
#include "platform/stage.h"

#include <charconv>

namespace latchkey {
namespace {

// What `use` makes of the clip's node, or nothing if it has departed.
template <class Use> auto with(const Clip& clip, Use use) -> decltype(use(std::declval<Node&>())) {
    // The shared pointer held here keeps the node alive while `use` runs, even if the call removes
    // it from the tree.
    if (const Node::Ptr node = clip.node()) {
        return use(*node);
    }
    // An empty value of the result type: 0, false, an empty string, an empty Clip, or nothing at
    // all for void.
    return decltype(use(std::declval<Node&>()))();
}

void reportMissing(const Node& node, std::string_view kind, std::string_view name) {
    node.movie().stage().reportFault(node.movie().name() + ": clip \"" + node.name + "\" has no " + std::string(kind) +
                                     " \"" + std::string(name) + "\" on frame " + std::to_string(node.frame()) + " " +
                                     node.label());
}

void goToLabel(const Clip& clip, std::string_view label, bool playing) {
    with(clip, [&](Node& node) {
        // frameOf() answers 0 for an unknown label; the clip then stays where it is and the fault
        // is reported.
        if (const int frame = clip.frameOf(label); frame != 0) {
            node.goTo(frame, playing);
        } else {
            reportMissing(node, "label", label);
        }
    });
}

// Applies a change of shape about the clip's own origin.
void reshape(Node& node, const Matrix& change) {
    Matrix& matrix = node.pose.matrix;
    const Point origin{matrix.tx, matrix.ty};
    // The rightmost matrix applies first. For a clip at (30, 40), the translation by (-30, -40)
    // brings its origin to (0, 0), the change scales or turns about that point, and the leftmost
    // translation puts it back, so tx and ty end as they began.
    matrix = Matrix::translation(origin) * change * Matrix::translation(origin * -1) * matrix;
}

} // namespace

Node::Ptr Clip::node() const {
    Node::Ptr node = _node.lock();
    // A node can outlive its departure while something else still holds it, so a successful lock
    // is not enough.
    return node && !node->departed() ? node : nullptr;
}

std::string Clip::name() const {
    return with(*this, [](Node& node) { return node.name; });
}

std::string Clip::className() const {
    return with(*this, [](Node& node) { return node.symbol().className; });
}

int Clip::number() const {
    const std::string text = name();
    // "N12" gives 12. Without a digit, find_first_of returns npos, which min() cuts to the length,
    // so from_chars sees an empty range and value stays 0. Reading stops at the first character
    // after the digits.
    const std::size_t digits = std::min(text.find_first_of("0123456789"), text.size());
    int value = 0;
    std::from_chars(text.data() + digits, text.data() + text.size(), value);
    return value;
}

Clip Clip::child(std::string_view name) const {
    Clip found = find(name);
    if (!found) {
        // Unlike in find(), a miss here is reported as a fault. A departed clip reports nothing,
        // because with() skips the call.
        with(*this, [&](Node& node) { reportMissing(node, "child", name); });
    }
    return found;
}

Clip Clip::child(std::string_view prefix, int number) const {
    return child(std::string(prefix) + std::to_string(number));
}

Clip Clip::find(std::string_view name) const {
    return with(*this, [&](Node& node) {
        // With duplicate names the first in child order wins.
        const auto found = std::ranges::find(node.children(), name, &Node::name);
        return found == node.children().end() ? Clip() : Clip(*found);
    });
}

Clip Clip::parent() const {
    return with(*this,
                [](Node& node) { return node.parent() != nullptr ? Clip(node.parent()->shared_from_this()) : Clip(); });
}

std::vector<Clip> Clip::children() const {
    return with(*this, [](Node& node) { return std::vector<Clip>(node.children().begin(), node.children().end()); });
}

Clip Clip::attach(std::string_view className, Point position) const {
    return with(*this, [&](Node& node) {
        const Timelines& timelines = node.movie().timelines();
        const auto found = timelines.library.find(className);
        if (found == timelines.library.end()) {
            reportMissing(node, "library symbol", className);
            return Clip();
        }
        const Node::Ptr child = Node::create(node.movie(), timelines.symbols[found->second]);
        // Clips attached from one class share this name, and find() returns the first, so use
        // setName() to tell them apart.
        child->name = className;
        child->pose.matrix = Matrix::translation(position);
        node.add(child);
        return Clip(child);
    });
}

void Clip::setName(std::string_view name) const {
    with(*this, [&](Node& node) { node.name = name; });
}

void Clip::bringToFront() const {
    with(*this, [](Node& node) { node.bringToFront(); });
}

void Clip::remove() const {
    with(*this, [](Node& node) { node.remove(); });
}

void Clip::restoreAsDrawn() const {
    with(*this, [](Node& node) { node.restoreAsDrawn(); });
}

int Clip::currentFrame() const {
    return with(*this, [](Node& node) { return node.frame(); });
}

int Clip::totalFrames() const {
    return with(*this, [](Node& node) { return node.symbol().frames; });
}

std::string Clip::currentLabel() const {
    return with(*this, [](Node& node) { return node.label(); });
}

int Clip::frameOf(std::string_view label) const {
    return with(*this, [&](Node& node) {
        const auto found = std::ranges::find(node.symbol().labels, label, &Label::name);
        return found == node.symbol().labels.end() ? 0 : found->frame;
    });
}

void Clip::gotoAndStop(int frame) const {
    with(*this, [&](Node& node) { node.goTo(frame, false); });
}

void Clip::gotoAndStop(std::string_view label) const {
    goToLabel(*this, label, false);
}

void Clip::gotoAndPlay(int frame) const {
    with(*this, [&](Node& node) { node.goTo(frame, true); });
}

void Clip::gotoAndPlay(std::string_view label) const {
    goToLabel(*this, label, true);
}

void Clip::play() const {
    with(*this, [](Node& node) { node.setPlaying(true); });
}

void Clip::stop() const {
    with(*this, [](Node& node) { node.setPlaying(false); });
}

void Clip::addFrameScript(int frame, Action script) const {
    with(*this, [&](Node& node) { node.scripts[frame] = std::move(script); });
}

bool Clip::visible() const {
    return with(*this, [](Node& node) { return node.visible; });
}

void Clip::setVisible(bool visible) const {
    with(*this, [&](Node& node) { node.visible = visible; });
}

Point Clip::position() const {
    return with(*this, [](Node& node) { return node.pose.matrix * Point{}; });
}

void Clip::setPosition(Point position) const {
    with(*this, [&](Node& node) {
        node.pose.matrix.tx = position.x;
        node.pose.matrix.ty = position.y;
    });
}

double Clip::scale() const {
    return with(*this, [](Node& node) { return node.pose.matrix.scaleX(); });
}

void Clip::setScale(double scale) const {
    with(*this, [&](Node& node) {
        // The change is relative: from 0.5 to 2 the factor is 4. It applies to both axes, so a
        // stretched clip keeps its proportions.
        const double factor = scale / node.pose.matrix.scaleX();
        // A matrix without an inverse gets the identity, which leaves the clip as it is and drops
        // the factor.
        reshape(node, node.pose.matrix.invertible() ? Matrix::scaling(factor, factor) : Matrix());
    });
}

// Rounded, so that an angle drawn in whole degrees reads as whole.
double Clip::rotation() const {
    return with(*this, [](Node& node) { return std::round(node.pose.matrix.degrees() * 100) / 100; });
}

void Clip::setRotation(double degrees) const {
    // Turns by the difference from the present angle: 30 degrees to 45 is a turn of 15.
    with(*this, [&](Node& node) { reshape(node, Matrix::rotation(degrees - node.pose.matrix.degrees())); });
}

void Clip::setGlow(Glow glow, std::uint32_t colour) const {
    with(*this, [&](Node& node) {
        node.glow = glow;
        node.glowColour = colour;
    });
}

void Clip::setText(std::string_view text) const {
    with(*this, [&](Node& node) { node.text = text; });
}

Rect Clip::bounds() const {
    return with(*this, [](Node& node) { return node.bounds(); });
}

Point Clip::localToGlobal(Point point) const {
    return with(*this, [&](Node& node) { return node.toStage() * point; });
}

Point Clip::globalToLocal(Point point) const {
    // When toStage() has no inverse, no local point can be worked out and a default Point is
    // returned.
    return with(*this, [&](Node& node) { return node.toStage().invertible() ? node.toStage().inverse() * point : Point{}; });
}

void Clip::on(Pointer event, PointerHandler handler) const {
    // A clip holds one handler per event, so a second onClick() replaces the first, while
    // onClick() and onPress() can stand side by side.
    with(*this, [&](Node& node) { node.handlers[event] = std::move(handler); });
}

void Clip::off(Pointer event) const {
    with(*this, [&](Node& node) { node.handlers.erase(event); });
}

void Clip::onPress(Action action) const {
    // off() does not undo this; button mode stays on until setButtonMode(false).
    setButtonMode(true);
    on(Pointer::press, [action = std::move(action)](const Clip&) { action(); });
}

void Clip::onClick(Action action) const {
    setButtonMode(true);
    on(Pointer::click, [action = std::move(action)](const Clip&) { action(); });
}

void Clip::setButtonMode(bool handCursor) const {
    with(*this, [&](Node& node) { node.buttonMode = handCursor; });
}

void Clip::setMouseEnabled(bool enabled) const {
    with(*this, [&](Node& node) { node.mouseEnabled = enabled; });
}

void Clip::setMouseChildren(bool enabled) const {
    with(*this, [&](Node& node) { node.mouseChildren = enabled; });
}

void Clip::setInputEnabled(bool enabled) const {
    // The two switches move together, so that the clip and its children stop or start taking input
    // at once.
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

} // namespace latchkey
