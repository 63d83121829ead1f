// The handle through which all code drives a clip of the display tree.
#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {

class Clip;
class Node;

enum class Glow { none, outer, inner };

// A click is a press and a release on the same clip. Events bubble from the innermost clip to its ancestors.
enum class Pointer { press, release, click, over, out };

// Receives the innermost clip that the event reached.
using PointerHandler = std::function<void(const Clip& target)>;
using Action = std::function<void()>;

// The tree alone owns its clips. A handle to one that has left the tree is empty: it answers with zeros and ignores
// commands, so a script, delay or tween that outlives its scene can do no harm. Handles are cheap; capture them by value.
class Clip {
public:
    Clip() = default;
    explicit Clip(const std::shared_ptr<Node>& node) : _node(node) {}

    explicit operator bool() const { return node() != nullptr; }
    friend bool operator==(const Clip& a, const Clip& b) { return a.node() == b.node(); }

    std::string name() const;
    void setName(std::string_view name) const;
    std::string className() const;
    // The number in the instance name: 7 for "q7".
    int number() const;

    // A child that the art must have; its absence is reported as a fault. child("q", 3) is child("q3").
    Clip child(std::string_view name) const;
    Clip child(std::string_view prefix, int number) const;
    // A child that may be absent.
    Clip find(std::string_view name) const;
    Clip parent() const;
    std::vector<Clip> children() const;

    // Makes a library symbol of this clip's package, named after its class, and adds it on top.
    Clip attach(std::string_view className, Point position = {}) const;
    void bringToFront() const;
    void remove() const;
    // Puts the clip and all in it back as the art has them: frame, place, visibility, no glow, no pointer handlers.
    void restoreAsDrawn() const;

    int currentFrame() const;
    int totalFrames() const;
    // The label of the current frame, or the nearest one before it.
    std::string currentLabel() const;
    // 0 if there is no such label.
    int frameOf(std::string_view label) const;

    // A go-to runs the entered frame's script before it returns; the children that the frame brings run their own
    // first-frame scripts after that. A go-to to the frame shown runs nothing, and one past the end shows the last frame.
    void gotoAndStop(int frame) const;
    void gotoAndStop(std::string_view label) const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void play() const;
    void stop() const;
    // A frame has one script; this replaces it.
    void addFrameScript(int frame, Action script) const;

    bool visible() const;
    void setVisible(bool visible) const;
    Point position() const;
    void setPosition(Point position) const;
    double scale() const;
    void setScale(double scale) const;
    // Degrees clockwise, -180 to 180.
    double rotation() const;
    void setRotation(double degrees) const;
    void setGlow(Glow glow, std::uint32_t colour = 0xffffff) const;
    void setText(std::string_view text) const;

    // The bounding box on the stage, without shadows, glows and hidden children.
    Rect bounds() const;
    bool hitTestObject(const Clip& other) const { return bounds().meets(other.bounds()); }
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    // A clip has one handler for each kind of event, so registering again never doubles a call.
    void on(Pointer event, PointerHandler handler) const;
    void off(Pointer event) const;
    // The usual button: the hand cursor and a handler.
    void onPress(Action action) const;
    void onClick(Action action) const;
    void setButtonMode(bool handCursor) const;
    // Whether the clip's own art takes the pointer, and whether its children do. With the children off and itself on, it
    // takes the pointer as a whole; with both off the pointer falls through.
    void setMouseEnabled(bool enabled) const;
    void setMouseChildren(bool enabled) const;
    void setInputEnabled(bool enabled) const;

    // For the platform's own use.
    std::shared_ptr<Node> node() const;

private:
    std::weak_ptr<Node> _node;
};

} // namespace latchkey
