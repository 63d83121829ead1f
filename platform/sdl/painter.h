// Draws display lists with the processor alone, stretched to any target, and redraws only what has changed.
#pragma once

#include "platform/sdl/image_cache.h"

#include <SDL_ttf.h>

namespace latchkey {

class Painter {
public:
    // The font lies beside the packages.
    explicit Painter(const std::filesystem::path& packageFolder);
    ~Painter();

    // Brings a target that shows the previous list up to this one, and returns the boxes of pixels that it touched.
    std::vector<Rect> update(Image& target, std::vector<Sprite> sprites);
    // The next update draws everything.
    void invalidate() { _shown.reset(); }
    Image picture(const std::vector<Sprite>& sprites, double scale = 1);

private:
    void paint(Image& target, std::span<const Sprite> sprites, const Matrix& toTarget, const Rect& area);
    void draw(Image& target, const Sprite& sprite, const Matrix& toTarget, const Rect& area);
    void drawText(Image& target, const Sprite::Text& text, const Pose& pose, const Rect& area);
    Image letter(const Sprite::Text& text, int pixelSize);

    std::filesystem::path _fontFile;
    Owned<TTF_Font, TTF_CloseFont> _font;
    std::optional<std::vector<Sprite>> _shown;
    ImageCache _cache;
};

} // namespace latchkey
