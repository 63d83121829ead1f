// The tree flattened into what there is to draw, bottom first. Two lists that compare equal look the same.
#pragma once

#include "platform/clip.h"
#include "platform/package.h"

namespace latchkey {

struct Sprite {
    struct Art {
        // Named for its content, so the name alone identifies the picture.
        std::string file;
        Bytes webp;
        int width = 0;
        int height = 0;
        bool opaque = false;

        friend bool operator==(const Art&, const Art&) = default;
    };
    struct Text {
        std::string text;
        TextField field;

        friend bool operator==(const Text&, const Text&) = default;
    };
    // The glow of a clip, which takes its shape from the clip's sprites.
    struct Halo {
        Glow kind = Glow::outer;
        std::uint32_t colour = 0;
        std::vector<Sprite> shape;

        bool operator==(const Halo&) const;
    };

    std::variant<Art, Text, Halo> content;
    // From the picture's pixels, or the field's box, to the stage.
    Pose pose;
    Rect window = stageRect;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

std::vector<Sprite> displayList(const Clip& root);

} // namespace latchkey
