// A clip as the display tree holds it. Game code sees it only through `Clip`; drawing and tools read it directly.
#pragma once

#include "platform/clip.h"
#include "platform/timeline.h"

namespace latchkey {

class Movie;

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;

    // The node and the children of its first frame; no script has run yet.
    static Ptr create(Movie& movie, const Symbol& symbol);
    Node(Movie& movie, const Symbol& symbol);

    Movie& movie() const { return _movie; }
    const Symbol& symbol() const { return _symbol; }
    int id() const { return _id; }
    int frame() const { return _frame; }
    bool playing() const { return _playing && !_departed; }
    bool departed() const { return _departed; }
    Node* parent() const { return _parent; }
    // Bottom first.
    const std::vector<Ptr>& children() const { return _children; }
    // The layer of the parent's timeline that placed it, if any.
    const Layer* layer() const { return _layer; }
    std::string label() const;

    void goTo(int frame, bool playing);
    void setPlaying(bool playing);
    void advanceFrame();
    void runFirstScripts();

    void add(Ptr child);
    void bringToFront();
    void remove();
    void restoreAsDrawn();

    Matrix toStage() const;
    Rect bounds() const { return bounds(toStage()); }
    // The clip that takes a press at this point of its parent, if any.
    Node* hitTest(Point point);

    // Visits the art layers of the current frame and the children, bottom first.
    template <class OnArt, class OnChild> void visit(OnArt onArt, OnChild onChild) const {
        auto child = _children.begin();
        for (const Layer* art : _art) {
            for (; child != _children.end() && (*child)->isUnder(*art); ++child) {
                onChild(**child);
            }
            onArt(*art);
        }
        for (; child != _children.end(); ++child) {
            onChild(**child);
        }
    }

    std::string name;
    Pose pose;
    bool visible = true;
    Glow glow = Glow::none;
    std::uint32_t glowColour = 0;
    std::string text;
    bool buttonMode = false;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    std::map<Pointer, PointerHandler> handlers;
    std::map<int, Action> scripts;

private:
    bool isUnder(const Layer& other) const { return !_onTop && _layer < &other; }
    std::vector<Ptr> buildFrame();
    void runScript();
    void depart();
    Rect bounds(const Matrix& toTarget) const;
    bool covers(const Layer& art, Point point) const;
    bool hasAreaAt(Point point) const;

    Movie& _movie;
    const Symbol& _symbol;
    int _id;
    int _frame = 1;
    bool _playing = false;
    bool _departed = false;
    bool _firstScriptDue = true;
    bool _onTop = false;
    Node* _parent = nullptr;
    const Layer* _layer = nullptr;
    std::vector<Ptr> _children;
    std::vector<const Layer*> _art;
    std::vector<const Layer*> _areas;
};

} // namespace latchkey
