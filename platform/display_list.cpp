/*
 * Turns the clip tree into a flat list of sprites, bottom first. The walk starts with the root's
 * own pose and the stage rectangle; on the way down poses multiply and windows only shrink. A glow
 * is made last, because it takes its shape from the sprites that its clip has just added.
 */
#include "platform/display_list.h"

#include "platform/movie.h"
#include "platform/node.h"

namespace latchkey {
namespace {

Pose within(const Pose& outer, const Pose& inner) {
    return {outer.matrix * inner.matrix, outer.alpha * inner.alpha};
}

// A layer's window is in the coordinates of the clip whose timeline holds the layer, so that
// clip's pose maps it, not the pose of what the layer shows.
Rect narrowed(const Rect& window, const Pose& clip, const Layer* layer) {
    return layer != nullptr && layer->window ? window.intersected(clip.matrix * *layer->window) : window;
}

void flatten(const Node& node, const Pose& pose, const Rect& window, std::vector<Sprite>& sprites) {
    if (!node.visible || pose.alpha <= 0 || window.empty()) {
        return;
    }
    // An index, because push_back may move the vector and leave an iterator dangling.
    const auto first = std::ssize(sprites);
    if (const auto& field = node.symbol().field; field && !node.text.empty()) {
        sprites.push_back({Sprite::Text{node.text, *field}, pose, window});
    }
    node.visit(
        [&](const Layer& layer) {
            const Picture& picture = node.movie().timelines().pictures[std::get<Layer::Art>(layer.content).picture];
            const Pose placed = within(pose, layer.pose(node.frame()));
            const Rect shown = narrowed(window, pose, &layer);
            if (placed.alpha > 0 && shown.meets(placed.matrix * Rect{0, 0, 1.0 * picture.width, 1.0 * picture.height})) {
                const Bytes webp = node.movie().package().entry(picture.file);
                sprites.push_back(
                    {Sprite::Art{picture.file, webp, picture.width, picture.height, picture.opaque}, placed, shown});
            }
        },
        [&](const Node& child) {
            flatten(child, within(pose, child.pose), narrowed(window, pose, child.layer()), sprites);
        });

    if (node.glow != Glow::none) {
        // The shape is copied before the insertion shifts the sprites. It includes halos of nested
        // clips.
        Sprite halo{Sprite::Halo{node.glow, node.glowColour, {sprites.begin() + first, sprites.end()}}, {}, window};
        sprites.insert(node.glow == Glow::outer ? sprites.begin() + first : sprites.end(), std::move(halo));
    }
}

} // namespace

bool Sprite::Halo::operator==(const Halo& other) const {
    return kind == other.kind && colour == other.colour && shape == other.shape;
}

std::vector<Sprite> displayList(const Clip& root) {
    std::vector<Sprite> sprites;
    if (const Node::Ptr node = root.node()) {
        flatten(*node, node->pose, stageRect, sprites);
    }
    return sprites;
}

} // namespace latchkey
